// Dragging a module with the move tool ("2"): pressing the left button on any cell of a module
// and moving the mouse starts the drag; the module then jumps to every cell the mouse enters
// where it fits, and every wire end at one of its pins moves with it. Part of the connect
// tool's state machine (Verbindung.h), state 10.
#pragma once

namespace qvr {

class TEditor;

// Starts a drag of the module under the mouse when the move tool is chosen and the left
// button is held. True when it started (VerbStatus is then 10).
bool StarteZug(TEditor& ed, bool linkeTaste);

// One mouse step of a drag: a released button ends the drag after this step; the module moves
// with its head to the cell under the mouse when it fits there. A move re-routes the loop's
// wires; true when the module moved, so that the loop is to be redrawn.
bool ZieheModul(TEditor& ed, bool linkeTaste);

} // namespace qvr
