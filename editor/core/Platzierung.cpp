#include "Platzierung.h"

#include "Cp1252.h"
#include "Editor.h"
#include "ModulInfo.h"
#include "Module.h"
#include "Moduleingabe.h"
#include "WireNetze.h"
#include "typen.h"

#include <cstring>
#include <string>
#include <utility>

namespace qvr {
namespace {

constexpr int ZellBreite = 35;      // pixels of a cell on the grid picture
constexpr int EingangsHaelfte = 17; // the first pixels of a cell belong to its input side

bool IstZelle(int spalte, int zeile)
{
    return spalte >= 0 && spalte < AnzahlSpalten && zeile >= 0 && zeile < AnzahlZeilen;
}

TCell& Zelle(TEditor& ed, int spalte, int zeile)
{
    return ed.QVR.Zellen(ed.AktRKreis, spalte, zeile);
}

const TCell& Zelle(const TEditor& ed, int spalte, int zeile)
{
    return ed.QVR.Zellen(ed.AktRKreis, spalte, zeile);
}

// The removals take the loop-local number as the cells hold it; a number from a damaged file
// that names no net must not be cut down to one that does.
bool IstNetz(std::int32_t nr)
{
    return nr >= 1 && nr <= WiresProKreis;
}

// A cell of a module being deleted: its wires leave their nets (each field read as the
// removals before it left it: an H module wired to itself loses its output together with its
// input), then the cell is empty.
void LeereModulZelle(TEditor& ed, int spalte, int zeile)
{
    TCell& z = Zelle(ed, spalte, zeile);
    if (IstNetz(z.XE)) {
        LoescheXE(ed, static_cast<std::int16_t>(z.XE), spalte, zeile);
    }
    if (IstNetz(z.YE)) {
        LoescheYE(ed, static_cast<std::int16_t>(z.YE), spalte, zeile);
    }
    if (IstNetz(z.XA)) {
        LoescheXA(ed, static_cast<std::int16_t>(z.XA));
    }
    if (IstNetz(z.YA)) {
        LoescheYA(ed, static_cast<std::int16_t>(z.YA));
    }
    z.Leeren();
}

template <ModulRecord T> T& P(TCell& zelle)
{
    return ModulSicht<T>(zelle.Param);
}

// Every pin field of the letter's record := 0 (not connected).
void LoeschePins(TCell& zelle)
{
    const TModulInfo* info = ModulInfo(zelle.Typ);
    if (info == nullptr) {
        return;
    }
    constexpr std::int32_t offen = 0;
    for (const TPinInfo& pin : info->Pins) {
        std::memcpy(zelle.Param + pin.Offset, &offen, sizeof(offen));
    }
}

// The name a module of the letter starts with, UTF-8; empty for the signal modules, which
// take their signal's text.
const char* ModulName(char typ)
{
    switch (typ) {
    case 'B':
        return "Berechnung";
    case 'C':
        return "Cascade";
    case 'D':
        return "Durchschnitt";
    case 'G':
        return "Begrenzung";
    case 'J':
        return "Zähler/Klappe";
    case 'K':
        return "Kennlinie";
    case 'L':
        return "Vergleich";
    case 'N':
        return "Grenzwerte";
    case 'O':
        return "Oder";
    case 'P':
        return "Puls";
    case 'R':
        return "Regler";
    case 'T':
        return "Timer";
    case 'U':
        return "Und";
    case 'W':
        return "Restwärme";
    case 'X':
        return "Exclusiv Oder";
    case 'Y':
        return "Umschalter";
    case 'Z':
        return "Zweipunkt";
    default:
        return "";
    }
}

void SchreibeBeschreibung(TEditor& ed, TCell& zelle)
{
    if (IstSignalModul(zelle.Typ)) {
        std::string text = (*ed.TextTabelle(zelle.Typ))[1];
        if (zelle.Typ == 'S' && text.empty()) {
            text = Utf8NachCp1252("Schaltuhr");
        }
        zelle.Beschreibung.Setze(text);
    } else if (zelle.Beschreibung.Leer()) {
        zelle.Beschreibung.Setze(Utf8NachCp1252(ModulName(zelle.Typ)));
    }
}

// The named fields of a new module's record; the others (reserved bytes, Speicher) keep what
// the cell held.
void SchreibeFelder(TCell& z)
{
    switch (z.Typ) {
    case 'A': {
        auto& p = P<TAModul>(z);
        p.Nummer = 1;
        p.Skalierung = 1.0;
        p.Offset = 0.0;
        break;
    }
    case 'B': {
        auto& p = P<TBModul>(z);
        p.Funktion = 0;
        p.Skalierung = 1.0;
        break;
    }
    case 'C': {
        auto& p = P<TCModul>(z);
        p.StartX1 = -200.0;
        p.StartY1 = -200.0;
        p.EndeX1 = -100.0;
        p.EndeY1 = -100.0;
        p.StartX2 = -100.0;
        p.StartY2 = -100.0;
        p.EndeX2 = 100.0;
        p.EndeY2 = 100.0;
        p.StartX3 = 100.0;
        p.StartY3 = 100.0;
        p.EndeX3 = 200.0;
        p.EndeY3 = 200.0;
        break;
    }
    case 'D': {
        auto& p = P<TDModul>(z);
        p.Funktion = 0;
        p.Anzahl = 2;
        p.Abtastzeit = 60;
        break;
    }
    case 'E': {
        auto& p = P<TEModul>(z);
        p.Nummer = 1;
        p.Skalierung = 1.0;
        p.Offset = 0.0;
        break;
    }
    case 'G': {
        auto& p = P<TGModul>(z);
        p.Untergrenze = -100.0;
        p.Obergrenze = 100.0;
        break;
    }
    case 'H':
        P<THModul>(z).Nummer = 1;
        break;
    case 'I': {
        auto& p = P<TIModul>(z);
        p.Nummer = 1;
        p.Invers = 0;
        break;
    }
    case 'J': {
        auto& p = P<TJModul>(z);
        p.Funktion = 0;
        p.Laufzeit = 100;
        p.MaxDiff = 10.0;
        // Negative: the damper starts without a sampling time of its own.
        p.Abtastzeit = -10.0;
        break;
    }
    case 'K': {
        auto& p = P<TKModul>(z);
        p.X1 = -200.0;
        p.Y1 = -200.0;
        p.X2 = -100.0;
        p.Y2 = -100.0;
        p.X3 = 0.0;
        p.Y3 = 0.0;
        p.X4 = 100.0;
        p.Y4 = 100.0;
        p.X5 = 200.0;
        p.Y5 = 200.0;
        break;
    }
    case 'L': {
        auto& p = P<TLModul>(z);
        p.Funktion = 0;
        p.Invers = 0;
        break;
    }
    case 'M': {
        auto& p = P<TMModul>(z);
        p.Nummer = 1;
        p.Invers = 0;
        break;
    }
    case 'N': {
        auto& p = P<TNModul>(z);
        p.Punkt1 = 20.0;
        p.Punkt2 = 40.0;
        p.Punkt3 = 60.0;
        p.Punkt4 = 80.0;
        p.Hysterese = 2.0;
        break;
    }
    case 'O':
        P<TOModul>(z).Invers = 0;
        break;
    case 'P': {
        auto& p = P<TPModul>(z);
        p.Invers = 0;
        p.Dauer = 0;
        break;
    }
    case 'Q': {
        auto& p = P<TQModul>(z);
        p.Nummer = 1;
        p.Invers = 0;
        break;
    }
    case 'R': {
        auto& p = P<TRModul>(z);
        p.PBand = 10.0;
        p.Nachstellzeit = 200.0;
        p.Vorhaltezeit = 50.0;
        p.Verstaerkung = 1.0;
        break;
    }
    case 'S': {
        auto& p = P<TSModul>(z);
        p.Kanal = 1;
        p.Invers = 0;
        break;
    }
    case 'T': {
        auto& p = P<TTModul>(z);
        p.Funktion = 0;
        p.Invers = 0;
        p.Parameter1 = 100;
        p.Parameter2 = 100;
        break;
    }
    case 'U':
        P<TUModul>(z).Invers = 0;
        break;
    case 'V': {
        auto& p = P<TVModul>(z);
        p.Nummer = 1;
        p.Skalierung = 1.0;
        p.Offset = 0.0;
        break;
    }
    case 'W': {
        auto& p = P<TWModul>(z);
        p.Kanal = 1;
        p.HeizfaktorEin = 5.0;
        p.KuehlfaktorEin = 0.0;
        p.HeizfaktorAus = 100.0;
        p.KuehlfaktorAus = 0.0;
        p.Wichtung = 10.0;
        p.MinEinzeit = 20;
        p.MinAuszeit = 20;
        p.MaxOptZeit = 240;
        p.AuslegungMin = -10.0;
        p.AuslegungMax = 30.0;
        p.Komfort = 2.0;
        break;
    }
    case 'X':
        P<TXModul>(z).Invers = 0;
        break;
    case 'Z': {
        auto& p = P<TZModul>(z);
        p.Invers = 0;
        p.Einschaltpunkt = 55.0;
        p.Ausschaltpunkt = 45.0;
        break;
    }
    default:
        break; // Y has nothing but pins; F goes through BereiteFModulVor
    }
}

} // namespace

TCell* AktZelle(TEditor& ed)
{
    if (!IstZelle(ed.AktSpalte, ed.AktZeile)) {
        return nullptr;
    }
    return &Zelle(ed, ed.AktSpalte, ed.AktZeile);
}

bool PasstModul(const TEditor& ed, char typ, int spalte, int zeile)
{
    const TModulInfo* info = ModulInfo(typ);
    if (info == nullptr || spalte < info->ErsteSpalte || spalte > info->LetzteSpalte || zeile < 0 ||
        zeile > info->LetzteZeile()) {
        return false;
    }
    const auto leer = [&ed](int c, int r) { return !IstZelle(c, r) || Zelle(ed, c, r).IstLeer(); };
    for (int r = zeile; r < zeile + info->Hoehe; ++r) {
        if (!leer(spalte, r) || !leer(spalte - 1, r) || !leer(spalte + 1, r)) {
            return false;
        }
    }
    return true;
}

void SetzeModul(TEditor& ed, char typ, int spalte, int zeile)
{
    const int hoehe = ModulInfo(typ)->Hoehe;
    for (int i = 0; i < hoehe; ++i) {
        TCell& z = Zelle(ed, spalte, zeile + i);
        z.Typ = typ;
        z.Hoehe = static_cast<std::uint8_t>(hoehe);
        z.Teil = static_cast<std::uint8_t>(i + 1);
    }
}

void LoescheModul(TEditor& ed, int spalte, int zeile)
{
    const TCell& geklickt = Zelle(ed, spalte, zeile);
    // Read before anything changes. A cell of a damaged file may carry no height or index:
    // it is deleted on its own then.
    const int hoehe = geklickt.Hoehe > 0 ? geklickt.Hoehe : 1;
    const int teil = geklickt.Teil > 0 ? geklickt.Teil : 1;
    const int kopf = zeile - (teil - 1);
    for (int r = kopf; r < kopf + hoehe; ++r) {
        if (IstZelle(spalte, r)) {
            LeereModulZelle(ed, spalte, r);
        }
    }
}

void SortiereBereich(TEditor& ed)
{
    if (ed.BereichSpalte1 > ed.BereichSpalte2) {
        std::swap(ed.BereichSpalte1, ed.BereichSpalte2);
    }
    if (ed.BereichZeile1 > ed.BereichZeile2) {
        std::swap(ed.BereichZeile1, ed.BereichZeile2);
    }
}

bool LoescheBereich(TEditor& ed)
{
    bool geloescht = false;
    for (int c = ed.BereichSpalte1; c <= ed.BereichSpalte2 && c < AnzahlSpalten; ++c) {
        for (int r = ed.BereichZeile1; r <= ed.BereichZeile2 && r < AnzahlZeilen; ++r) {
            const TCell& z = Zelle(ed, c, r);
            if (!z.IstLeer() && z.IstKopf()) {
                ed.Modified = true;
                LoescheModul(ed, c, r);
                BildeBelegung(ed);
                BildeWireArray(ed);
                geloescht = true;
            }
        }
    }
    return geloescht;
}

bool AmEingang(std::int32_t mausX)
{
    return mausX % ZellBreite < EingangsHaelfte;
}

void LoescheEingangsWires(TEditor& ed, int spalte, int zeile)
{
    const TCell& z = Zelle(ed, spalte, zeile);
    if (IstNetz(z.XE)) {
        LoescheXE(ed, static_cast<std::int16_t>(z.XE), spalte, zeile);
    }
    if (IstNetz(z.YE)) {
        LoescheYE(ed, static_cast<std::int16_t>(z.YE), spalte, zeile);
    }
}

void LoescheAusgangsWires(TEditor& ed, int spalte, int zeile)
{
    const TCell& z = Zelle(ed, spalte, zeile);
    if (IstNetz(z.XA)) {
        LoescheXA(ed, static_cast<std::int16_t>(z.XA));
    }
    if (IstNetz(z.YA)) {
        LoescheYA(ed, static_cast<std::int16_t>(z.YA));
    }
}

void SchreibeVorgaben(TEditor& ed, TCell& zelle)
{
    if (ModulInfo(zelle.Typ) == nullptr) {
        return;
    }
    if (zelle.Typ == 'F') {
        BereiteFModulVor(ed, zelle, true);
        return;
    }
    SchreibeFelder(zelle);
    LoeschePins(zelle);
    SchreibeBeschreibung(ed, zelle);
}

void BereiteFModulVor(TEditor& ed, TCell& zelle, bool neu)
{
    auto& f = P<TFModul>(zelle);
    if (neu) {
        zelle.Beschreibung.Setze(ed.FTexte[1]);
        f.Nummer = 1;
        f.Out = 0;
    }
    FestwertZuNummer(ed, f);
}

void UebernimmFModul(TEditor& ed, TCell& zelle)
{
    auto& f = P<TFModul>(zelle);
    const std::int32_t nummer = f.Nummer;
    if (nummer >= 1 && nummer <= AnzahlSignale) {
        ed.SetzeFWert(nummer);
    } else {
        FestwertZuNummer(ed, f);
    }
}

void LeereKreis(TEditor& ed, int kreis)
{
    ed.Modified = true;
    ed.QVR.LeereKreis(kreis);
    ed.Wiring.Loesche(0, 0, RoutingGroesse, RoutingGroesse);
}

} // namespace qvr
