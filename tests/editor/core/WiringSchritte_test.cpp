// The router against the search written down step by step with plain list scans, on random
// loops: the router's own look-ups are indexed, and its paths must not differ in a single step.
#include "Wiring.h"

#include "RoutingHilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

using namespace qvr;
using qvr::test::GridUnterschiede;
using qvr::test::MarkiereModul;

namespace {

// The search as the router must run it, with a linear scan for every look-up.
class TSchrittFuerSchritt
{
public:
    explicit TSchrittFuerSchritt(TRoutingGrid& g) : grid(g) {}

    // Makes the four checks in a fixed order, and each failing check overwrites the result, so the
    // last one that fails is returned. Only when all pass does it mark both pin sides and search;
    // a failed search puts both sides back.
    TWegErgebnis FindeWeg(int x1, int y1, int x2, int y2, std::uint8_t net)
    {
        TWegErgebnis e = TWegErgebnis::Verlegt;
        // The source must be a module cell with a routing column to its right; x1 must be below
        // 74.
        if (grid[x1][y1].Zustand != TZustand::Modul || x1 >= 74) {
            e = TWegErgebnis::QuelleUngueltig;
        }
        if (grid[x2][y2].Zustand != TZustand::Modul || x2 <= 0) {
            e = TWegErgebnis::ZielUngueltig;
        }
        // s is the net already on the left side of the cell right of the output, or 0 where that
        // cell lies outside the grid.
        const std::uint8_t s = x1 + 1 <= 74 ? grid[x1 + 1][y1].Links : 0;
        // The output's own net may already be there, because one output feeds several sinks.
        if (s > 0 && s != net) {
            e = TWegErgebnis::AusgangBelegt;
        }
        // An input takes one wire only, so any net already there blocks it, even the same net.
        if (x2 - 1 >= 0 && grid[x2 - 1][y2].Rechts > 0) {
            e = TWegErgebnis::EingangBelegt;
        }
        if (e != TWegErgebnis::Verlegt) {
            return e;
        }
        grid[x1 + 1][y1].Links = net;
        grid[x2 - 1][y2].Rechts = net;
        if (!FindPath(x1 + 1, y1, x2 - 1, y2, net)) {
            // s is restored rather than 0, so a wire laid earlier by this net from the same output
            // keeps its mark.
            grid[x1 + 1][y1].Links = s;
            grid[x2 - 1][y2].Rechts = 0;
            return TWegErgebnis::KeinWeg;
        }
        return e;
    }

private:
    // Scans from the last entry down, so the highest matching index wins; on a miss, index is left
    // unchanged.
    static bool Exists(const TOpenListArray& l, int x, int y, int& index)
    {
        for (int i = static_cast<int>(l.size()) - 1; i >= 0; --i) {
            if (l[i].X == x && l[i].Y == y) {
                index = i;
                return true;
            }
        }
        return false;
    }

    bool FindPath(int xs, int ys, int xt, int yt, std::uint8_t net)
    {
        open.clear();
        closed.clear();
        // The parent at (xs-1, ys) makes the start node count as entered from the left, so a first
        // horizontal step costs no bend.
        open.push_back({xs, ys, 0, 0, 0, xs - 1, ys});
        TFieldData cur{};
        do {
            // The search starts at 0 and compares with a strict <, so entry 0 wins a tie, and
            // otherwise the highest index with the smallest F wins. For F {5,3,3} this gives 2.
            int best = 0;
            for (int j = static_cast<int>(open.size()) - 1; j >= 1; --j) {
                if (open[j].F < open[best].F) {
                    best = j;
                }
            }
            // The direction must be read before the hole in the open list is filled with its last
            // entry, which the router's MoveToClosedList does in the same way.
            const char r = TWiring::GetRichtung(open[best]);
            const bool horizontal = r == 'L' || r == 'R';
            cur = open[best];
            open[best] = open.back();
            open.pop_back();
            closed.push_back(cur);
            // The directions are right, up (y-1), down (y+1) and left; d indexes cs and ns in the
            // same order.
            const int dx[4] = {1, 0, 0, -1};
            const int dy[4] = {0, -1, 1, 0};
            for (int d = 0; d < 4; ++d) {
                const int nx = cur.X + dx[d];
                const int ny = cur.Y + dy[d];
                // The grid spans 0..74 in both axes; module cells are never entered.
                if (nx < 0 || nx > 74 || ny < 0 || ny > 74 || grid[nx][ny].Zustand == TZustand::Modul) {
                    continue;
                }
                TRoutingCell& c = grid[cur.X][cur.Y];
                TRoutingCell& n = grid[nx][ny];
                // cs[d] is the current cell's side towards the neighbour, and ns[d] is the
                // neighbour's side facing back.
                const std::uint8_t cs[4] = {c.Rechts, c.Oben, c.Unten, c.Links};
                const std::uint8_t ns[4] = {n.Links, n.Unten, n.Oben, n.Rechts};
                int k = 0;
                // A side held by another net blocks the step, and closed cells are never reopened.
                if ((cs[d] != 0 && cs[d] != net) || (ns[d] != 0 && ns[d] != net) ||
                    Exists(closed, nx, ny, k)) {
                    continue;
                }
                if (Exists(open, nx, ny, k)) {
                    // A node already open is re-parented only when a plain step of 10 beats its G;
                    // its H stays.
                    if (cur.G + 10 < open[k].G) {
                        open[k].G = cur.G + 10;
                        open[k].F = open[k].G + open[k].H;
                        open[k].ParentX = cur.X;
                        open[k].ParentY = cur.Y;
                    }
                    continue;
                }
                TFieldData f{nx, ny, cur.G, 0, 0, cur.X, cur.Y};
                // A bend is a horizontal step after a vertical entry, or the other way round, and
                // it adds 5.
                const bool knick = (d == 0 || d == 3) ? !horizontal : horizontal;
                // A step along sides that already carry this net costs 2 instead of 10. Four
                // re-used steps, a turn and nine free steps give 4*2 + 15 + 9*10.
                f.G += (ns[d] != 0 && ns[d] == cs[d]) ? 2 : 10;
                f.G += knick ? 5 : 0;
                // H is ten times the Manhattan distance to the target, in the same units as a free
                // step.
                f.H = 10 * (std::abs(nx - xt) + std::abs(ny - yt));
                f.F = f.G + f.H;
                open.push_back(f);
            }
        } while (!(cur.X == xt && cur.Y == yt) && !open.empty());
        if (!(cur.X == xt && cur.Y == yt)) {
            return false;
        }
        // The target was the last node closed; the walk follows the parents from it back to the
        // start.
        TFieldData node = closed.back();
        do {
            int p = 0;
            // The start's parent (xs-1) is never closed, so a missing parent also ends the walk.
            if (!Exists(closed, node.ParentX, node.ParentY, p)) {
                break;
            }
            TRoutingCell& n = grid[node.X][node.Y];
            TRoutingCell& q = grid[closed[p].X][closed[p].Y];
            // Both ends of a step become Wire unless they are module cells.
            for (TRoutingCell* z : {&n, &q}) {
                if (z->Zustand != TZustand::Modul) {
                    z->Zustand = TZustand::Wire;
                }
            }
            // The sides facing each other between the node and its parent are set to the net,
            // chosen by where the parent lies.
            switch (TWiring::GetRichtung(node)) {
            case 'L':
                n.Links = q.Rechts = net;
                break;
            case 'R':
                n.Rechts = q.Links = net;
                break;
            case 'O':
                n.Oben = q.Unten = net;
                break;
            default:
                n.Unten = q.Oben = net;
                break;
            }
            node = closed[p];
        } while (!(node.X == xs && node.Y == ys));
        return true;
    }

    TRoutingGrid& grid;
    TOpenListArray open;
    TOpenListArray closed;
};

// Random loops full of modules and wires, many of them of one net so that wires re-use and
// block each other.
TEST(WiringSchritte, RoutesEveryWireAsTheStepByStepSearchDoes)
{
    // A fixed seed makes every run route the same loops.
    std::mt19937 zufall(20240607);
    auto wuerfel = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    int verlegt = 0;
    int keinWeg = 0;
    for (int kreis = 0; kreis < 16; ++kreis) {
        TRoutingGrid ist{};
        TRoutingGrid soll{};
        TWiring router{ist};
        TSchrittFuerSchritt schritte{soll};
        struct TZelle
        {
            int C, R;
        };
        std::vector<TZelle> zellen;
        const int module = wuerfel(4, 30);
        for (int m = 0; m < module; ++m) {
            const int c = wuerfel(0, 14);
            const int r = wuerfel(0, 14);
            // The height is capped so that the module ends by row 14 of the 15 editor rows.
            const int h = wuerfel(1, std::min(5, 15 - r));
            // Each editor cell covers 5x5 routing cells.
            router.Belege(static_cast<std::int16_t>(5 * c), static_cast<std::int16_t>(5 * r), 5,
                          static_cast<std::uint16_t>(5 * h));
            MarkiereModul(soll, c, r, h);
            for (int i = 0; i < h; ++i) {
                zellen.push_back({c, r + i});
            }
        }
        const int wires = wuerfel(5, 40);
        for (int w = 0; w < wires; ++w) {
            const TZelle q =
                zellen[static_cast<std::size_t>(wuerfel(0, static_cast<int>(zellen.size()) - 1))];
            const TZelle z =
                zellen[static_cast<std::size_t>(wuerfel(0, static_cast<int>(zellen.size()) - 1))];
            // Half of the wires take nets 1..4 and half take 129..132, so few nets share many
            // wires.
            const auto net =
                static_cast<std::uint8_t>(wuerfel(0, 1) != 0 ? wuerfel(1, 4) : 128 + wuerfel(1, 4));
            // The output pin lies on the rightmost routing column of its cell and the input pin on
            // the leftmost, both in the middle row (+2).
            const int x1 = 5 * q.C + 4;
            const int y1 = 5 * q.R + 2;
            const int x2 = 5 * z.C;
            const int y2 = 5 * z.R + 2;
            // Both searches run on their own grid for the same wire; results and grids must match
            // after every wire, so any difference stops the test at the first step that diverges.
            const TWegErgebnis erwartet = schritte.FindeWeg(x1, y1, x2, y2, net);
            const TWegErgebnis ergebnis =
                router.FindeWeg(static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1),
                                static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2), net);
            ASSERT_EQ(ergebnis, erwartet) << "loop " << kreis << " wire " << w;
            ASSERT_EQ(GridUnterschiede(ist, soll), "") << "loop " << kreis << " wire " << w;
            verlegt += ergebnis == TWegErgebnis::Verlegt;
            keinWeg += ergebnis == TWegErgebnis::KeinWeg;
        }
    }
    // The loops must exercise both long searches and failed ones.
    EXPECT_GT(verlegt, 60);
    EXPECT_GT(keinWeg, 10);
}

} // namespace
