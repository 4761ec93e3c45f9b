// Upkeep of the wire nets: the router's grid is rebuilt from the current loop's modules and
// nets, connections are entered into a loop's nets, and inputs and outputs are taken out of
// them. Every editing operation on the grid ends with BildeBelegung, BildeWireArray and the
// redraw, in this order.
#pragma once

#include "typen.h"

#include <cstdint>

namespace qvr {

class TEditor;
class TQVR;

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

// Connecting an output to an input of loop `kreis`. The connect tool runs the three steps at
// its source click, its target click and the next mouse move; Verbinde runs them at once. None
// of them routes the wire or sets Modified: that is the caller's.
enum class TVerbindung
{
    Ok,
    KeinAusgang,    // the source cell offers no output, or its wire number names no net
    KeinFreiesNetz, // all 100 nets of the output's kind are in use
    KeinEingang,    // the target takes no wire at all: an empty cell or a signal input (E, F, I, S, V)
    Abgelehnt,      // the target's input is of the other kind or wired already, or its cell has none
    NetzVoll,       // the net already feeds ZieleProWire inputs
};

// The lowest wire number 1..100 whose analog (digital) net in loop `kreis` is free; 0 when all
// 100 are in use.
std::uint8_t FreiesNetz(const TQVR& qvr, int kreis, bool analog);

// The net a connection from the output of cell `quelle` joins: the net that output drives
// already, or else the lowest free one of its kind.
struct TNetzWahl
{
    TVerbindung Ergebnis; // Ok, KeinAusgang or KeinFreiesNetz
    bool Analog = false;
    std::uint8_t Netz = 0;
};
TNetzWahl WaehleNetz(const TQVR& qvr, int kreis, TWirePunkt quelle);

// Whether the input of cell `ziel` takes a connection of the kind: Ok, KeinEingang (the connect
// tool then goes on looking for a target) or Abgelehnt.
TVerbindung PruefeZiel(const TQVR& qvr, int kreis, TWirePunkt ziel, bool analog);

// Enters `ziel` as the next free input of net `netz` fed from `quelle`, in the net and in the
// wire fields of both cells: Ok, NetzVoll, or KeinAusgang when `netz` names no net.
TVerbindung TrageVerbindungEin(TQVR& qvr, int kreis, bool analog, int netz, TWirePunkt quelle,
                               TWirePunkt ziel);

// Connects the output of cell `quelle` to the input of cell `ziel` as the connect tool does, in
// one go; the result of the first step that refuses, Ok otherwise.
TVerbindung Verbinde(TQVR& qvr, int kreis, TWirePunkt quelle, TWirePunkt ziel);

} // namespace qvr
