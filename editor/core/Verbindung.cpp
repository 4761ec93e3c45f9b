#include "Verbindung.h"

#include "Editor.h"
#include "Kreisbild.h"
#include "Platzierung.h"
#include "RoutingGrid.h"
#include "WireNetze.h"
#include "typen.h"

namespace qvr {
namespace {

// The pin points on the routing grid: an output leaves its cell on the right edge, an input is
// entered on the left edge, both in the cell's middle row of routing cells.
constexpr std::int32_t PinZeile = RoutingZellenProZelle / 2;
// The rubber band starts at the right edge of the source cell, this far below its top.
constexpr std::int32_t BandHoehe = 18;

} // namespace

void TVerbindungsAutomat::Klick()
{
    if (AktZelle(ed_) == nullptr) {
        return;
    }
    if (d_.VerbStatus == verb::Leerlauf) {
        WaehleQuelle();
    } else {
        WaehleZiel();
    }
}

TMausSchritt TVerbindungsAutomat::Schritt(std::int32_t X, std::int32_t Y, bool linkeTaste)
{
    TMausSchritt schritt;
    switch (d_.VerbStatus) {
    case verb::Leerlauf:
        StarteZug(linkeTaste);
        break;
    case verb::QuelleGewaehlt:
        // A band left on the picture by a connection the connect tool's button reset.
        schritt.Loeschen = EntferneBand();
        d_.BandX1 = d_.QuellPixelX;
        d_.BandY1 = d_.QuellPixelY;
        schritt.Zeichnen = ZieheBand(X, Y);
        d_.VerbStatus = verb::Gummiband;
        break;
    case verb::Gummiband:
        schritt.Loeschen = EntferneBand();
        schritt.Zeichnen = ZieheBand(X, Y);
        break;
    case verb::Abbruch:
        schritt.Loeschen = EntferneBand();
        d_.VerbStatus = verb::Leerlauf;
        break;
    case verb::ZielAngenommen:
        schritt.Loeschen = EntferneBand();
        // A net that feeds 20 inputs takes no more: the target is dropped without a redraw.
        schritt.NeuZeichnen = TrageEin();
        d_.VerbStatus = verb::Leerlauf;
        break;
    case verb::Ziehen:
        if (!linkeTaste) {
            d_.VerbStatus = verb::Leerlauf; // the module may still move this once
        }
        schritt.NeuZeichnen = zug_.Ziehe(ed_);
        break;
    default:
        break;
    }
    return schritt;
}

std::optional<TBandLinie> TVerbindungsAutomat::BrichAb()
{
    if (d_.VerbStatus == verb::Leerlauf) {
        return std::nullopt;
    }
    d_.VerbStatus = verb::Leerlauf;
    return EntferneBand();
}

void TVerbindungsAutomat::WerkzeugGewaehlt(bool verbindenKnopf)
{
    if (verbindenKnopf) {
        d_.VerbStatus = d_.VerbStatus == verb::Gummiband ? verb::Abbruch : verb::Leerlauf;
    } else if (d_.VerbStatus == verb::Gummiband) {
        d_.VerbStatus = verb::Abbruch;
    }
}

void TVerbindungsAutomat::WaehleQuelle()
{
    d_.QuellSpalte = ed_.AktSpalte;
    d_.QuellZeile = ed_.AktZeile;
    d_.QuellX = RoutingZellenProZelle * (ed_.AktSpalte + 1) - 1;
    d_.QuellY = RoutingZellenProZelle * ed_.AktZeile + PinZeile;
    d_.QuellPixelX = ZellPixel * (ed_.AktSpalte + 1);
    d_.QuellPixelY = ZellPixel * ed_.AktZeile + BandHoehe;

    const TNetzWahl wahl = WaehleNetz(ed_.QVR, ed_.AktRKreis, {ed_.AktSpalte, ed_.AktZeile});
    if (wahl.Ergebnis != TVerbindung::Ok) {
        return;
    }
    d_.VerbNetz = wahl.Netz;
    d_.VerbAnalog = wahl.Analog;
    d_.VerbStatus = verb::QuelleGewaehlt;
}

void TVerbindungsAutomat::WaehleZiel()
{
    d_.ZielSpalte = ed_.AktSpalte;
    d_.ZielZeile = ed_.AktZeile;
    d_.ZielX = RoutingZellenProZelle * ed_.AktSpalte;
    d_.ZielY = RoutingZellenProZelle * ed_.AktZeile + PinZeile;

    switch (PruefeZiel(ed_.QVR, ed_.AktRKreis, {ed_.AktSpalte, ed_.AktZeile}, d_.VerbAnalog)) {
    case TVerbindung::Ok:
        d_.VerbStatus = verb::ZielAngenommen;
        break;
    case TVerbindung::KeinEingang:
        break; // the band stays, and another cell may be clicked
    default:
        d_.VerbStatus = verb::Abbruch;
        break;
    }
}

// Enters the accepted target into the net of the source and lays its wire. False when the net
// already feeds its 20 inputs.
bool TVerbindungsAutomat::TrageEin()
{
    if (TrageVerbindungEin(ed_.QVR, ed_.AktRKreis, d_.VerbAnalog, d_.VerbNetz,
                           {d_.QuellSpalte, d_.QuellZeile},
                           {d_.ZielSpalte, d_.ZielZeile}) != TVerbindung::Ok) {
        return false;
    }
    ed_.Modified = true;
    // When the router finds no way the connection stays all the same; every later re-routing
    // of the loop tries again.
    ed_.Wiring.FindeWeg(static_cast<std::int16_t>(d_.QuellX), static_cast<std::int16_t>(d_.QuellY),
                        static_cast<std::int16_t>(d_.ZielX), static_cast<std::int16_t>(d_.ZielY),
                        NetzId(d_.VerbNetz, d_.VerbAnalog));
    return true;
}

// With the move tool and the left button held, a move over any cell of a module takes it up.
void TVerbindungsAutomat::StarteZug(bool linkeTaste)
{
    if (ed_.Werkzeug != '2' || !linkeTaste || ed_.AktSpalte < 0 || ed_.AktZeile < 0) {
        return;
    }
    if (zug_.Starte(ed_.QVR, ed_.AktRKreis, ed_.AktSpalte, ed_.AktZeile)) {
        d_.VerbStatus = verb::Ziehen;
    }
}

TBandLinie TVerbindungsAutomat::Band() const
{
    return {d_.BandX1, d_.BandY1, d_.BandX2, d_.BandY2};
}

// The band on the picture, to be drawn once more so that it disappears.
std::optional<TBandLinie> TVerbindungsAutomat::EntferneBand()
{
    if (!d_.BandSichtbar) {
        return std::nullopt;
    }
    d_.BandSichtbar = false;
    return Band();
}

TBandLinie TVerbindungsAutomat::ZieheBand(std::int32_t X, std::int32_t Y)
{
    d_.BandX2 = X;
    d_.BandY2 = Y;
    d_.BandSichtbar = true;
    return Band();
}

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

} // namespace qvr
