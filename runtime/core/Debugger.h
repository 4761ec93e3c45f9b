// The values the debugger panel watches and sets: one element of the process image, chosen by
// a signal letter and an index.
#pragma once

#include "Prozessabbild.h"

#include <optional>
#include <string>

namespace qvr::rt {

// Largest index the panel reaches for the letter: A, E, F, H, I, M, Q 256, S 32, V 9216,
// X, Y 20000; 0 for a letter the panel does not offer.
int DebugMaxIndex(char buchstabe);

// The shown text of element `n`: an analog value in fixed-point format with 2 decimals and
// `dezimal` as decimal separator, a digital one "1" when its byte is 1, else "0". Nothing for
// an index outside 0..DebugMaxIndex or a letter the panel does not offer.
std::optional<std::string> DebugText(const TProzessabbild& abbild, char buchstabe, int n, char dezimal);

// Writes `wert` into element `n` (a digital element becomes 1 when `wert` > 0, else 0); false,
// and nothing written, for an index outside 0..DebugMaxIndex or a letter the panel does not offer.
bool DebugSetze(TProzessabbild& abbild, char buchstabe, int n, double wert);

} // namespace qvr::rt
