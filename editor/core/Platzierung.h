// Editing the modules of a loop on the grid: placing a module of a letter, what a new module
// starts with, and the deletions of a module, of an area, of the wires at one side of a cell
// and of the whole loop. None of these asks or draws: the main window asks its questions first
// and rebuilds and redraws afterwards.
#pragma once

#include <cstdint>

namespace qvr {

class TEditor;
class TQVR;
struct TCell;

// The cell (AktRKreis, AktSpalte, AktZeile) under the mouse; nullptr until the mouse has
// entered the grid.
TCell* AktZelle(TEditor& ed);

// Whether a module of the letter fits with its head cell at (spalte, zeile) of loop `kreis`:
// the head cell within the columns and rows of the letter's placement class, every cell it
// would cover empty, and the cells left and right of each of them empty (a neighbour column
// beyond the grid is not looked at).
bool PasstModul(const TQVR& qvr, int kreis, char typ, int spalte, int zeile);

// What placing a module did.
enum class TPlatzierung
{
    Gesetzt,    // the cells hold the module
    KeinModul,  // the character names no module letter
    PasstNicht, // it does not fit there (PasstModul)
};

// Places a module of the letter with its head cell at (spalte, zeile) of loop `kreis` when it
// fits (SetzeModul after PasstModul). The grid tool, the demo plant and the benchmarks place
// this way. Modified, the defaults and the rebuilding are the caller's.
TPlatzierung PlatziereModul(TQVR& qvr, int kreis, char typ, int spalte, int zeile);
// The writing step of PlatziereModul without its rules: letter, height and index go into the
// cells a module of the letter covers, nothing else of the cells changes. For a letter 'A'..'Z'
// whose module ends inside the grid; tests use it for projects packed tighter than the
// placement rules allow.
void SetzeModul(TQVR& qvr, int kreis, char typ, int spalte, int zeile);

// Deletes the whole module that covers cell (spalte, zeile), from its head cell down, and takes
// the wires of each of its cells out of their nets. Modified is the caller's.
void LoescheModul(TEditor& ed, int spalte, int zeile);

// A rectangle of cells of a loop, given by two corners.
struct TBereich
{
    std::uint8_t BereichSpalte1 = 0;
    std::uint8_t BereichZeile1 = 0;
    std::uint8_t BereichSpalte2 = 0;
    std::uint8_t BereichZeile2 = 0;
};
// Sorts the two corners so that corner 1 is the area's top left.
void SortiereBereich(TBereich& bereich);
// Deletes every module of the current loop whose head cell lies in the (sorted) area, also its
// cells below the area, rebuilding the routing grid after each; a module whose head lies above
// the area stays. True when a module was deleted.
bool LoescheBereich(TEditor& ed, const TBereich& bereich);

// The pin-wire tool works on the input side in the left half of a cell (mausX: the mouse's
// pixel column on the grid) and on the output side in the right half.
bool AmEingang(std::int32_t mausX);
// Takes the input of the cell out of its analog and its digital net.
void LoescheEingangsWires(TEditor& ed, int spalte, int zeile);
// Dissolves the nets the cell's outputs drive, with all their inputs.
void LoescheAusgangsWires(TEditor& ed, int spalte, int zeile);

// The defaults of a new module of the cell's letter: the named fields of its record, every
// pin 0, and its description. Signal modules always take the text of signal 1 of their kind
// (a time switch whose channel 1 has none is a "Schaltuhr"); other letters get their name
// only while the cell has no description. For F it is BereiteFModulVor of a new module.
void SchreibeVorgaben(TEditor& ed, TCell& zelle);

// An F module's value is the shared value Festwerte of its number. Before its dialog: a new
// module becomes F 1; a placed one takes the shared value, or falls back to F 1 when its
// number names no constant.
void BereiteFModulVor(TEditor& ed, TCell& zelle, bool neu);
// After its dialog: every F module of its number takes the value the dialog set.
void UebernimmFModul(TEditor& ed, TCell& zelle);

// The user's edit "empty the loop": loop `kreis` loses its data as TQVR::LeereKreisDaten
// empties it, the project counts as modified and the routing grid is cleared. The text labels
// of its cells stay.
void LeereKreisAlsAenderung(TEditor& ed, int kreis);

} // namespace qvr
