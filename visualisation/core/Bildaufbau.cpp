/*
 * Turns one element into what the window paints (a bar, ellipse, polygon or text), places the
 * button or edit field of a control element, and keeps the pressed state of the buttons.
 * Coordinates are summed in 64 bits from the int position and parameters, and each is then clamped
 * by Begrenzt to ±Grenze, so no sum overflows before it is clamped. Figur picks the figure by the
 * element's kind letter and gives it the element's colour. TKnopfGruppe keeps at most one button
 * pressed.
 */
#include "Bildaufbau.h"

#include "Palette.h"
#include "Zahltext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace qvr::pano {
namespace {

// Far beyond any picture, yet small enough for the painter's fixed-point rasteriser: absurd
// parameters and values give long bars, not overflowing coordinates.
constexpr std::int64_t Grenze = 100000;

int Begrenzt(std::int64_t wert)
{
    // Once the value is clamped to ±Grenze, the narrowing cast to int is exact.
    return static_cast<int>(std::clamp(wert, -Grenze, Grenze));
}

int Begrenzt(double wert)
{
    // NaN compares false with both bounds, so clamp would pass it through, and casting NaN to int
    // is undefined behaviour; it becomes 0 instead.
    if (std::isnan(wert)) {
        return 0;
    }
    // Truncation is toward zero: 2.7 gives 2 and -2.7 gives -2. Infinities clamp to ±Grenze.
    return static_cast<int>(
        std::clamp(std::trunc(wert), static_cast<double>(-Grenze), static_cast<double>(Grenze)));
}

TRechteck ZwischenEcken(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    // Sorting the corners keeps Links <= Rechts and Oben <= Unten for negative extents. For
    // example, a bar rising from y 200 to y 120 gives Oben 120 and Unten 200.
    return {Begrenzt(std::min(x1, x2)), Begrenzt(std::min(y1, y2)), Begrenzt(std::max(x1, x2)),
            Begrenzt(std::max(y1, y2))};
}

std::int64_t P(const TVar& var, int k)
{
    // There is no bounds check, so callers pass k within 1..MaxParameter, which Param's size of 51
    // holds.
    return var.Param[static_cast<std::size_t>(k)];
}

TFigur Balken(const TVar& var, double wert, bool senkrecht)
{
    // The length beyond Param1: Param2 - Param1 at 100 %, longer above, shorter below 0 %.
    const std::int64_t l = Begrenzt(static_cast<double>(P(var, 2) - P(var, 1)) * wert / 100.0);
    const std::int64_t x = var.XPos;
    const std::int64_t y = var.YPos;
    TFigur figur;
    figur.Art = TFigurArt::Rechteck;
    // 'B' grows upward from YPos and 'b' grows rightward from XPos; Param3 is the thickness. With
    // Param1 10, Param2 110 and a value of 50, l is 50, so a 'b' bar is 60 pixels long.
    figur.Rahmen = senkrecht ? ZwischenEcken(x, y, x + P(var, 3), y - P(var, 1) - l)
                             : ZwischenEcken(x, y, x + P(var, 1) + l, y + P(var, 3));
    return figur;
}

TFigur Ellipse(const TVar& var)
{
    const std::int64_t x = var.XPos;
    const std::int64_t y = var.YPos;
    TFigur figur;
    figur.Art = TFigurArt::Ellipse;
    figur.Rahmen = ZwischenEcken(x, y, x + P(var, 1), y + P(var, 2));
    return figur;
}

TFigur Polygon(const TVar& var)
{
    TFigur figur;
    figur.Art = TFigurArt::Polygon;
    std::int64_t x = var.XPos;
    std::int64_t y = var.YPos;
    figur.Punkte.push_back({Begrenzt(x), Begrenzt(y)});
    // Each pair of parameters is an offset from the previous point, and an odd last parameter is
    // ignored. With a position of (10,10) and parameters 5,0,0,5, the points are (10,10), (15,10),
    // (15,15).
    for (int k = 1; k <= var.ParamAnzahl / 2; ++k) {
        x += P(var, 2 * k - 1);
        y += P(var, 2 * k);
        figur.Punkte.push_back({Begrenzt(x), Begrenzt(y)});
    }
    return figur;
}

TFigur Text(const TVar& var, std::string text)
{
    TFigur figur;
    figur.Art = TFigurArt::Text;
    figur.Ort = {Begrenzt(std::int64_t{var.XPos}), Begrenzt(std::int64_t{var.YPos})};
    figur.Text = std::move(text);
    // Param1 is the font height, with the sign rules of TFigur::Schrifthoehe.
    figur.Schrifthoehe = Begrenzt(P(var, 1));
    return figur;
}

// One axis of a control: its start within [-grenze, grenze], its extent up to `grenze` at most.
std::pair<int, int> Strecke(std::int64_t anfang, std::int64_t laenge, int grenze)
{
    // A negative limit counts as 0. With a limit of 800, a start of 750 and a length of 100, the
    // result is 750..800; a negative length gives an extent of 0.
    const std::int64_t g = std::max(grenze, 0);
    anfang = std::clamp(anfang, -g, g);
    return {static_cast<int>(anfang),
            static_cast<int>(anfang + std::clamp(laenge, std::int64_t{0}, g - anfang))};
}

} // namespace

std::optional<TFigur> Figur(const TVar& var, double wert, char dezimal)
{
    // The colour "none" suppresses every kind, so no kind is looked at.
    if (var.Farbe == KeineFarbe) {
        return std::nullopt;
    }
    std::optional<TFigur> figur;
    switch (var.Objekt) {
    case 'b':
    case 'B':
        figur = Balken(var, wert, var.Objekt == 'B');
        break;
    case 'E':
    case 'e':
        figur = Ellipse(var);
        break;
    case 'P':
    case 'p':
        figur = Polygon(var);
        break;
    case 'T':
    case 't':
        figur = Text(var, var.Text);
        break;
    case 'V':
    case 'v':
        // Param2 is the precision and Param3 the number of decimals.
        figur = Text(var, ZahlText(wert, var.Param[2], var.Param[3], dezimal));
        break;
    default:
        return std::nullopt;
    }
    // Every case that reaches here has set figur; unknown kinds returned earlier.
    figur->Farbe = var.Farbe;
    return figur;
}

TBedienfeld Bedienfeld(const TVar& var, int breite, int hoehe)
{
    const auto [links, rechts] = Strecke(var.XPos, P(var, 1), breite);
    const auto [oben, unten] = Strecke(var.YPos, P(var, 2), hoehe);
    TBedienfeld feld;
    feld.Rahmen = {links, oben, rechts, unten};
    // Param2 is used unchanged apart from the clamp, so a negative height (letter height) keeps
    // its sign.
    feld.Schrifthoehe = static_cast<int>(std::clamp<std::int64_t>(P(var, 2), -hoehe, hoehe));
    return feld;
}

void TKnopfGruppe::Setze(int knopf, bool gedrueckt)
{
    if (!Gueltig(knopf)) {
        return;
    }
    if (gedrueckt) {
        // Clearing all buttons before setting one keeps at most one pressed; a release leaves the
        // other buttons as they are.
        std::fill(gedrueckt_.begin(), gedrueckt_.end(), false);
    }
    gedrueckt_[static_cast<std::size_t>(knopf)] = gedrueckt;
}

bool TKnopfGruppe::Klick(int knopf)
{
    // For an invalid index, Gedrueckt is false and Setze does nothing, so the result is false.
    Setze(knopf, !Gedrueckt(knopf));
    return Gedrueckt(knopf);
}

} // namespace qvr::pano
