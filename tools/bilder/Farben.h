// The colours of the generated pictures: wires and pins of analog nets in one colour,
// digital ones in another, so both can be told apart on the grid.
#pragma once

#include <QColor>

namespace qvr::bilder {

inline const QColor AnalogFarbe{200, 0, 0};
inline const QColor DigitalFarbe{0, 0, 200};
inline const QColor Hintergrund{255, 255, 255};
inline const QColor Rahmen{0, 0, 0};
inline const QColor Fuellung{250, 248, 232};

} // namespace qvr::bilder
