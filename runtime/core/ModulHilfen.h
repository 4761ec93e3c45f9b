// Small helpers the module handlers share: testing pins and numbers before they index the
// process image.
#pragma once

#include "Prozessabbild.h"

#include <cstdint>

namespace qvr::rt {

// The value a division by zero yields.
inline constexpr double DivisionDurchNull = 999999999.9;

// A pin that is connected and indexes a wire array.
constexpr bool Angeschlossen(std::int32_t pin)
{
    return pin > 0 && pin <= AnzahlWires;
}
// A pin a handler may use unguarded: 0 (unconnected, element 0) or a connected wire.
constexpr bool WireIndex(std::int32_t pin)
{
    return pin >= 0 && pin <= AnzahlWires;
}
// A signal number inside an array of `anzahl` signals plus element 0.
constexpr bool SignalIndex(std::int32_t nummer, int anzahl)
{
    return nummer >= 0 && nummer <= anzahl;
}

constexpr bool An(std::uint8_t byte)
{
    return byte != 0;
}
constexpr std::uint8_t Bit(bool an)
{
    return an ? 1 : 0;
}
// A digital result, inverted when the record's flag is set.
constexpr std::uint8_t Ausgang(bool an, std::uint8_t invers)
{
    return Bit(an != (invers != 0));
}

} // namespace qvr::rt
