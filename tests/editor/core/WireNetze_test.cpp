#include "WireNetze.h"

#include "Editor.h"
#include "EditorKreis.h"
#include "ModulInfo.h"
#include "RoutingHilfe.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace qvr;
using qvr::test::GridUnterschiede;
using qvr::test::MarkiereModul;
using qvr::test::ZeichneWire;

namespace {

constexpr int Kreis = 3;

// An empty project with loop 3 current; the tests place modules and enter connections the way
// the placement and connection tools leave them.
class WireNetzeTest : public test::TEditorKreisTest
{
protected:
    WireNetzeTest() : TEditorKreisTest(Kreis) { ed.Modified = false; }

    void Setze(int c, int r, char typ)
    {
        const int h = ModulInfo(typ)->Hoehe;
        for (int i = 0; i < h; ++i) {
            TCell& z = Zelle(c, r + i);
            z.Typ = typ;
            z.Hoehe = static_cast<std::uint8_t>(h);
            z.Teil = static_cast<std::uint8_t>(i + 1);
        }
        MarkiereModul(soll, c, r, h);
    }

    // Output of cell (qc, qr) to the input of cell (zc, zr) in net w, into the first free sink.
    void Verbinde(bool analog, int w, int qc, int qr, int zc, int zr)
    {
        TWire& netz = Netz(analog, w);
        for (TWirePunkt& ziel : netz.Ziel) {
            if (ziel.Spalte == -1) {
                ziel = {zc, zr};
                break;
            }
        }
        netz.Quelle = {qc, qr};
        (analog ? Zelle(qc, qr).XA : Zelle(qc, qr).YA) = w;
        (analog ? Zelle(zc, zr).XE : Zelle(zc, zr).YE) = w;
    }

    void Route()
    {
        BildeBelegung(ed);
        BildeWireArray(ed);
    }

    TRoutingGrid soll{};
};

TEST_F(WireNetzeTest, BildeBelegungMarksTheModulesOfTheCurrentLoopOnAnEmptyGrid)
{
    Setze(4, 2, 'R'); // height 3: X 20..24, Y 10..24
    Setze(0, 14, 'E');
    Zelle(7, 7).Typ = '5'; // a digit counts as a module letter
    Zelle(7, 7).Hoehe = 1;
    Zelle(7, 7).Teil = 1;
    MarkiereModul(soll, 7, 7, 1);
    Zelle(9, 9).Typ = 'K'; // a cell that is not the head of its module marks nothing
    Zelle(9, 9).Hoehe = 1;
    Zelle(9, 9).Teil = 2;
    ed.QVR.Zellen(Kreis + 1, 12, 0).Typ = 'A'; // another loop
    ed.QVR.Zellen(Kreis + 1, 12, 0).Hoehe = 1;
    ed.QVR.Zellen(Kreis + 1, 12, 0).Teil = 1;
    ed.RoutingGrid[40][40] = {TZustand::Wire, 1, 1, 0, 0};

    BildeBelegung(ed);
    EXPECT_EQ(GridUnterschiede(ed.RoutingGrid, soll), "");
    EXPECT_EQ(ed.RoutingGrid[20][10].Zustand, TZustand::Modul);
    EXPECT_EQ(ed.RoutingGrid[24][24].Zustand, TZustand::Modul);
    EXPECT_EQ(ed.RoutingGrid[24][25].Zustand, TZustand::Frei);
    EXPECT_EQ(ed.RoutingGrid[25][10].Zustand, TZustand::Frei);
}

// The three golden loops were routed by hand, step by step through the search.
TEST_F(WireNetzeTest, LoopWithABentAnalogAndAStraightDigitalWire)
{
    Setze(0, 0, 'E');
    Setze(2, 1, 'A');
    Setze(0, 3, 'I');
    Setze(2, 3, 'Q');
    Verbinde(true, 1, 0, 0, 2, 1);
    Verbinde(false, 1, 0, 3, 2, 3);
    Route();
    ZeichneWire(soll, 1, {{5, 2}, {9, 2}, {9, 7}});
    ZeichneWire(soll, 129, {{5, 17}, {9, 17}});
    EXPECT_EQ(GridUnterschiede(ed.RoutingGrid, soll), "");
}

TEST_F(WireNetzeTest, LoopWithANetOfTwoSinksBranching)
{
    Setze(0, 0, 'E');
    Setze(2, 0, 'A');
    Setze(2, 2, 'A');
    Verbinde(true, 1, 0, 0, 2, 0);
    Verbinde(true, 1, 0, 0, 2, 2);
    Route();
    ZeichneWire(soll, 1, {{5, 2}, {9, 2}});
    ZeichneWire(soll, 1, {{5, 2}, {9, 2}, {9, 12}});
    EXPECT_EQ(GridUnterschiede(ed.RoutingGrid, soll), "");
}

// The order of the rebuild shows where two nets claim one input (as a hand-edited file may):
// the net laid first takes it, the other is refused. Analog nets go before digital ones,
// lower wire numbers before higher ones.
TEST_F(WireNetzeTest, AnalogNetsBeforeDigitalOnesLowerNumbersFirst)
{
    Setze(0, 0, 'E');
    Setze(0, 1, 'E');
    Setze(0, 2, 'I');
    Setze(2, 0, 'A');
    Verbinde(false, 1, 0, 2, 2, 0);
    Verbinde(true, 7, 0, 1, 2, 0);
    Verbinde(true, 3, 0, 0, 2, 0);
    Route();
    ZeichneWire(soll, 3, {{5, 2}, {9, 2}});
    EXPECT_EQ(GridUnterschiede(ed.RoutingGrid, soll), "");
}

TEST_F(WireNetzeTest, RebuildRoutesOnlyNetsInUseToTheirTakenSinks)
{
    Setze(0, 0, 'E');
    Setze(2, 0, 'A');
    Setze(2, 2, 'A');
    Netz(true, 1).Ziel[0] = {2, 0}; // a net without output is not in use
    Netz(true, 2).Quelle = {0, 0};
    Netz(true, 2).Ziel[5] = {2, 2}; // free entries before it are skipped
    Netz(true, 4).Quelle = {0, 0};
    Netz(true, 4).Ziel[0] = {99, 1 << 30}; // outside the loop
    Netz(true, 4).Quelle = {0, 0};
    Route();
    ZeichneWire(soll, 2, {{5, 2}, {9, 2}, {9, 12}});
    EXPECT_EQ(GridUnterschiede(ed.RoutingGrid, soll), "");
}

// The removals, for analog and digital connections alike.
class WireNetzeLoeschen : public WireNetzeTest, public ::testing::WithParamInterface<bool>
{
protected:
    bool Analog() const { return GetParam(); }
    void LoescheE(int nr, int c, int r)
    {
        (Analog() ? LoescheXE : LoescheYE)(ed, static_cast<std::int16_t>(nr), c, r);
    }
    void LoescheA(int nr) { (Analog() ? LoescheXA : LoescheYA)(ed, static_cast<std::int16_t>(nr)); }
    std::int32_t Eingang(int c, int r) { return Analog() ? Zelle(c, r).XE : Zelle(c, r).YE; }
    std::int32_t Ausgang(int c, int r) { return Analog() ? Zelle(c, r).XA : Zelle(c, r).YA; }
    bool Frei(const TWire& netz)
    {
        bool frei = netz.Quelle.IstFrei();
        for (const auto& ziel : netz.Ziel) {
            frei = frei && ziel.IstFrei();
        }
        return frei;
    }
};

TEST_P(WireNetzeLoeschen, RemovingTheOnlyInputReleasesTheNetAndItsOutput)
{
    Verbinde(Analog(), 5, 0, 0, 2, 3);
    LoescheE(5, 2, 3);
    EXPECT_TRUE(ed.Modified);
    EXPECT_EQ(Eingang(2, 3), 0);
    EXPECT_EQ(Ausgang(0, 0), 0);
    EXPECT_TRUE(Frei(Netz(Analog(), 5)));
}

TEST_P(WireNetzeLoeschen, RemovingOneOfTwoInputsKeepsTheNet)
{
    Verbinde(Analog(), 5, 0, 0, 2, 3);
    Verbinde(Analog(), 5, 0, 0, 4, 1);
    LoescheE(5, 2, 3);
    const TWire& netz = Netz(Analog(), 5);
    EXPECT_EQ(Eingang(2, 3), 0);
    EXPECT_EQ(Eingang(4, 1), 5);
    EXPECT_EQ(Ausgang(0, 0), 5);
    EXPECT_EQ(netz.Quelle, (TWirePunkt{0, 0}));
    EXPECT_TRUE(netz.Ziel[0].IstFrei());
    EXPECT_EQ(netz.Ziel[1], (TWirePunkt{4, 1}));

    Verbinde(Analog(), 5, 0, 0, 6, 6); // the freed entry is taken first
    EXPECT_EQ(netz.Ziel[0], (TWirePunkt{6, 6}));
}

TEST_P(WireNetzeLoeschen, AnInputListedTwiceLosesBothEntries)
{
    Verbinde(Analog(), 8, 1, 1, 3, 3);
    Verbinde(Analog(), 8, 1, 1, 3, 3);
    LoescheE(8, 3, 3);
    EXPECT_TRUE(Frei(Netz(Analog(), 8)));
    EXPECT_EQ(Ausgang(1, 1), 0);
}

TEST_P(WireNetzeLoeschen, DissolvingANetDisconnectsItsOutputAndAllInputs)
{
    Verbinde(Analog(), 100, 0, 4, 2, 0);
    Verbinde(Analog(), 100, 0, 4, 2, 5);
    Verbinde(Analog(), 100, 0, 4, 6, 14);
    Verbinde(Analog(), 99, 0, 5, 2, 6); // another net stays
    LoescheA(100);
    EXPECT_TRUE(ed.Modified);
    EXPECT_TRUE(Frei(Netz(Analog(), 100)));
    EXPECT_EQ(Ausgang(0, 4), 0);
    EXPECT_EQ(Eingang(2, 0), 0);
    EXPECT_EQ(Eingang(2, 5), 0);
    EXPECT_EQ(Eingang(6, 14), 0);
    EXPECT_EQ(Eingang(2, 6), 99);
    EXPECT_EQ(Ausgang(0, 5), 99);
}

// Wire numbers and net entries come from files: numbers outside 1..100 and points outside the
// loop change nothing they do not name, and never reach outside the project.
TEST_P(WireNetzeLoeschen, NumbersAndPointsOutsideTheLoopAreIgnored)
{
    for (int nr : {0, -1, 101, 32767}) {
        LoescheE(nr, 2, 3);
        LoescheA(nr);
    }
    LoescheE(5, 15, 3);
    LoescheE(5, 2, -1);
    EXPECT_FALSE(ed.Modified);

    TWire& netz = Netz(Analog(), 6);
    netz.Quelle = {40, 2};
    netz.Ziel[0] = {2, 99};
    LoescheA(6);
    EXPECT_TRUE(Frei(netz));
}

INSTANTIATE_TEST_SUITE_P(Arten, WireNetzeLoeschen, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Analog" : "Digital"; });

TEST_F(WireNetzeTest, RemovalsLeaveTheGridToTheNextRebuild)
{
    Setze(0, 0, 'E');
    Setze(2, 0, 'A');
    Verbinde(true, 1, 0, 0, 2, 0);
    Route();
    const TRoutingGrid verlegt = ed.RoutingGrid;
    LoescheXA(ed, 1);
    EXPECT_EQ(GridUnterschiede(ed.RoutingGrid, verlegt), "");
    Route();
    EXPECT_EQ(GridUnterschiede(ed.RoutingGrid, soll), "");
}

// E 1 at (1, 2), an R whose cells take setpoint, actual value and reset at (4, 2), an I at
// (1, 6), an A at (8, 2); connections made as the connect tool makes them, in one go.
TEST_F(WireNetzeTest, ConnectingSaysWhatHappened)
{
    Setze(1, 2, 'E');
    Setze(1, 6, 'I');
    Setze(4, 2, 'R');
    Setze(8, 2, 'A');
    ed.Modified = false;
    struct TFall
    {
        const char* Name;
        TWirePunkt Quelle, Ziel;
        TVerbindung Ergebnis;
    };
    const TFall faelle[] = {
        {"E to the setpoint", {1, 2}, {4, 2}, TVerbindung::Ok},
        {"the same output joins its net", {1, 2}, {4, 3}, TVerbindung::Ok},
        {"a wired input", {1, 2}, {4, 2}, TVerbindung::Abgelehnt},
        {"analog to the digital reset", {1, 2}, {4, 4}, TVerbindung::Abgelehnt},
        {"an input module", {4, 2}, {1, 2}, TVerbindung::KeinEingang},
        {"an empty cell", {4, 2}, {6, 6}, TVerbindung::KeinEingang},
        {"outside the grid", {4, 2}, {15, 2}, TVerbindung::KeinEingang},
        {"from an empty cell", {6, 6}, {8, 2}, TVerbindung::KeinAusgang},
        {"from a cell without output", {4, 3}, {8, 2}, TVerbindung::KeinAusgang},
        {"I to the reset", {1, 6}, {4, 4}, TVerbindung::Ok},
        {"R to A", {4, 2}, {8, 2}, TVerbindung::Ok},
    };
    for (const TFall& f : faelle) {
        EXPECT_EQ(qvr::Verbinde(ed.QVR, Kreis, f.Quelle, f.Ziel), f.Ergebnis) << f.Name;
    }
    EXPECT_EQ(Netz(true, 1).Quelle, (TWirePunkt{1, 2}));
    EXPECT_EQ(Netz(true, 1).Ziel[0], (TWirePunkt{4, 2}));
    EXPECT_EQ(Netz(true, 1).Ziel[1], (TWirePunkt{4, 3}));
    EXPECT_TRUE(Netz(true, 1).Ziel[2].IstFrei());
    EXPECT_EQ(Netz(false, 1).Ziel[0], (TWirePunkt{4, 4}));
    EXPECT_EQ(Netz(true, 2).Quelle, (TWirePunkt{4, 2}));
    EXPECT_EQ(Zelle(1, 2).XA, 1);
    EXPECT_EQ(Zelle(4, 3).XE, 1);
    EXPECT_EQ(Zelle(4, 4).YE, 1);
    EXPECT_EQ(Zelle(4, 2).XA, 2);
    EXPECT_EQ(Zelle(8, 2).XE, 2);
    EXPECT_FALSE(ed.Modified); // the caller's, with the routing
}

TEST_F(WireNetzeTest, ConnectingStopsAtAFullNetAndWhenNoNetIsFree)
{
    Setze(1, 0, 'E');
    for (int r = 0; r <= ZieleProWire; ++r) {
        Setze(4 + 2 * (r % 5), r / 5 * 2, 'A');
    }
    for (int r = 0; r < ZieleProWire; ++r) {
        ASSERT_EQ(qvr::Verbinde(ed.QVR, Kreis, {1, 0}, {4 + 2 * (r % 5), r / 5 * 2}), TVerbindung::Ok) << r;
    }
    const TWire voll = Netz(true, 1);
    EXPECT_EQ(qvr::Verbinde(ed.QVR, Kreis, {1, 0}, {4, 8}), TVerbindung::NetzVoll);
    EXPECT_EQ(Zelle(4, 8).XE, 0);
    EXPECT_EQ(std::memcmp(&Netz(true, 1), &voll, sizeof(TWire)), 0);

    // Every analog net in use: a new analog output finds none, a digital one still does.
    for (int w = 2; w <= WiresProKreis; ++w) {
        Netz(true, w).Quelle = {14, 14};
    }
    Setze(1, 4, 'E');
    Setze(1, 6, 'I');
    Setze(4, 12, 'Q');
    EXPECT_EQ(qvr::Verbinde(ed.QVR, Kreis, {1, 4}, {4, 8}), TVerbindung::KeinFreiesNetz);
    EXPECT_EQ(qvr::Verbinde(ed.QVR, Kreis, {1, 6}, {4, 12}), TVerbindung::Ok);
    EXPECT_EQ(TrageVerbindungEin(ed.QVR, Kreis, true, 0, {1, 4}, {4, 8}), TVerbindung::KeinAusgang);
}

} // namespace
