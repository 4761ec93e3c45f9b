// The 20 colours an element's `Farbe` chooses from.
#pragma once

#include "Elemente.h"
#include "Farbe.h"

#include <array>
#include <cstdint>

namespace qvr::pano {

// Colour 0 is "none": an element in it draws nothing, and a button or edit field in it keeps
// the system's text colour.
inline constexpr int KeineFarbe = 0;

using TPalette = std::array<TFarbe, AnzahlFarben>;

// Index 10 and 11 are the system's window background and window text colours, which only the
// window knows. Entry 0 stands for "none" and is never painted.
TPalette Palette(TFarbe fensterHintergrund, TFarbe fensterText);

} // namespace qvr::pano
