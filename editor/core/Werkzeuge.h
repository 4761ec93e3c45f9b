// The tools of the grid and their buttons: 23 on the top bar, 13 down the left side.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace qvr {

class TEditor;

struct TWerkzeugKnopf
{
    int Nummer; // ToolButton<Nummer>
    char Code;  // the value of Werkzeug it chooses
    bool Hilfe; // it shows the help file of its code
    bool Oben;  // on the top bar; otherwise on the left one
};

// In bar order: the top bar from left to right, then the left bar from top to bottom.
// There are no buttons 29, 34 and 37.
extern const std::array<TWerkzeugKnopf, 36> WerkzeugKnoepfe;

// The button of that number, or nullptr.
const TWerkzeugKnopf* WerkzeugKnopf(int nummer);

// The button that chooses the connect tool: it cancels a started connection differently.
inline constexpr int VerbindenKnopf = 24;
// The button of the constants: it keeps a started area selection.
inline constexpr int FestwertKnopf = 39;

// What choosing button `nummer` does to the tool state: a connection being drawn is
// cancelled, a started area selection is dropped, and the button's tool becomes current.
void WaehleWerkzeug(TEditor& ed, const TWerkzeugKnopf& knopf);

// "mod" + code + ".hlp"
std::string HilfeDatei(char code);
// The lines of the tool's help file in the program folder (code page 1252). Throws
// EFOpenError when it cannot be read.
std::vector<std::string> LiesHilfe(const std::string& progDir, char code);

} // namespace qvr
