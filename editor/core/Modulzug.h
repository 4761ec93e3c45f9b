// Dragging a module with the move tool ("2"): where the dragged module stands now and copies of
// its cells taken when the drag started. The module jumps to every cell the mouse enters where
// it fits, and every wire end at one of its pins moves with it. When a drag starts and ends is
// the connect tool's state machine's to decide (Verbindung.h), which holds one TModulzug.
#pragma once

#include "ModulInfo.h"
#include "typen.h"

#include <array>
#include <cstdint>

namespace qvr {

class TEditor;
class TQVR;

struct TModulzug
{
    // The column of the dragged module, the row of its head cell and its height.
    std::uint8_t ZugSpalte = 0;
    std::uint8_t ZugZeile = 0;
    std::uint8_t ZugHoehe = 0;
    // Copies of its cells, head cell first.
    std::array<TCell, GroessteModulHoehe> ZugPuffer{};

    // Takes up the module that covers cell (spalte, zeile) of loop `kreis`, whichever of its
    // cells that is. False for an empty cell and for cells that are no whole module (read from
    // a damaged file).
    bool Starte(const TQVR& qvr, int kreis, int spalte, int zeile);

    // Moves the module of the current loop with its head to the cell under the mouse when it
    // fits there: it must end inside the grid, and each cell it would cover must be empty or
    // its own (placement classes and neighbours do not matter when dragging). A move re-routes
    // the loop's wires; true when the module moved, so that the loop is to be redrawn.
    bool Ziehe(TEditor& ed);

private:
    bool GehoertZumModul(int c, int r) const;
    bool Passt(const TQVR& qvr, int kreis, int c, int r) const;
    void Verschiebe(TEditor& ed, int c, int r);
};

} // namespace qvr
