// The one crossing between the programs' colour and the toolkit's.
#pragma once

#include "Farbe.h"

#include <QColor>

namespace qvr {

inline QColor QtFarbe(TFarbe farbe)
{
    return {farbe.R, farbe.G, farbe.B};
}

// The colour's red, green and blue; its alpha is dropped.
inline TFarbe AlsFarbe(const QColor& farbe)
{
    return {static_cast<std::uint8_t>(farbe.red()), static_cast<std::uint8_t>(farbe.green()),
            static_cast<std::uint8_t>(farbe.blue())};
}

} // namespace qvr
