// A fully wired loop for the benchmarks: modules in every other column, wires short and long
// that cross each other and share outputs.
#pragma once

#include "Editor.h"
#include "ModulInfo.h"

#include <random>
#include <vector>

namespace qvr::bench {

constexpr int Kreis = 1;

inline bool HatPin(const TCell& zelle, TWireFeld feld)
{
    const TModulInfo* info = ModulInfo(zelle.Typ);
    return info != nullptr && info->Pin(zelle.Teil, feld) != nullptr;
}

inline void Setze(TEditor& ed, int c, int r, char typ)
{
    const int h = ModulInfo(typ)->Hoehe;
    for (int i = 0; i < h; ++i) {
        TCell& z = ed.QVR.Zellen(Kreis, c, r + i);
        z.Typ = typ;
        z.Hoehe = static_cast<std::uint8_t>(h);
        z.Teil = static_cast<std::uint8_t>(i + 1);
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
        Setze(ed, 0, r, analog ? 'E' : 'I');
        for (int c = 2; c <= 12; c += 2) {
            // Every third cell stays empty, so that wires can pass to the columns further right.
            if ((r + c / 2) % 3 != 0) {
                Setze(ed, c, r, analog == (c % 4 == 0) ? 'H' : 'M');
            }
        }
        Setze(ed, 14, r, analog ? 'A' : 'Q');
    }
    std::mt19937 zufall(7);
    int naechstesNetz[2] = {1, 1};
    for (int c = 2; c < AnzahlSpalten; c += 2) {
        for (int r = 0; r < AnzahlZeilen; ++r) {
            TCell& ziel = ed.QVR.Zellen(Kreis, c, r);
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
            TCell& quelle = ed.QVR.Zellen(Kreis, p.Spalte, p.Zeile);
            std::int32_t& ausgang = analog ? quelle.XA : quelle.YA;
            if (ausgang == 0) {
                ausgang = naechstesNetz[analog ? 0 : 1]++;
            }
            TWire& netz = analog ? ed.QVR.XWires(Kreis, ausgang) : ed.QVR.YWires(Kreis, ausgang);
            for (TWirePunkt& z : netz.Ziel) {
                if (z.Spalte == -1) {
                    z = {c, r};
                    netz.Quelle = p;
                    (analog ? ziel.XE : ziel.YE) = ausgang;
                    break;
                }
            }
        }
    }
}

} // namespace qvr::bench
