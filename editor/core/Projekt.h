// The editor's whole project in one record: the cells, descriptions, sampling times and wire
// nets of all 200 loops. It is about 14 MB and lives on the heap, created once.
#pragma once

#include "typen.h"

#include <cstdint>
#include <span>
#include <string>

namespace qvr {

class TQVR
{
public:
    // kreis 1..200, spalte and zeile 0..14 (column 0 is the leftmost, row 0 the top row).
    TCell& Zellen(int kreis, int spalte, int zeile) { return zellen_[kreis - 1][spalte][zeile]; }
    const TCell& Zellen(int kreis, int spalte, int zeile) const { return zellen_[kreis - 1][spalte][zeile]; }

    // The loop description as its memo holds it (CR LF line ends, code page 1252).
    std::string& Beschreibung(int kreis) { return beschreibung_[kreis - 1]; }
    const std::string& Beschreibung(int kreis) const { return beschreibung_[kreis - 1]; }

    std::int32_t& Abtastzeit(int kreis) { return abtastzeit_[kreis - 1]; }
    std::int32_t Abtastzeit(int kreis) const { return abtastzeit_[kreis - 1]; }

    // Wire w = 1..100 of loop kreis, analog (X) and digital (Y).
    TWire& XWires(int kreis, int wire) { return xWires_[kreis - 1][wire - 1]; }
    const TWire& XWires(int kreis, int wire) const { return xWires_[kreis - 1][wire - 1]; }
    TWire& YWires(int kreis, int wire) { return yWires_[kreis - 1][wire - 1]; }
    const TWire& YWires(int kreis, int wire) const { return yWires_[kreis - 1][wire - 1]; }

    // All 100 nets of a loop in wire order (index w - 1), as files store them in one block.
    std::span<TWire, WiresProKreis> XWireBlock(int kreis) { return xWires_[kreis - 1]; }
    std::span<TWire, WiresProKreis> YWireBlock(int kreis) { return yWires_[kreis - 1]; }

    // All 225 cells of the loop hold no module.
    bool KreisLeer(int kreis) const;
    // Empties one loop's data: no modules, no nets, the description " " and the sampling time
    // 10. `Teil` keeps its value: it has no meaning in an empty cell. Nothing else of the editor
    // changes (see LeereKreisAlsAenderung for the user's edit).
    void LeereKreisDaten(int kreis);

private:
    TCell zellen_[AnzahlRegelkreise][AnzahlSpalten][AnzahlZeilen];
    std::string beschreibung_[AnzahlRegelkreise];
    std::int32_t abtastzeit_[AnzahlRegelkreise];
    TWire xWires_[AnzahlRegelkreise][WiresProKreis];
    TWire yWires_[AnzahlRegelkreise][WiresProKreis];
};

} // namespace qvr
