/*
 * Keeps a loop's wire nets and the wire fields of its cells in step, and feeds the nets to the
 * router. TArt pairs a net kind with pointers to the cell fields for that kind, so one body serves
 * both analog nets (XWires, XE/XA) and digital nets (YWires, YE/YA). The removal helpers clear the
 * cell fields and the net slots, and release a net once no input is left. Connecting runs
 * WaehleNetz, PruefeZiel and TrageVerbindungEin in turn. BildeBelegung has to run before
 * BildeWireArray, because FindeWeg accepts pin points only on routing cells that are marked as
 * modules.
 */
#include "WireNetze.h"

#include "Editor.h"
#include "ModulInfo.h"
#include "Modulklassen.h"
#include "RoutingGrid.h"
#include "Wiring.h"
#include "typen.h"

namespace qvr {
namespace {

// Marks an unused input slot or an unused source. The code tests for it with Spalte >= 0 or Spalte
// == -1.
constexpr TWirePunkt FreierPunkt{-1, -1};

// The fields and nets of one kind of connection.
struct TArt
{
    bool Analog;
    // A pointer to a member: it selects the cell field that holds the input's wire number for this
    // kind.
    std::int32_t TCell::*Eingang;
    std::int32_t TCell::*Ausgang;
};

constexpr TArt AnalogArt{true, &TCell::XE, &TCell::XA};
constexpr TArt DigitalArt{false, &TCell::YE, &TCell::YA};

// Net nr of the loop currently being edited (ed.AktRKreis), taken from the table for the kind.
TWire& Netz(TEditor& ed, const TArt& art, int nr)
{
    return art.Analog ? ed.QVR.XWires(ed.AktRKreis, nr) : ed.QVR.YWires(ed.AktRKreis, nr);
}

TCell& Zelle(TEditor& ed, const TWirePunkt& p)
{
    return ed.QVR.Zellen(ed.AktRKreis, p.Spalte, p.Zeile);
}

// The net's output loses its wire number and the net becomes free for the connection tool.
void GibNetzFrei(TEditor& ed, const TArt& art, TWire& netz)
{
    // A source outside the loop's cells has no field to clear; Quelle is reset all the same.
    if (IstZelle(netz.Quelle)) {
        Zelle(ed, netz.Quelle).*art.Ausgang = 0;
    }
    netz.Quelle = FreierPunkt;
}

void LoescheEingang(TEditor& ed, const TArt& art, int nr, std::int32_t spalte, std::int32_t zeile)
{
    // An invalid net number or cell changes nothing and leaves Modified unset.
    if (!IstNetz(nr) || !IstZelle(spalte, zeile)) {
        return;
    }
    ed.Modified = true;
    const TWirePunkt eingang{spalte, zeile};
    // The cell's input field is cleared even when the net does not list this point.
    Zelle(ed, eingang).*art.Eingang = 0;
    TWire& netz = Netz(ed, art, nr);
    bool hatEingang = false;
    // Every slot at this point is freed, duplicates included. The scan still covers all slots,
    // because it also checks whether any input remains; a slot freed here counts as empty.
    for (TWirePunkt& ziel : netz.Ziel) {
        if (ziel == eingang) {
            ziel = FreierPunkt;
        }
        hatEingang = hatEingang || ziel.Spalte >= 0;
    }
    // Example: a net with inputs (3,4) and (5,2) survives the removal of (3,4), and is released
    // when (5,2) goes as well.
    if (!hatEingang) {
        GibNetzFrei(ed, art, netz);
    }
}

void LoescheAusgang(TEditor& ed, const TArt& art, int nr)
{
    if (!IstNetz(nr)) {
        return;
    }
    ed.Modified = true;
    TWire& netz = Netz(ed, art, nr);
    for (TWirePunkt& ziel : netz.Ziel) {
        // Only occupied slots are touched. An occupied slot outside the cells is freed without
        // writing to any cell.
        if (ziel.Spalte >= 0) {
            if (IstZelle(ziel)) {
                Zelle(ed, ziel).*art.Eingang = 0;
            }
            ziel = FreierPunkt;
        }
    }
    GibNetzFrei(ed, art, netz);
}

bool IstModulZeichen(char typ)
{
    return IstModulBuchstabe(typ) || (typ >= '0' && typ <= '9');
}

std::int16_t Routing(std::int32_t editorKoordinate, std::int32_t versatz)
{
    // Turns an editor coordinate into a routing coordinate: column c with offset AusgangX gives
    // R*c + R-1, the rightmost routing column of that cell, where R is RoutingZellenProZelle. The
    // result is narrowed to int16.
    return static_cast<std::int16_t>(RoutingZellenProZelle * editorKoordinate + versatz);
}

void RouteNetze(TEditor& ed, const TArt& art)
{
    // The pin points: an output leaves its cell on the right edge, an input is entered on the
    // left edge, both in the cell's middle row of routing cells.
    constexpr std::int32_t AusgangX = RoutingZellenProZelle - 1;
    constexpr std::int32_t PinY = RoutingZellenProZelle / 2;
    // Lower wire numbers go first, so their wires are already in the grid when later nets are
    // priced.
    for (int w = 1; w <= WiresProKreis; ++w) {
        const TWire& netz = Netz(ed, art, w);
        // A point outside the loop's cells could only be refused by the router.
        if (netz.Quelle.Spalte < 0 || !IstZelle(netz.Quelle)) {
            // A negative column means the net has no source and so is free.
            continue;
        }
        const std::int16_t x1 = Routing(netz.Quelle.Spalte, AusgangX);
        const std::int16_t y1 = Routing(netz.Quelle.Zeile, PinY);
        for (const TWirePunkt& ziel : netz.Ziel) {
            // Column 0 leaves no room for a wire left of the input.
            if (ziel.Spalte > 0 && IstZelle(ziel)) {
                // Freed slots (Spalte -1) fail the same test above and are skipped. The result of
                // FindeWeg is not looked at.
                ed.Wiring.FindeWeg(x1, y1, Routing(ziel.Spalte, 0), Routing(ziel.Zeile, PinY),
                                   NetzId(w, art.Analog));
            }
        }
    }
}

} // namespace

void BildeBelegung(TEditor& ed)
{
    // Clears the wires of the previous routing as well, so BildeWireArray starts from an empty
    // grid.
    ed.Wiring.Loesche(0, 0, RoutingGroesse, RoutingGroesse);
    for (int c = 0; c < AnzahlSpalten; ++c) {
        for (int r = 0; r < AnzahlZeilen; ++r) {
            const TCell& zelle = ed.QVR.Zellen(ed.AktRKreis, c, r);
            // Only the cell for which IstKopf holds is marked; Hoehe gives the number of rows the
            // module spans.
            if (IstModulZeichen(zelle.Typ) && zelle.IstKopf()) {
                // The whole width of the column, as far down as the module reaches.
                ed.Wiring.Belege(Routing(c, 0), Routing(r, 0), RoutingZellenProZelle,
                                 static_cast<std::uint16_t>(RoutingZellenProZelle * zelle.Hoehe));
            }
        }
    }
}

void BildeWireArray(TEditor& ed)
{
    RouteNetze(ed, AnalogArt);
    RouteNetze(ed, DigitalArt);
}

void LoescheXE(TEditor& ed, std::int16_t Nr, std::int32_t Spalte, std::int32_t Zeile)
{
    LoescheEingang(ed, AnalogArt, Nr, Spalte, Zeile);
}

void LoescheYE(TEditor& ed, std::int16_t Nr, std::int32_t Spalte, std::int32_t Zeile)
{
    LoescheEingang(ed, DigitalArt, Nr, Spalte, Zeile);
}

void LoescheXA(TEditor& ed, std::int16_t Nr)
{
    LoescheAusgang(ed, AnalogArt, Nr);
}

void LoescheYA(TEditor& ed, std::int16_t Nr)
{
    LoescheAusgang(ed, DigitalArt, Nr);
}

std::uint8_t FreiesNetz(const TQVR& qvr, int kreis, bool analog)
{
    for (int w = 1; w <= WiresProKreis; ++w) {
        const TWire& netz = analog ? qvr.XWires(kreis, w) : qvr.YWires(kreis, w);
        // The scan runs upward from 1, so the lowest free number wins.
        if (!netz.InBenutzung()) {
            return static_cast<std::uint8_t>(w);
        }
    }
    return 0;
}

TNetzWahl WaehleNetz(const TQVR& qvr, int kreis, TWirePunkt quelle)
{
    if (!IstZelle(quelle)) {
        return {TVerbindung::KeinAusgang};
    }
    const TCell& zelle = qvr.Zellen(kreis, quelle.Spalte, quelle.Zeile);
    // An empty cell offers no output, whatever its type.
    const TPinArt ausgang = zelle.IstLeer() ? TPinArt::Keiner : Ausgang(zelle.Typ, zelle.Teil);
    if (ausgang == TPinArt::Keiner) {
        return {TVerbindung::KeinAusgang};
    }
    const bool analog = ausgang == TPinArt::Analog;
    const std::int32_t belegt = analog ? zelle.XA : zelle.YA;
    if (belegt != 0 && !IstNetz(belegt)) {
        return {TVerbindung::KeinAusgang}; // a damaged wire number names no net that could be joined
    }
    // An output that already drives a net keeps that net, so a further wire from it joins the same
    // net. Example: XA = 7 gives net 7; XA = 0 with nets 1 and 2 in use gives 3.
    const std::uint8_t netz =
        belegt != 0 ? static_cast<std::uint8_t>(belegt) : FreiesNetz(qvr, kreis, analog);
    if (netz == 0) {
        return {TVerbindung::KeinFreiesNetz};
    }
    return {TVerbindung::Ok, analog, netz};
}

TVerbindung PruefeZiel(const TQVR& qvr, int kreis, TWirePunkt ziel, bool analog)
{
    if (!IstZelle(ziel)) {
        return TVerbindung::KeinEingang;
    }
    const TCell& zelle = qvr.Zellen(kreis, ziel.Spalte, ziel.Zeile);
    const TModulInfo* info = ModulInfo(zelle.Typ);
    // A type with no ModulInfo entry goes on to the pin check; only a known module without inputs
    // is refused here.
    if (zelle.IstLeer() || (info != nullptr && !info->HatEingang())) {
        return TVerbindung::KeinEingang;
    }
    const TPinArt eingang = Eingang(zelle.Typ, zelle.Teil);
    // The pin's kind must match the chosen kind and its field must be 0, so an input wired to any
    // net is refused.
    const bool frei = (eingang == TPinArt::Analog && analog && zelle.XE == 0) ||
                      (eingang == TPinArt::Digital && !analog && zelle.YE == 0);
    return frei ? TVerbindung::Ok : TVerbindung::Abgelehnt;
}

TVerbindung TrageVerbindungEin(TQVR& qvr, int kreis, bool analog, int netz, TWirePunkt quelle,
                               TWirePunkt ziel)
{
    // Everything is checked before the first write, so a refusal leaves the loop unchanged.
    if (!IstNetz(netz) || !IstZelle(quelle) || !IstZelle(ziel)) {
        return TVerbindung::KeinAusgang;
    }
    TWire& wire = analog ? qvr.XWires(kreis, netz) : qvr.YWires(kreis, netz);
    TWirePunkt* frei = nullptr;
    for (TWirePunkt& eintrag : wire.Ziel) {
        // Takes the first free slot. The target is not checked against slots the net already
        // holds.
        if (eintrag.Spalte == -1) {
            frei = &eintrag;
            break;
        }
    }
    if (frei == nullptr) {
        return TVerbindung::NetzVoll;
    }
    *frei = ziel;
    const TArt& art = analog ? AnalogArt : DigitalArt;
    qvr.Zellen(kreis, quelle.Spalte, quelle.Zeile).*art.Ausgang = netz;
    qvr.Zellen(kreis, ziel.Spalte, ziel.Zeile).*art.Eingang = netz;
    // Overwritten on each connection, so the net's source is always the output of the latest
    // connection.
    wire.Quelle = quelle;
    return TVerbindung::Ok;
}

TVerbindung Verbinde(TQVR& qvr, int kreis, TWirePunkt quelle, TWirePunkt ziel)
{
    const TNetzWahl wahl = WaehleNetz(qvr, kreis, quelle);
    if (wahl.Ergebnis != TVerbindung::Ok) {
        return wahl.Ergebnis;
    }
    if (const TVerbindung pruefung = PruefeZiel(qvr, kreis, ziel, wahl.Analog); pruefung != TVerbindung::Ok) {
        return pruefung;
    }
    // Nothing is written until both checks have passed.
    return TrageVerbindungEin(qvr, kreis, wahl.Analog, wahl.Netz, quelle, ziel);
}

} // namespace qvr
