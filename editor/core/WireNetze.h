// Upkeep of the wire nets of the current loop: the router's grid is rebuilt from the loop's
// modules and nets, and inputs and outputs are taken out of their nets. Every editing operation
// on the grid ends with BildeBelegung, BildeWireArray and the redraw, in this order.
#pragma once

#include <cstdint>

namespace qvr {

class TEditor;

// Empties the routing grid and marks every module of the current loop as an obstacle.
void BildeBelegung(TEditor& ed);
// Routes all analog nets, then all digital nets of the current loop into the grid, lower wire
// numbers first and the sinks of a net in entry order: a wire laid earlier shapes the later
// ones. Wires that cannot be routed stay in their nets and are simply not drawn.
void BildeWireArray(TEditor& ed);

// Takes the analog (XE) or digital (YE) input of cell (Spalte, Zeile) out of net Nr of the
// current loop. A net left without inputs is released together with its output.
void LoescheXE(TEditor& ed, std::int16_t Nr, std::int32_t Spalte, std::int32_t Zeile);
void LoescheYE(TEditor& ed, std::int16_t Nr, std::int32_t Spalte, std::int32_t Zeile);
// Dissolves analog (digital) net Nr of the current loop: its output and all its inputs are
// disconnected.
void LoescheXA(TEditor& ed, std::int16_t Nr);
void LoescheYA(TEditor& ed, std::int16_t Nr);

} // namespace qvr
