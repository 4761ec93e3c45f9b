#include "Verbindung.h"

#include "Editor.h"
#include "Kreisbild.h"
#include "ModulInfo.h"
#include "Modulklassen.h"
#include "Modulzug.h"
#include "Platzierung.h"
#include "RoutingGrid.h"
#include "typen.h"

namespace qvr {
namespace {

constexpr std::int32_t GridPixel = ZellPixel * AnzahlSpalten;
// The pin points on the routing grid: an output leaves its cell on the right edge, an input is
// entered on the left edge, both in the cell's middle row of routing cells.
constexpr std::int32_t PinZeile = RoutingZellenProZelle / 2;
// The rubber band starts at the right edge of the source cell, this far below its top.
constexpr std::int32_t BandHoehe = 18;

// Only 1..100 name a net; wire numbers read from files may hold anything.
bool IstNetz(std::int32_t nr)
{
    return nr >= 1 && nr <= WiresProKreis;
}

std::uint8_t FreiesNetz(const TEditor& ed, bool analog)
{
    for (int w = 1; w <= WiresProKreis; ++w) {
        const TWire& netz = analog ? ed.QVR.XWires(ed.AktRKreis, w) : ed.QVR.YWires(ed.AktRKreis, w);
        if (!netz.InBenutzung()) {
            return static_cast<std::uint8_t>(w);
        }
    }
    return 0;
}

void WaehleQuelle(TEditor& ed, const TCell& zelle)
{
    ed.QuellSpalte = ed.AktSpalte;
    ed.QuellZeile = ed.AktZeile;
    ed.QuellX = RoutingZellenProZelle * (ed.AktSpalte + 1) - 1;
    ed.QuellY = RoutingZellenProZelle * ed.AktZeile + PinZeile;
    ed.QuellPixelX = ZellPixel * (ed.AktSpalte + 1);
    ed.QuellPixelY = ZellPixel * ed.AktZeile + BandHoehe;

    const TPinArt ausgang = zelle.IstLeer() ? TPinArt::Keiner : Ausgang(zelle.Typ, zelle.Teil);
    if (ausgang == TPinArt::Keiner) {
        return;
    }
    const bool analog = ausgang == TPinArt::Analog;
    // An output that already drives a net adds the new input to that net.
    const std::int32_t belegt = analog ? zelle.XA : zelle.YA;
    if (belegt != 0 && !IstNetz(belegt)) {
        return; // a damaged wire number names no net that could be joined
    }
    const std::uint8_t netz = belegt != 0 ? static_cast<std::uint8_t>(belegt) : FreiesNetz(ed, analog);
    if (netz == 0) {
        return; // all 100 nets of this kind are in use
    }
    ed.VerbNetz = netz;
    ed.VerbAnalog = analog;
    ed.VerbStatus = verb::QuelleGewaehlt;
}

void WaehleZiel(TEditor& ed, const TCell& zelle)
{
    ed.ZielSpalte = ed.AktSpalte;
    ed.ZielZeile = ed.AktZeile;
    ed.ZielX = RoutingZellenProZelle * ed.AktSpalte;
    ed.ZielY = RoutingZellenProZelle * ed.AktZeile + PinZeile;

    // A module that takes no wire at all (the signal inputs E, F, I, S, V), or a click beside
    // every module, lets the user go on looking for the target.
    const TModulInfo* info = ModulInfo(zelle.Typ);
    if (zelle.IstLeer() || info == nullptr || !info->HatEingang()) {
        return;
    }
    const TPinArt eingang = Eingang(zelle.Typ, zelle.Teil);
    const bool frei = (eingang == TPinArt::Analog && ed.VerbAnalog && zelle.XE == 0) ||
                      (eingang == TPinArt::Digital && !ed.VerbAnalog && zelle.YE == 0);
    ed.VerbStatus = frei ? verb::ZielAngenommen : verb::Abbruch;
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

// Enters the accepted target into the net of the source, on both sides: the net's entries and
// the cells' wire fields. False when the net already feeds its 20 inputs.
bool TrageVerbindungEin(TEditor& ed)
{
    if (!IstNetz(ed.VerbNetz)) {
        return false; // no source was ever chosen
    }
    TWire& netz =
        ed.VerbAnalog ? ed.QVR.XWires(ed.AktRKreis, ed.VerbNetz) : ed.QVR.YWires(ed.AktRKreis, ed.VerbNetz);
    TWirePunkt* frei = nullptr;
    for (TWirePunkt& ziel : netz.Ziel) {
        if (ziel.Spalte == -1) {
            frei = &ziel;
            break;
        }
    }
    if (frei == nullptr) {
        return false;
    }
    *frei = {ed.ZielSpalte, ed.ZielZeile};
    ed.Modified = true;
    TCell& quelle = ed.QVR.Zellen(ed.AktRKreis, ed.QuellSpalte, ed.QuellZeile);
    TCell& ziel = ed.QVR.Zellen(ed.AktRKreis, ed.ZielSpalte, ed.ZielZeile);
    (ed.VerbAnalog ? quelle.XA : quelle.YA) = ed.VerbNetz;
    (ed.VerbAnalog ? ziel.XE : ziel.YE) = ed.VerbNetz;
    netz.Quelle = {ed.QuellSpalte, ed.QuellZeile};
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
    return FreiesNetz(ed, true);
}

std::uint8_t GetNextYNr(const TEditor& ed)
{
    return FreiesNetz(ed, false);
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
    const TCell* zelle = AktZelle(ed);
    if (zelle == nullptr) {
        return;
    }
    if (ed.VerbStatus == verb::Leerlauf) {
        WaehleQuelle(ed, *zelle);
    } else {
        WaehleZiel(ed, *zelle);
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
