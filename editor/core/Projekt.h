// The editor's whole project in one record: the cells, descriptions, sampling times and wire
// nets of all 200 loops. It is about 14 MB and lives on the heap, created once.
#pragma once

#include "Zelltexte.h"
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

    // Visits every cell of the project in the order loop 1..200, column 0..14, row 0..14, the
    // order in which generation, the cross references and the hints list them:
    // tue(zelle, ort).
    template <class F> void JedeZelle(F&& tue) { JedeZelleVon(*this, tue); }
    template <class F> void JedeZelle(F&& tue) const { JedeZelleVon(*this, tue); }

    // All 225 cells of the loop hold no module.
    bool KreisLeer(int kreis) const;
    // Empties one loop's data: no modules, no nets, the description " " and the sampling time
    // 10. `Teil` keeps its value: it has no meaning in an empty cell. Nothing else of the editor
    // changes (see LeereKreisAlsAenderung for the user's edit).
    void LeereKreisDaten(int kreis);

private:
    template <class Q, class F> static void JedeZelleVon(Q& qvr, F& tue)
    {
        for (int kreis = 1; kreis <= AnzahlRegelkreise; ++kreis) {
            for (int spalte = 0; spalte < AnzahlSpalten; ++spalte) {
                for (int zeile = 0; zeile < AnzahlZeilen; ++zeile) {
                    tue(qvr.Zellen(kreis, spalte, zeile), TZellOrt{kreis, spalte, zeile});
                }
            }
        }
    }

    TCell zellen_[AnzahlRegelkreise][AnzahlSpalten][AnzahlZeilen];
    std::string beschreibung_[AnzahlRegelkreise];
    std::int32_t abtastzeit_[AnzahlRegelkreise];
    TWire xWires_[AnzahlRegelkreise][WiresProKreis];
    TWire yWires_[AnzahlRegelkreise][WiresProKreis];
};

} // namespace qvr
