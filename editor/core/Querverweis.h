// Where the signals are used: for every signal that some signal module stands for, the cells of
// those modules, and the cross-reference list that the menu "Querverweis" shows in the results
// window. The list is built in one pass over the cells; the tooltip asks for one signal at a time
// (GetQVW) and gets the same text.
#pragma once

#include "Zelltexte.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qvr {

class TEditor;
class TQVR;

// How a module's signal number (the first Int32 of its record) is compared with a number.
enum class TNummernRegel
{
    Betrag, // its absolute value, as the tooltip and the cross-reference list take it
    Genau,  // the number itself
};

class TSignalVerwendung
{
public:
    // One pass over every cell of the project, in the order loop 1..200, column 0..14, row 0..14:
    // each cell whose letter is one of `arten` and whose number, taken by `regel`, lies within
    // its kind is noted under that number. Only the letters of signal modules count.
    TSignalVerwendung(const TQVR& qvr, std::string_view arten, TNummernRegel regel);

    // The cells of signal `nummer` of kind `art`, in visiting order; empty when none.
    std::span<const TZellOrt> Orte(char art, std::int32_t nummer) const;

private:
    // By letter 'A'..'Z': per signal number its cells.
    std::array<std::vector<std::vector<TZellOrt>>, 26> orte_;
};

// One cross reference: "  R<loop>: Z<row + 1> S<column + 1>".
std::string QuerverweisEintrag(const TZellOrt& ort);
// The entries of the cells one after another, without separator.
std::string QuerverweisText(std::span<const TZellOrt> orte);

// The kinds of the cross-reference list in its order: the letters whose modules list their
// cross references.
inline constexpr std::string_view QuerverweisArten = "EAIQMHVF";

// The cross-reference list: "Projekt: " and the project name, "Querverweisliste", " ", then one
// line per used signal of the kinds in QuerverweisArten, numbers ascending: the letter, the
// number, ": " and its cross-reference text. Code page 1252.
std::vector<std::string> Querverweisliste(const TEditor& ed);

} // namespace qvr
