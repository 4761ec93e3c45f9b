// The routing grid on which the wires of the current loop are laid: five routing cells per
// editor cell in each direction, so 75 x 75.
#pragma once

#include <array>
#include <cstdint>

namespace qvr {

inline constexpr int RoutingGroesse = 75;
inline constexpr int RoutingZellenProZelle = 5;
// Net ids: analog wire w is w, digital wire w is w + 128.
inline constexpr int DigitalNetzBasis = 128;

#pragma pack(push, 1)
struct TRoutingCell
{
    std::uint8_t Zustand; // 0 free, 1 a wire passes through, 2 covered by a module
    std::uint8_t Links;   // id of the net crossing each side, 0 = none
    std::uint8_t Rechts;
    std::uint8_t Unten;   // towards Y + 1
    std::uint8_t Oben;    // towards Y - 1
};
#pragma pack(pop)
static_assert(sizeof(TRoutingCell) == 5);

// Indexed [X][Y]: X from left to right, Y from top to bottom.
using TRoutingGrid = std::array<std::array<TRoutingCell, RoutingGroesse>, RoutingGroesse>;

} // namespace qvr
