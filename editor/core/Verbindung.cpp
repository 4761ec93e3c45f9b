#include "Verbindung.h"

#include "Editor.h"
#include "Kreisbild.h"
#include "Modulzug.h"
#include "Platzierung.h"
#include "RoutingGrid.h"
#include "WireNetze.h"
#include "typen.h"

namespace qvr {
namespace {

constexpr std::int32_t GridPixel = ZellPixel * AnzahlSpalten;
// The pin points on the routing grid: an output leaves its cell on the right edge, an input is
// entered on the left edge, both in the cell's middle row of routing cells.
constexpr std::int32_t PinZeile = RoutingZellenProZelle / 2;
// The rubber band starts at the right edge of the source cell, this far below its top.
constexpr std::int32_t BandHoehe = 18;

void WaehleQuelle(TEditor& ed)
{
    ed.QuellSpalte = ed.AktSpalte;
    ed.QuellZeile = ed.AktZeile;
    ed.QuellX = RoutingZellenProZelle * (ed.AktSpalte + 1) - 1;
    ed.QuellY = RoutingZellenProZelle * ed.AktZeile + PinZeile;
    ed.QuellPixelX = ZellPixel * (ed.AktSpalte + 1);
    ed.QuellPixelY = ZellPixel * ed.AktZeile + BandHoehe;

    const TNetzWahl wahl = WaehleNetz(ed.QVR, ed.AktRKreis, {ed.AktSpalte, ed.AktZeile});
    if (wahl.Ergebnis != TVerbindung::Ok) {
        return;
    }
    ed.VerbNetz = wahl.Netz;
    ed.VerbAnalog = wahl.Analog;
    ed.VerbStatus = verb::QuelleGewaehlt;
}

void WaehleZiel(TEditor& ed)
{
    ed.ZielSpalte = ed.AktSpalte;
    ed.ZielZeile = ed.AktZeile;
    ed.ZielX = RoutingZellenProZelle * ed.AktSpalte;
    ed.ZielY = RoutingZellenProZelle * ed.AktZeile + PinZeile;

    switch (PruefeZiel(ed.QVR, ed.AktRKreis, {ed.AktSpalte, ed.AktZeile}, ed.VerbAnalog)) {
    case TVerbindung::Ok:
        ed.VerbStatus = verb::ZielAngenommen;
        break;
    case TVerbindung::KeinEingang:
        break; // the band stays, and another cell may be clicked
    default:
        ed.VerbStatus = verb::Abbruch;
        break;
    }
}

TBandLinie Band(const TEditor& ed)
{
    return {ed.BandX1, ed.BandY1, ed.BandX2, ed.BandY2};
}

// The band on the picture, to be drawn once more so that it disappears.
std::optional<TBandLinie> EntferneBand(TEditor& ed)
{
    if (!ed.BandSichtbar) {
        return std::nullopt;
    }
    ed.BandSichtbar = false;
    return Band(ed);
}

TBandLinie ZieheBand(TEditor& ed, std::int32_t X, std::int32_t Y)
{
    ed.BandX2 = X;
    ed.BandY2 = Y;
    ed.BandSichtbar = true;
    return Band(ed);
}

// Enters the accepted target into the net of the source and lays its wire. False when the net
// already feeds its 20 inputs.
bool TrageVerbindungEin(TEditor& ed)
{
    if (TrageVerbindungEin(ed.QVR, ed.AktRKreis, ed.VerbAnalog, ed.VerbNetz, {ed.QuellSpalte, ed.QuellZeile},
                           {ed.ZielSpalte, ed.ZielZeile}) != TVerbindung::Ok) {
        return false;
    }
    ed.Modified = true;
    // When the router finds no way the connection stays all the same; every later re-routing
    // of the loop tries again.
    ed.Wiring.FindeWeg(static_cast<std::int16_t>(ed.QuellX), static_cast<std::int16_t>(ed.QuellY),
                       static_cast<std::int16_t>(ed.ZielX), static_cast<std::int16_t>(ed.ZielY),
                       NetzId(ed.VerbNetz, ed.VerbAnalog));
    return true;
}

} // namespace

std::uint8_t GetNextXNr(const TEditor& ed)
{
    return FreiesNetz(ed.QVR, ed.AktRKreis, true);
}

std::uint8_t GetNextYNr(const TEditor& ed)
{
    return FreiesNetz(ed.QVR, ed.AktRKreis, false);
}

bool VerfolgeMaus(TEditor& ed, std::int32_t X, std::int32_t Y)
{
    ed.MausX = X;
    ed.MausY = Y;
    // While a button is held the moves go on outside the grid; they leave the cell as it was.
    if (X < 0 || X >= GridPixel || Y < 0 || Y >= GridPixel) {
        return false;
    }
    const std::int32_t zellX = ZellPixel * (X / ZellPixel);
    const std::int32_t zellY = ZellPixel * (Y / ZellPixel);
    if (zellX == ed.ZellX && zellY == ed.ZellY) {
        return false;
    }
    ed.ZellX = zellX;
    ed.ZellY = zellY;
    ed.AktSpalte = zellX / ZellPixel;
    ed.AktZeile = zellY / ZellPixel;
    return true;
}

void VerlasseGrid(TEditor& ed)
{
    if (ed.ZellX != -1) {
        ed.ZellX = -1;
        ed.ZellY = -1;
    }
}

void VerbindungKlick(TEditor& ed)
{
    if (AktZelle(ed) == nullptr) {
        return;
    }
    if (ed.VerbStatus == verb::Leerlauf) {
        WaehleQuelle(ed);
    } else {
        WaehleZiel(ed);
    }
}

TMausSchritt VerbindungSchritt(TEditor& ed, std::int32_t X, std::int32_t Y, bool linkeTaste)
{
    TMausSchritt schritt;
    switch (ed.VerbStatus) {
    case verb::Leerlauf:
        StarteZug(ed, linkeTaste);
        break;
    case verb::QuelleGewaehlt:
        // A band left on the picture by a connection the connect tool's button reset.
        schritt.Loeschen = EntferneBand(ed);
        ed.BandX1 = ed.QuellPixelX;
        ed.BandY1 = ed.QuellPixelY;
        schritt.Zeichnen = ZieheBand(ed, X, Y);
        ed.VerbStatus = verb::Gummiband;
        break;
    case verb::Gummiband:
        schritt.Loeschen = EntferneBand(ed);
        schritt.Zeichnen = ZieheBand(ed, X, Y);
        break;
    case verb::Abbruch:
        schritt.Loeschen = EntferneBand(ed);
        ed.VerbStatus = verb::Leerlauf;
        break;
    case verb::ZielAngenommen:
        schritt.Loeschen = EntferneBand(ed);
        // A net that feeds 20 inputs takes no more: the target is dropped without a redraw.
        schritt.NeuZeichnen = TrageVerbindungEin(ed);
        ed.VerbStatus = verb::Leerlauf;
        break;
    case verb::Ziehen:
        schritt.NeuZeichnen = ZieheModul(ed, linkeTaste);
        break;
    default:
        break;
    }
    return schritt;
}

std::optional<TBandLinie> BrichVerbindungAb(TEditor& ed)
{
    if (ed.VerbStatus == verb::Leerlauf) {
        return std::nullopt;
    }
    ed.VerbStatus = verb::Leerlauf;
    return EntferneBand(ed);
}

} // namespace qvr
