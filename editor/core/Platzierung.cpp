#include "Platzierung.h"

#include "Cp1252.h"
#include "Editor.h"
#include "Kreisbild.h"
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

constexpr int EingangsHaelfte = ZellPixel / 2; // the first pixels of a cell belong to its input side

TCell& Zelle(TEditor& ed, int spalte, int zeile)
{
    return ed.QVR.Zellen(ed.AktRKreis, spalte, zeile);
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

// Signal modules always take the text of signal 1 of their kind, or their letter's name when
// that text is empty; the others get their name only while the cell has no description.
void SchreibeBeschreibung(TEditor& ed, TCell& zelle, const TModulInfo& info)
{
    const std::string name = Utf8NachCp1252(info.Name);
    if (info.SignalModul) {
        const std::string text = (*ed.TextTabelle(zelle.Typ))[1];
        zelle.Beschreibung.Setze(text.empty() ? name : text);
    } else if (zelle.Beschreibung.Leer()) {
        zelle.Beschreibung.Setze(name);
    }
}

// The defaults of the letter's row and its description.
void SchreibeNeuesModul(TEditor& ed, TCell& zelle, const TModulInfo& info)
{
    info.SchreibeVorgaben(zelle.Param);
    SchreibeBeschreibung(ed, zelle, info);
}

} // namespace

TCell* AktZelle(TEditor& ed)
{
    if (!IstZelle(ed.AktSpalte, ed.AktZeile)) {
        return nullptr;
    }
    return &Zelle(ed, ed.AktSpalte, ed.AktZeile);
}

bool PasstModul(const TQVR& qvr, int kreis, char typ, int spalte, int zeile)
{
    const TModulInfo* info = ModulInfo(typ);
    if (info == nullptr || spalte < info->ErsteSpalte || spalte > info->LetzteSpalte || zeile < 0 ||
        zeile > info->LetzteZeile()) {
        return false;
    }
    const auto leer = [&](int c, int r) { return !IstZelle(c, r) || qvr.Zellen(kreis, c, r).IstLeer(); };
    for (int r = zeile; r < zeile + info->Hoehe; ++r) {
        if (!leer(spalte, r) || !leer(spalte - 1, r) || !leer(spalte + 1, r)) {
            return false;
        }
    }
    return true;
}

TPlatzierung PlatziereModul(TQVR& qvr, int kreis, char typ, int spalte, int zeile)
{
    if (ModulInfo(typ) == nullptr) {
        return TPlatzierung::KeinModul;
    }
    if (!PasstModul(qvr, kreis, typ, spalte, zeile)) {
        return TPlatzierung::PasstNicht;
    }
    SetzeModul(qvr, kreis, typ, spalte, zeile);
    return TPlatzierung::Gesetzt;
}

void SetzeModul(TQVR& qvr, int kreis, char typ, int spalte, int zeile)
{
    const int hoehe = ModulInfo(typ)->Hoehe;
    for (int i = 0; i < hoehe; ++i) {
        TCell& z = qvr.Zellen(kreis, spalte, zeile + i);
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

void SortiereBereich(TBereich& bereich)
{
    if (bereich.BereichSpalte1 > bereich.BereichSpalte2) {
        std::swap(bereich.BereichSpalte1, bereich.BereichSpalte2);
    }
    if (bereich.BereichZeile1 > bereich.BereichZeile2) {
        std::swap(bereich.BereichZeile1, bereich.BereichZeile2);
    }
}

bool LoescheBereich(TEditor& ed, const TBereich& bereich)
{
    bool geloescht = false;
    for (int c = bereich.BereichSpalte1; c <= bereich.BereichSpalte2 && c < AnzahlSpalten; ++c) {
        for (int r = bereich.BereichZeile1; r <= bereich.BereichZeile2 && r < AnzahlZeilen; ++r) {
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
    return mausX % ZellPixel < EingangsHaelfte;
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
    const TModulInfo* info = ModulInfo(zelle.Typ);
    if (info == nullptr) {
        return;
    }
    if (zelle.Typ == TFModul::Typ) {
        BereiteFModulVor(ed, zelle, true);
        return;
    }
    SchreibeNeuesModul(ed, zelle, *info);
}

void BereiteFModulVor(TEditor& ed, TCell& zelle, bool neu)
{
    if (neu) {
        SchreibeNeuesModul(ed, zelle, *ModulInfo(TFModul::Typ));
    }
    FestwertZuNummer(ed, P<TFModul>(zelle));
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

void LeereKreisAlsAenderung(TEditor& ed, int kreis)
{
    ed.Modified = true;
    ed.QVR.LeereKreisDaten(kreis);
    ed.Wiring.Loesche(0, 0, RoutingGroesse, RoutingGroesse);
}

} // namespace qvr
