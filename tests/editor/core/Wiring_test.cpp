#include "Wiring.h"

#include "RoutingHilfe.h"

#include <gtest/gtest.h>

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
        {5, 2, 4, 2, 'L'},                    // entered from the left
        {4, 2, 5, 2, 'R'}, {5, 3, 5, 2, 'O'}, // entered from above
        {5, 1, 5, 2, 'U'}, {6, 3, 5, 2, 'L'}, // X decides first
        {4, 1, 5, 2, 'R'}, {5, 2, 5, 2, 'U'}, // the parent itself: nothing else holds
    };
    for (const TFall& f : faelle) {
        const TFieldData feld{f.X, f.Y, 0, 0, 0, f.ParentX, f.ParentY};
        EXPECT_EQ(TWiring::GetRichtung(feld), f.Richtung)
            << f.X << "," << f.Y << " from " << f.ParentX << "," << f.ParentY;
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
        {{3, 5, 3}, 0}, // entry 0 among the smallest wins
        {{5, 3, 3}, 2}, // otherwise the highest index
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
            TWiring::ListAdd(router.OpenList, TFieldData{static_cast<std::int32_t>(router.OpenList.size()), 0,
                                                         0, 0, wert, 0, 0});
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
    const auto ergebnis = router.FindeWeg(static_cast<std::int16_t>(5 * f.QuellSpalte + 4), 2,
                                          static_cast<std::int16_t>(5 * f.ZielSpalte), 2, 3);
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

INSTANTIATE_TEST_SUITE_P(Faelle, WiringPruefung,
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

} // namespace
