// The routing grid on which the wires of the current loop are laid: five routing cells per
// editor cell in each direction, so 75 x 75. The router (Wiring.h) writes it, the loop drawing
// draws the wires from it alone.
#pragma once

#include <array>
#include <cstdint>

namespace qvr {

inline constexpr int RoutingGroesse = 75;
inline constexpr int RoutingZellenProZelle = 5;
// Net ids: analog wire w is w, digital wire w is w + 128, so ids below 128 are analog.
inline constexpr int DigitalNetzBasis = 128;

// Net id of loop-local wire w (1..100) on the routing grid.
constexpr std::uint8_t NetzId(int wire, bool analog)
{
    return static_cast<std::uint8_t>(analog ? wire : wire + DigitalNetzBasis);
}

enum class TZustand : std::uint8_t
{
    Frei = 0,
    Wire = 1,  // a wire passes through
    Modul = 2, // covered by a module
};

// One routing cell: the id of the net that crosses each of its sides, 0 = none. The neighbour
// carries the same id on its facing side. A cell can carry a horizontal run of one net and a
// vertical run of another, but two nets never share a side.
struct TRoutingCell
{
    TZustand Zustand;
    std::uint8_t Links;
    std::uint8_t Rechts;
    std::uint8_t Unten; // towards Y + 1
    std::uint8_t Oben;  // towards Y - 1

    bool operator==(const TRoutingCell&) const = default;
};
static_assert(sizeof(TRoutingCell) == 5);

// Indexed [X][Y]: X from left to right, Y from top to bottom. Editor cell (c, r) covers
// X = 5c .. 5c + 4 and Y = 5r .. 5r + 4.
using TRoutingGrid = std::array<std::array<TRoutingCell, RoutingGroesse>, RoutingGroesse>;

} // namespace qvr
