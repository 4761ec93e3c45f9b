// The pictures of the modules on the grid: 35 pixels wide and 35 per cell of the module's
// height, the letter at the top, the pins of every cell where the wires meet them (inputs
// left, outputs right, in the middle row of the cell).
#pragma once

#include "Kreisbild.h"

#include <QImage>

namespace qvr::bilder {

// Pixel row of the pins within a cell: the middle of the routing row the wires arrive in.
inline constexpr int PinZeile = 17;

// `invers`: the variant drawn for a module whose digital output is inverted.
QImage ModulBild(char typ, bool invers);

} // namespace qvr::bilder
