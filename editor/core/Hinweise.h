// The tooltip of the grid: what the module under the mouse is (description, main parameters,
// the other places in the project that use its signal) and the error text that the last table
// generation left in the cell. The display flags choose which parts appear.
//
// Texts are code page 1252, like the records they come from. Lines are joined by a line feed
// followed by a carriage return, in this order.
#pragma once

#include <cstdint>
#include <string>

namespace qvr {

class TEditor;
class TQVR;
struct TCell;

inline constexpr const char* HinweisZeilenende = "\n\r";

// The cross-reference text of signal `nummer` of the kind `buchstabe`: one entry
// "  R<loop>: Z<row + 1> S<column + 1>" per cell of the whole project whose letter is the kind
// and whose signal number (the absolute value of the record's first Int32) is `nummer`, in the
// order loop, column, row; the entries follow each other without separator. Empty when no
// module uses the signal.
std::string GetQVW(const TQVR& qvr, char buchstabe, std::int32_t nummer);

// The parameter lines of a head cell's module, joined by line breaks; empty for the letters
// without parameter lines.
std::string ParameterZeilen(const TCell& zelle);

// The tooltip of cell (spalte, zeile) of the current loop; empty when it is to show nothing.
std::string GridHinweis(const TEditor& ed, int spalte, int zeile);

} // namespace qvr
