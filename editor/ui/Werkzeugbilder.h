// The 32 x 32 pictures on the tool buttons: a small module of the letter with its pins, or a
// sign of the mode.
#pragma once

#include <QPixmap>

namespace qvr {

inline constexpr int WerkzeugBildGroesse = 32;

QPixmap WerkzeugBild(char code);

} // namespace qvr
