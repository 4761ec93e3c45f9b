// A colour as its red, green and blue parts 0..255: the curves and the graph of the trend
// window, the printed tables and the visualisation's palette. Only the window side turns it
// into the toolkit's colour.
#pragma once

#include <cstdint>

namespace qvr {

struct TFarbe
{
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;

    bool operator==(const TFarbe&) const = default;
};

// From 0xRRGGBB.
constexpr TFarbe FarbeAus(std::uint32_t rgb)
{
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
}

} // namespace qvr
