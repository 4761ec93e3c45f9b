// Builds small projects for tests: modules placed and connections entered the way the placement
// and connection tools leave them (cells, net entries and the cells' wire fields).
#pragma once

#include "Datei.h"
#include "ModulInfo.h"
#include "Projekt.h"
#include "typen.h"

#include <cstdint>

namespace qvr::test {

// Places a module of the letter with its head cell at (c, r): every cell gets the letter, the
// height and its index. Returns the head cell.
inline TCell& Setze(TQVR& qvr, int kreis, int c, int r, char typ)
{
    const int h = ModulInfo(typ)->Hoehe;
    for (int i = 0; i < h; ++i) {
        TCell& z = qvr.Zellen(kreis, c, r + i);
        z.Typ = typ;
        z.Hoehe = static_cast<std::uint8_t>(h);
        z.Teil = static_cast<std::uint8_t>(i + 1);
    }
    return qvr.Zellen(kreis, c, r);
}

// Connects the output of cell (qc, qr) to the input of cell (zc, zr) through net w of the loop,
// analog or digital, into the net's first free sink.
inline void Verbinde(TQVR& qvr, int kreis, bool analog, int w, int qc, int qr, int zc, int zr)
{
    TWire& netz = analog ? qvr.XWires(kreis, w) : qvr.YWires(kreis, w);
    for (TWirePunkt& ziel : netz.Ziel) {
        if (ziel.IstFrei()) {
            ziel = {zc, zr};
            break;
        }
    }
    netz.Quelle = {qc, qr};
    (analog ? qvr.Zellen(kreis, qc, qr).XA : qvr.Zellen(kreis, qc, qr).YA) = w;
    (analog ? qvr.Zellen(kreis, zc, zr).XE : qvr.Zellen(kreis, zc, zr).YE) = w;
}

// The Int32 at `offset` of a cell's parameter record.
inline std::int32_t ParamInt(const TCell& zelle, int offset)
{
    return LeseLE<std::int32_t>(zelle.Param + offset);
}

} // namespace qvr::test
