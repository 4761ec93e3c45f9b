// A fully wired loop for the benchmarks: modules in every other column, wires short and long
// that cross each other and share outputs.
#pragma once

#include "Editor.h"
#include "ModulInfo.h"
#include "Platzierung.h"
#include "WireNetze.h"

#include <random>
#include <stdexcept>
#include <vector>

namespace qvr::bench {

constexpr int Kreis = 1;

inline bool HatPin(const TCell& zelle, TWireFeld feld)
{
    const TModulInfo* info = ModulInfo(zelle.Typ);
    return info != nullptr && info->Pin(zelle.Teil, feld) != nullptr;
}

// A module in every cell is more than the grid tool allows; the cells are written all the same.
inline void Setze(TEditor& ed, int c, int r, char typ)
{
    SetzeModul(ed.QVR, Kreis, typ, c, r);
}

inline void Platziere(TEditor& ed, int c, int r, char typ)
{
    if (PlatziereModul(ed.QVR, Kreis, typ, c, r) != TPlatzierung::Gesetzt) {
        throw std::logic_error("the full loop does not fit the grid");
    }
}

// Modules stand in every other column, the leftmost of signal inputs, the rightmost of signal
// outputs, between them one-cell modules with an input and an output, two of every three cells. Every input
// is fed from an output of its kind in some column to its left, so wires run short and long, cross each other
// and share outputs.
inline void BaueVollenKreis(TEditor& ed)
{
    for (int r = 0; r < AnzahlZeilen; ++r) {
        const bool analog = r % 2 == 0;
        Platziere(ed, 0, r, analog ? 'E' : 'I');
        for (int c = 2; c <= 12; c += 2) {
            // Every third cell stays empty, so that wires can pass to the columns further right.
            if ((r + c / 2) % 3 != 0) {
                Platziere(ed, c, r, analog == (c % 4 == 0) ? 'H' : 'M');
            }
        }
        Platziere(ed, 14, r, analog ? 'A' : 'Q');
    }
    std::mt19937 zufall(7);
    for (int c = 2; c < AnzahlSpalten; c += 2) {
        for (int r = 0; r < AnzahlZeilen; ++r) {
            const TCell& ziel = ed.QVR.Zellen(Kreis, c, r);
            if (ziel.IstLeer()) {
                continue;
            }
            const bool analog = HatPin(ziel, TWireFeld::XE);
            std::vector<TWirePunkt> quellen;
            for (int qc = 0; qc < c; qc += 2) {
                for (int qr = 0; qr < AnzahlZeilen; ++qr) {
                    const TCell& q = ed.QVR.Zellen(Kreis, qc, qr);
                    if (HatPin(q, analog ? TWireFeld::XA : TWireFeld::YA)) {
                        quellen.push_back({qc, qr});
                    }
                }
            }
            const TWirePunkt p =
                quellen[std::uniform_int_distribution<std::size_t>(0, quellen.size() - 1)(zufall)];
            // An output that feeds 20 inputs already takes no more; that input stays open.
            Verbinde(ed.QVR, Kreis, p, {c, r});
        }
    }
}

// Loops 2..bis become copies of the full loop 1, cells and wires.
inline void KopiereInAlleKreise(TEditor& ed, int bis)
{
    for (int kreis = 2; kreis <= bis; ++kreis) {
        for (int c = 0; c < AnzahlSpalten; ++c) {
            for (int r = 0; r < AnzahlZeilen; ++r) {
                ed.QVR.Zellen(kreis, c, r) = ed.QVR.Zellen(Kreis, c, r);
            }
        }
        for (int w = 1; w <= WiresProKreis; ++w) {
            ed.QVR.XWires(kreis, w) = ed.QVR.XWires(Kreis, w);
            ed.QVR.YWires(kreis, w) = ed.QVR.YWires(Kreis, w);
        }
    }
}

} // namespace qvr::bench
