#include "Wiring.h"

#include "RoutingHilfe.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace qvr;
using qvr::test::GridUnterschiede;
using qvr::test::MarkiereModul;
using qvr::test::ZeichneWire;

namespace {

class WiringTest : public ::testing::Test
{
protected:
    // A module of height h with its head in editor cell (c, r), on the router's grid and on the
    // expected one.
    void Modul(int c, int r, int h = 1)
    {
        router.Belege(static_cast<std::int16_t>(5 * c), static_cast<std::int16_t>(5 * r), 5,
                      static_cast<std::uint16_t>(5 * h));
        MarkiereModul(soll, c, r, h);
    }
    // The output of cell (cq, rq) to the input of cell (cz, rz), with the pin points the editor
    // passes.
    TWegErgebnis Verbinde(int cq, int rq, int cz, int rz, std::uint8_t net)
    {
        return router.FindeWeg(static_cast<std::int16_t>(5 * cq + 4), static_cast<std::int16_t>(5 * rq + 2),
                               static_cast<std::int16_t>(5 * cz), static_cast<std::int16_t>(5 * rz + 2), net);
    }

    TRoutingGrid grid{};
    TWiring router{grid};
    TRoutingGrid soll{};
};

TEST_F(WiringTest, BelegeMarksOnlyTheRectangleInsideTheGridAndKeepsItsSides)
{
    grid[1][1].Links = 9;
    router.Belege(-2, -2, 5, 5);
    router.Belege(73, 70, 5, 2);
    router.Belege(30, 30, 0, 5);
    router.Belege(40, 40, 5, 0);
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            soll[x][y].Zustand = TZustand::Modul;
        }
    }
    for (int x = 73; x < 75; ++x) {
        soll[x][70].Zustand = soll[x][71].Zustand = TZustand::Modul;
    }
    soll[1][1].Links = 9;
    EXPECT_EQ(GridUnterschiede(grid, soll), "");
}

TEST_F(WiringTest, LoescheFreesTheRectangleAndClearsItsSides)
{
    for (int x = 0; x < RoutingGroesse; ++x) {
        for (int y = 0; y < RoutingGroesse; ++y) {
            grid[x][y] = soll[x][y] = {TZustand::Wire, 1, 2, 3, 4};
        }
    }
    router.Loesche(72, -1, 10, 3);
    for (int x = 72; x < 75; ++x) {
        soll[x][0] = soll[x][1] = {TZustand::Frei, 0, 0, 0, 0};
    }
    EXPECT_EQ(GridUnterschiede(grid, soll), "");

    router.Loesche(0, 0, 75, 75);
    EXPECT_EQ(GridUnterschiede(grid, TRoutingGrid{}), "");
}

TEST(WiringListen, GetRichtungNamesTheSideFacingTheParent)
{
    struct TFall
    {
        std::int32_t X, Y, ParentX, ParentY;
        char Richtung;
    };
    const TFall faelle[] = {
        {5, 2, 4, 2, 'L'}, // entered from the left
        {4, 2, 5, 2, 'R'},
        {5, 3, 5, 2, 'O'}, // entered from above
        {5, 1, 5, 2, 'U'},
        {6, 3, 5, 2, 'L'}, // X decides first
        {4, 1, 5, 2, 'R'},
        {5, 2, 5, 2, 'U'}, // the parent itself: nothing else holds
    };
    for (const TFall& f : faelle) {
        const TFieldData feld{f.X, f.Y, 0, 0, 0, f.ParentX, f.ParentY};
        EXPECT_EQ(TWiring::GetRichtung(feld), f.Richtung) << f.X << "," << f.Y << " from " << f.ParentX << ","
                                                         << f.ParentY;
    }
}

TEST(WiringListen, ClosestFieldPrefersEntryZeroThenTheHighestIndexOfTheSmallestF)
{
    struct TFall
    {
        std::vector<std::int32_t> F;
        std::int32_t Index;
    };
    const TFall faelle[] = {
        {{7}, 0},
        {{3, 5, 3}, 0},          // entry 0 among the smallest wins
        {{5, 3, 3}, 2},          // otherwise the highest index
        {{4, 3, 5, 3, 6}, 3},
        {{9, 2, 8, 1, 1, 7}, 4},
        {{1, 1, 1, 1}, 0},
        {{6, 5, 4, 3}, 3},
    };
    TRoutingGrid grid{};
    TWiring router{grid};
    for (const TFall& f : faelle) {
        router.OpenList.clear();
        for (std::int32_t wert : f.F) {
            TWiring::ListAdd(router.OpenList, TFieldData{static_cast<std::int32_t>(router.OpenList.size()), 0, 0, 0,
                                                         wert, 0, 0});
        }
        EXPECT_EQ(router.ClosestField(), f.Index) << ::testing::PrintToString(f.F);
    }
}

TEST(WiringListen, MoveToClosedListFillsTheHoleWithTheLastOpenNode)
{
    TRoutingGrid grid{};
    TWiring router{grid};
    for (std::int32_t x = 10; x < 14; ++x) {
        TWiring::ListAdd(router.OpenList, TFieldData{x, 1, 0, 0, 0, 0, 0});
    }
    TFieldData feld{};
    router.MoveToClosedList(1, feld);
    EXPECT_EQ(feld.X, 11);
    ASSERT_EQ(router.OpenList.size(), 3u);
    EXPECT_EQ(router.OpenList[0].X, 10);
    EXPECT_EQ(router.OpenList[1].X, 13);
    EXPECT_EQ(router.OpenList[2].X, 12);
    router.MoveToClosedList(2, feld);
    EXPECT_EQ(feld.X, 12);
    ASSERT_EQ(router.OpenList.size(), 2u);
    EXPECT_EQ(router.OpenList[1].X, 13);
    ASSERT_EQ(router.ClosedList.size(), 2u);
    EXPECT_EQ(router.ClosedList[0].X, 11);
    EXPECT_EQ(router.ClosedList[1].X, 12);
}

TEST(WiringListen, ExistsScansFromTheLastEntryDown)
{
    const TOpenListArray liste = {{3, 4, 0, 0, 0, 0, 0}, {5, 6, 0, 0, 0, 0, 0}, {3, 4, 0, 0, 0, 0, 0}};
    std::int32_t index = -1;
    EXPECT_TRUE(TWiring::Exists(liste, {3, 4}, index));
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(TWiring::Exists(liste, {5, 6}, index));
    EXPECT_EQ(index, 1);
    index = 77;
    EXPECT_FALSE(TWiring::Exists(liste, {4, 3}, index));
    EXPECT_EQ(index, 77);
    EXPECT_FALSE(TWiring::Exists(TOpenListArray{}, {0, 0}, index));
}

// The four checks of a new wire, all made in this order, so the last failing one gives the result.
struct TPruefFall
{
    const char* Name;
    int QuellSpalte;
    bool QuellModul;
    int ZielSpalte;
    bool ZielModul;
    std::uint8_t AusgangNetz; // already on the left of the cell right of the output
    std::uint8_t EingangNetz; // already on the right of the cell left of the input
    TWegErgebnis Ergebnis;
};

class WiringPruefung : public ::testing::TestWithParam<TPruefFall>
{
};

TEST_P(WiringPruefung, GivesTheLastFailingCheckAndLeavesTheGridAlone)
{
    const TPruefFall& f = GetParam();
    TRoutingGrid grid{};
    TWiring router{grid};
    if (f.QuellModul) {
        MarkiereModul(grid, f.QuellSpalte, 0, 1);
    }
    if (f.ZielModul) {
        MarkiereModul(grid, f.ZielSpalte, 0, 1);
    }
    if (f.QuellSpalte < 14) {
        grid[5 * f.QuellSpalte + 5][2].Links = f.AusgangNetz;
    }
    if (f.ZielSpalte > 0) {
        grid[5 * f.ZielSpalte - 1][2].Rechts = f.EingangNetz;
    }
    const TRoutingGrid vorher = grid;
    const auto ergebnis =
        router.FindeWeg(static_cast<std::int16_t>(5 * f.QuellSpalte + 4), 2, static_cast<std::int16_t>(5 * f.ZielSpalte), 2, 3);
    EXPECT_EQ(ergebnis, f.Ergebnis);
    if (ergebnis != TWegErgebnis::Verlegt) {
        EXPECT_EQ(GridUnterschiede(grid, vorher), "");
    }
}

constexpr auto Verlegt = TWegErgebnis::Verlegt;
constexpr auto Quelle = TWegErgebnis::QuelleUngueltig;
constexpr auto Ziel = TWegErgebnis::ZielUngueltig;
constexpr auto Ausgang = TWegErgebnis::AusgangBelegt;
constexpr auto Eingang = TWegErgebnis::EingangBelegt;

INSTANTIATE_TEST_SUITE_P(
    Faelle, WiringPruefung,
    ::testing::Values(TPruefFall{"Frei", 0, true, 2, true, 0, 0, Verlegt},
                      TPruefFall{"AusgangGleichesNetz", 0, true, 2, true, 3, 0, Verlegt},
                      TPruefFall{"QuelleInSpalte14", 14, true, 2, true, 0, 0, Quelle},
                      TPruefFall{"QuelleOhneModul", 0, false, 2, true, 0, 0, Quelle},
                      TPruefFall{"ZielInSpalte0", 2, true, 0, true, 0, 0, Ziel},
                      TPruefFall{"ZielOhneModul", 0, true, 2, false, 0, 0, Ziel},
                      TPruefFall{"AusgangAnderesNetz", 0, true, 2, true, 7, 0, Ausgang},
                      TPruefFall{"EingangGleichesNetz", 0, true, 2, true, 0, 3, Eingang},
                      TPruefFall{"EingangAnderesNetz", 0, true, 2, true, 0, 7, Eingang},
                      TPruefFall{"QuelleUndZiel", 0, false, 2, false, 0, 0, Ziel},
                      TPruefFall{"QuelleUndAusgang", 0, false, 2, true, 7, 0, Ausgang},
                      TPruefFall{"ZielUndAusgang", 0, true, 2, false, 7, 0, Ausgang},
                      TPruefFall{"QuelleUndEingang", 0, false, 2, true, 0, 7, Eingang},
                      TPruefFall{"AusgangUndEingang", 0, true, 2, true, 7, 7, Eingang},
                      TPruefFall{"Alle", 14, false, 0, false, 0, 0, Ziel}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(WiringTest, PinPointsOutsideTheGridAreRefused)
{
    Modul(0, 0);
    Modul(2, 0);
    const TRoutingGrid vorher = grid;
    EXPECT_EQ(router.FindeWeg(-1, 2, 10, 2, 1), Quelle);
    EXPECT_EQ(router.FindeWeg(4, 75, 10, 2, 1), Quelle);
    EXPECT_EQ(router.FindeWeg(4, 2, 75, 2, 1), Ziel);
    EXPECT_EQ(router.FindeWeg(4, 2, 10, -3, 1), Ziel);
    EXPECT_FALSE(router.FindPath(-1, 0, 3, 3, 1));
    EXPECT_EQ(GridUnterschiede(grid, vorher), "");
}

// Output of (0,0) to the input of (2,1). The search runs right along the output's row to the last
// routing column before the input's module and turns down there: turning at once costs the bend
// while the heuristic still prefers the long leg first.
TEST_F(WiringTest, WireWithOneBendTurnsAtTheInputsColumn)
{
    Modul(0, 0);
    Modul(2, 1);
    EXPECT_EQ(Verbinde(0, 0, 2, 1, 5), Verlegt);
    ZeichneWire(soll, 5, {{5, 2}, {9, 2}, {9, 7}});
    EXPECT_EQ(GridUnterschiede(grid, soll), "");
    EXPECT_EQ(router.ClosedList.back().G, 4 * 10 + 15 + 4 * 10); // four steps, a bend, four steps
}

// A corridor one routing cell wide: every expansion leaves one open node, and the target is the
// last of them.
TEST_F(WiringTest, TargetThatIsTheLastOpenNodeIsStillFound)
{
    router.Belege(0, 0, 75, 75);
    router.Loesche(5, 2, 5, 1);
    for (int x = 0; x < RoutingGroesse; ++x) {
        for (int y = 0; y < RoutingGroesse; ++y) {
            soll[x][y].Zustand = TZustand::Modul;
        }
    }
    for (int x = 5; x < 10; ++x) {
        soll[x][2].Zustand = TZustand::Frei;
    }
    EXPECT_EQ(router.FindeWeg(4, 2, 10, 2, 130), Verlegt);
    EXPECT_TRUE(router.OpenList.empty());
    ZeichneWire(soll, 130, {{5, 2}, {9, 2}});
    EXPECT_EQ(GridUnterschiede(grid, soll), "");
}

// Two sinks of one net: the second wire follows the first along the output's row at the re-use
// price and branches off downwards where the first one enters its input.
TEST_F(WiringTest, SecondSinkOfANetBranchesOffTheFirstWire)
{
    Modul(0, 0);
    Modul(2, 0);
    Modul(2, 2);
    EXPECT_EQ(Verbinde(0, 0, 2, 0, 1), Verlegt);
    EXPECT_EQ(Verbinde(0, 0, 2, 2, 1), Verlegt); // the output's side is shared by its own net
    ZeichneWire(soll, 1, {{5, 2}, {9, 2}});
    ZeichneWire(soll, 1, {{5, 2}, {9, 2}, {9, 12}});
    EXPECT_EQ(GridUnterschiede(grid, soll), "");
    const TRoutingCell abzweig{TZustand::Wire, 1, 1, 1, 0};
    EXPECT_EQ(grid[9][2], abzweig);
    // Four steps along the first wire at 2, the turn off it at 10 + 5, nine free steps.
    EXPECT_EQ(router.ClosedList.back().G, 4 * 2 + 15 + 9 * 10);
}

// Net 2 runs down across the straight wire of net 1; the two share a routing cell at right
// angles, never a side. In the column next to its output net 2 may cross net 1 too, but the
// sides to the right belong to net 1 there, so it cannot turn towards its input.
TEST_F(WiringTest, TwoNetsCrossAtRightAngles)
{
    Modul(0, 0);
    Modul(0, 1);
    Modul(2, 1);
    Modul(2, 2);
    EXPECT_EQ(Verbinde(0, 1, 2, 1, 1), Verlegt);
    EXPECT_EQ(Verbinde(0, 0, 2, 2, 2), Verlegt);
    ZeichneWire(soll, 1, {{5, 7}, {9, 7}});
    ZeichneWire(soll, 2, {{5, 2}, {9, 2}, {9, 12}});
    EXPECT_EQ(GridUnterschiede(grid, soll), "");
    const TRoutingCell kreuzung{TZustand::Wire, 1, 1, 2, 2};
    EXPECT_EQ(grid[9][7], kreuzung);
}

TEST_F(WiringTest, AnInputTakesOneWireAlsoOfItsOwnNet)
{
    Modul(0, 0);
    Modul(2, 0);
    ASSERT_EQ(Verbinde(0, 0, 2, 0, 4), Verlegt);
    const TRoutingGrid vorher = grid;
    EXPECT_EQ(Verbinde(0, 0, 2, 0, 4), Eingang);
    EXPECT_EQ(Verbinde(0, 0, 2, 0, 5), Eingang);
    EXPECT_EQ(GridUnterschiede(grid, vorher), "");
}

// The sink's cell is closed on the left and below by modules and above by a turn of net 7.
// The failed search writes nothing, and the output keeps the mark of the wire its net laid
// there before.
TEST_F(WiringTest, EnclosedSinkGivesNoWayAndRestoresThePinSides)
{
    Modul(0, 0);
    Modul(2, 0);
    Modul(2, 2);
    ASSERT_EQ(Verbinde(0, 0, 2, 0, 3), Verlegt);
    router.Belege(8, 12, 1, 1);
    router.Belege(9, 13, 1, 1);
    grid[9][11].Unten = 7;
    grid[9][12].Oben = 7;
    const TRoutingGrid vorher = grid;
    EXPECT_EQ(Verbinde(0, 0, 2, 2, 3), TWegErgebnis::KeinWeg);
    EXPECT_EQ(GridUnterschiede(grid, vorher), "");
    EXPECT_EQ(grid[5][2].Links, 3);
    EXPECT_EQ(grid[9][12].Rechts, 0);

    // A first wire from a free output gives its side back to 0.
    router.Loesche(0, 0, 75, 75);
    Modul(0, 0);
    Modul(2, 2);
    router.Belege(8, 12, 1, 1);
    router.Belege(9, 13, 1, 1);
    router.Belege(9, 11, 1, 1);
    const TRoutingGrid leer = grid;
    EXPECT_EQ(Verbinde(0, 0, 2, 2, 3), TWegErgebnis::KeinWeg);
    EXPECT_EQ(GridUnterschiede(grid, leer), "");
}

// The search written down step by step with plain list scans, as the router must behave. The
// router's own look-ups are indexed; its paths must not differ in a single step.
class TSchrittFuerSchritt
{
public:
    explicit TSchrittFuerSchritt(TRoutingGrid& g) : grid(g) {}

    TWegErgebnis FindeWeg(int x1, int y1, int x2, int y2, std::uint8_t net)
    {
        TWegErgebnis e = TWegErgebnis::Verlegt;
        if (grid[x1][y1].Zustand != TZustand::Modul || x1 >= 74) {
            e = TWegErgebnis::QuelleUngueltig;
        }
        if (grid[x2][y2].Zustand != TZustand::Modul || x2 <= 0) {
            e = TWegErgebnis::ZielUngueltig;
        }
        const std::uint8_t s = x1 + 1 <= 74 ? grid[x1 + 1][y1].Links : 0;
        if (s > 0 && s != net) {
            e = TWegErgebnis::AusgangBelegt;
        }
        if (x2 - 1 >= 0 && grid[x2 - 1][y2].Rechts > 0) {
            e = TWegErgebnis::EingangBelegt;
        }
        if (e != TWegErgebnis::Verlegt) {
            return e;
        }
        grid[x1 + 1][y1].Links = net;
        grid[x2 - 1][y2].Rechts = net;
        if (!FindPath(x1 + 1, y1, x2 - 1, y2, net)) {
            grid[x1 + 1][y1].Links = s;
            grid[x2 - 1][y2].Rechts = 0;
            return TWegErgebnis::KeinWeg;
        }
        return e;
    }

private:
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
        open.push_back({xs, ys, 0, 0, 0, xs - 1, ys});
        TFieldData cur{};
        do {
            int best = 0;
            for (int j = static_cast<int>(open.size()) - 1; j >= 1; --j) {
                if (open[j].F < open[best].F) {
                    best = j;
                }
            }
            const char r = TWiring::GetRichtung(open[best]);
            const bool horizontal = r == 'L' || r == 'R';
            cur = open[best];
            open[best] = open.back();
            open.pop_back();
            closed.push_back(cur);
            const int dx[4] = {1, 0, 0, -1};
            const int dy[4] = {0, -1, 1, 0};
            for (int d = 0; d < 4; ++d) {
                const int nx = cur.X + dx[d];
                const int ny = cur.Y + dy[d];
                if (nx < 0 || nx > 74 || ny < 0 || ny > 74 || grid[nx][ny].Zustand == TZustand::Modul) {
                    continue;
                }
                TRoutingCell& c = grid[cur.X][cur.Y];
                TRoutingCell& n = grid[nx][ny];
                const std::uint8_t cs[4] = {c.Rechts, c.Oben, c.Unten, c.Links};
                const std::uint8_t ns[4] = {n.Links, n.Unten, n.Oben, n.Rechts};
                int k = 0;
                if ((cs[d] != 0 && cs[d] != net) || (ns[d] != 0 && ns[d] != net) || Exists(closed, nx, ny, k)) {
                    continue;
                }
                if (Exists(open, nx, ny, k)) {
                    if (cur.G + 10 < open[k].G) {
                        open[k].G = cur.G + 10;
                        open[k].F = open[k].G + open[k].H;
                        open[k].ParentX = cur.X;
                        open[k].ParentY = cur.Y;
                    }
                    continue;
                }
                TFieldData f{nx, ny, cur.G, 0, 0, cur.X, cur.Y};
                const bool knick = (d == 0 || d == 3) ? !horizontal : horizontal;
                f.G += (ns[d] != 0 && ns[d] == cs[d]) ? 2 : 10;
                f.G += knick ? 5 : 0;
                f.H = 10 * (std::abs(nx - xt) + std::abs(ny - yt));
                f.F = f.G + f.H;
                open.push_back(f);
            }
        } while (!(cur.X == xt && cur.Y == yt) && !open.empty());
        if (!(cur.X == xt && cur.Y == yt)) {
            return false;
        }
        TFieldData node = closed.back();
        do {
            int p = 0;
            if (!Exists(closed, node.ParentX, node.ParentY, p)) {
                break;
            }
            TRoutingCell& n = grid[node.X][node.Y];
            TRoutingCell& q = grid[closed[p].X][closed[p].Y];
            for (TRoutingCell* z : {&n, &q}) {
                if (z->Zustand != TZustand::Modul) {
                    z->Zustand = TZustand::Wire;
                }
            }
            switch (TWiring::GetRichtung(node)) {
            case 'L': n.Links = q.Rechts = net; break;
            case 'R': n.Rechts = q.Links = net; break;
            case 'O': n.Oben = q.Unten = net; break;
            default: n.Unten = q.Oben = net; break;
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
    std::mt19937 zufall(20240607);
    auto wuerfel = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    int verlegt = 0;
    int keinWeg = 0;
    for (int kreis = 0; kreis < 25; ++kreis) {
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
            const int h = wuerfel(1, std::min(5, 15 - r));
            router.Belege(static_cast<std::int16_t>(5 * c), static_cast<std::int16_t>(5 * r), 5,
                          static_cast<std::uint16_t>(5 * h));
            MarkiereModul(soll, c, r, h);
            for (int i = 0; i < h; ++i) {
                zellen.push_back({c, r + i});
            }
        }
        const int wires = wuerfel(5, 40);
        for (int w = 0; w < wires; ++w) {
            const TZelle q = zellen[static_cast<std::size_t>(wuerfel(0, static_cast<int>(zellen.size()) - 1))];
            const TZelle z = zellen[static_cast<std::size_t>(wuerfel(0, static_cast<int>(zellen.size()) - 1))];
            const auto net = static_cast<std::uint8_t>(wuerfel(0, 1) != 0 ? wuerfel(1, 4) : 128 + wuerfel(1, 4));
            const int x1 = 5 * q.C + 4;
            const int y1 = 5 * q.R + 2;
            const int x2 = 5 * z.C;
            const int y2 = 5 * z.R + 2;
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
