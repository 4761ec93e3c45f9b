// Helpers for tests that compare whole routing grids: an expected wire is written as the corner
// points of its path, and a difference lists every routing cell that does not match.
#pragma once

#include "Wiring.h"

#include <initializer_list>
#include <sstream>
#include <string>

namespace qvr::test {

// Marks editor cell (c, r) and the h - 1 cells below it as a module.
inline void MarkiereModul(TRoutingGrid& grid, int c, int r, int h)
{
    for (int x = 5 * c; x < 5 * c + 5; ++x) {
        for (int y = 5 * r; y < 5 * (r + h) && y < RoutingGroesse; ++y) {
            grid[x][y].Zustand = TZustand::Modul;
        }
    }
}

// Writes net `net` along the path through the given corner points (each leg straight), as a
// routed wire lies: the cells entered, the facing sides of each step, the output side on the
// left of the first cell and the input side on the right of the last.
inline void ZeichneWire(TRoutingGrid& grid, std::uint8_t net, std::initializer_list<TRoutingPunkt> ecken)
{
    auto betrete = [&](int x, int y) {
        if (grid[x][y].Zustand != TZustand::Modul) {
            grid[x][y].Zustand = TZustand::Wire;
        }
    };
    const TRoutingPunkt* p = ecken.begin();
    betrete(p->X, p->Y);
    grid[p->X][p->Y].Links = net;
    for (const TRoutingPunkt* q = p + 1; q != ecken.end(); p = q, ++q) {
        int x = p->X;
        int y = p->Y;
        while (x != q->X || y != q->Y) {
            const int dx = (q->X > x) - (q->X < x);
            const int dy = (q->Y > y) - (q->Y < y);
            TRoutingCell& von = grid[x][y];
            TRoutingCell& nach = grid[x + dx][y + dy];
            if (dx > 0) {
                von.Rechts = nach.Links = net;
            } else if (dx < 0) {
                von.Links = nach.Rechts = net;
            } else if (dy > 0) {
                von.Unten = nach.Oben = net;
            } else {
                von.Oben = nach.Unten = net;
            }
            x += dx;
            y += dy;
            betrete(x, y);
        }
    }
    const TRoutingPunkt& ende = *(ecken.end() - 1);
    grid[ende.X][ende.Y].Rechts = net;
}

inline std::string ZellText(const TRoutingCell& z)
{
    std::ostringstream s;
    s << "Zustand " << static_cast<int>(z.Zustand) << " L" << int{z.Links} << " R" << int{z.Rechts} << " O"
      << int{z.Oben} << " U" << int{z.Unten};
    return s.str();
}

// Empty when both grids are equal; otherwise one line per differing cell.
inline std::string GridUnterschiede(const TRoutingGrid& ist, const TRoutingGrid& soll)
{
    std::ostringstream s;
    for (int x = 0; x < RoutingGroesse; ++x) {
        for (int y = 0; y < RoutingGroesse; ++y) {
            if (!(ist[x][y] == soll[x][y])) {
                s << "(" << x << "," << y << "): " << ZellText(ist[x][y]) << ", expected "
                  << ZellText(soll[x][y]) << "\n";
            }
        }
    }
    return s.str();
}

} // namespace qvr::test
