// Builds small projects for tests: modules placed and connections entered by the editor's own
// placing and connecting operations, so that the cells, the net entries and the cells' wire
// fields are what the tools leave. Modules are placed without the placement rules, since some
// projects are packed tighter than the grid tool allows (a table that fills its buffer).
#pragma once

#include "Datei.h"
#include "Platzierung.h"
#include "Projekt.h"
#include "WireNetze.h"
#include "typen.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace qvr::test {

// Places a module of the letter with its head cell at (c, r): every cell gets the letter, the
// height and its index. Returns the head cell.
inline TCell& Setze(TQVR& qvr, int kreis, int c, int r, char typ)
{
    SetzeModul(qvr, kreis, typ, c, r);
    return qvr.Zellen(kreis, c, r);
}

// A module's head cell alone, one cell high whatever its letter, with `nummer` as the first Int32
// of its record: the signal number (channel, constant number) that cross references, signal lists
// and constants read there.
inline TCell& SetzeKopf(TQVR& qvr, int kreis, int c, int r, char typ, std::int32_t nummer)
{
    TCell& zelle = qvr.Zellen(kreis, c, r);
    zelle.Typ = typ;
    zelle.Hoehe = 1;
    zelle.Teil = 1;
    SchreibeLE(zelle.Param, nummer);
    return zelle;
}

// Connects the output of cell (qc, qr) to the input of cell (zc, zr) through net w of the loop,
// analog or digital, into the net's first free sink.
inline void Verbinde(TQVR& qvr, int kreis, bool analog, int w, int qc, int qr, int zc, int zr)
{
    EXPECT_EQ(TrageVerbindungEin(qvr, kreis, analog, w, {qc, qr}, {zc, zr}), TVerbindung::Ok)
        << "net " << w << " from " << qc << "," << qr << " to " << zc << "," << zr;
}

// The Int32 at `offset` of a cell's parameter record.
inline std::int32_t ParamInt(const TCell& zelle, int offset)
{
    return LeseLE<std::int32_t>(zelle.Param + offset);
}

} // namespace qvr::test
