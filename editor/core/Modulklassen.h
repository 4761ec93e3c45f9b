// What each module letter is on the grid: how many cells it covers and which pins each of its
// cells offers. Each cell has at most one input and one output, each analog or digital. The
// answers come from the per-letter module table (ModulInfo.h), the one place that knows them.
#pragma once

namespace qvr {

enum class TPinArt
{
    Keiner,
    Analog,
    Digital
};

// Cells a module of the letter covers (1..5); 0 for anything that is no module letter.
int ModulHoehe(char typ);

// The output and the input of cell `teil` (1 = head cell) of a module of the letter.
TPinArt Ausgang(char typ, int teil);
TPinArt Eingang(char typ, int teil);

} // namespace qvr
