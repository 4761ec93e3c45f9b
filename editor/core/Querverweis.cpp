/*
 * Indexes, per signal letter and number, the grid cells whose signal module names that number, and
 * turns those lists into cross-reference text. The constructor sizes a slot list for each
 * requested letter, then visits every cell once and files its location under its record's first
 * Int32; Orte only reads that index. Querverweisliste builds one index for QuerverweisArten and
 * walks each kind's numbers upward, so the lines come out in kind order, then by number.
 */
#include "Querverweis.h"

#include "Datei.h"
#include "Editor.h"
#include "ModulInfo.h"
#include "Zahlen.h"

namespace qvr {
namespace {

// Signals of a kind whose modules stand for one signal each (their record begins with its
// number); 0 for every other letter.
int Anzahl(char art)
{
    const TModulInfo* info = ModulInfo(art);
    return info != nullptr && info->SignalModul ? SignalAnzahl(static_cast<TSignalArt>(art)) : 0;
}

std::size_t Platz(char art)
{
    return static_cast<std::size_t>(art - 'A');
}

long long Nummer(std::int32_t wert, TNummernRegel regel)
{
    const long long n = wert;
    // Widened first so that negating the smallest Int32 cannot overflow; with Betrag, -7 counts as
    // 7.
    return regel == TNummernRegel::Betrag && n < 0 ? -n : n;
}

} // namespace

TSignalVerwendung::TSignalVerwendung(const TQVR& qvr, std::string_view arten, TNummernRegel regel)
{
    for (const char art : arten) {
        if (const int anzahl = Anzahl(art); anzahl > 0) {
            // Slot 0 stays unused so that signal n sits at index n.
            orte_[Platz(art)].resize(static_cast<std::size_t>(anzahl) + 1);
        }
    }
    qvr.JedeZelle([this, regel](const TCell& zelle, const TZellOrt& ort) {
        if (!IstModulBuchstabe(zelle.Typ)) {
            return;
        }
        // Letters not in `arten` keep an empty vector, so the range test below drops their cells.
        auto& nummern = orte_[Platz(zelle.Typ)];
        const long long n = Nummer(LeseLE<std::int32_t>(zelle.Param), regel);
        if (n >= 1 && n < static_cast<long long>(nummern.size())) {
            nummern[static_cast<std::size_t>(n)].push_back(ort);
        }
    });
}

std::span<const TZellOrt> TSignalVerwendung::Orte(char art, std::int32_t nummer) const
{
    if (!IstModulBuchstabe(art)) {
        return {};
    }
    const auto& nummern = orte_[Platz(art)];
    if (nummer < 1 || static_cast<std::size_t>(nummer) >= nummern.size()) {
        return {};
    }
    return nummern[static_cast<std::size_t>(nummer)];
}

std::string QuerverweisEintrag(const TZellOrt& ort)
{
    // Row and column are shown from 1: loop 3, row 0, column 4 gives "  R3: Z1 S5".
    return "  R" + IntToStr(ort.Kreis) + ": Z" + IntToStr(ort.Zeile + 1) + " S" + IntToStr(ort.Spalte + 1);
}

std::string QuerverweisText(std::span<const TZellOrt> orte)
{
    std::string text;
    for (const TZellOrt& ort : orte) {
        text += QuerverweisEintrag(ort);
    }
    return text;
}

std::vector<std::string> Querverweisliste(const TEditor& ed)
{
    std::vector<std::string> zeilen{"Projekt: " + Feld(ed.Projektdaten, FeldProjektname), "Querverweisliste",
                                    " "};
    const TSignalVerwendung verwendung(ed.QVR, QuerverweisArten, TNummernRegel::Betrag);
    for (const char art : QuerverweisArten) {
        for (int n = 1; n <= Anzahl(art); ++n) {
            const auto orte = verwendung.Orte(art, n);
            if (!orte.empty()) {
                zeilen.push_back(art + IntToStr(n) + ": " + QuerverweisText(orte));
            }
        }
    }
    return zeilen;
}

} // namespace qvr
