// Averaging, pulse and timer modules on a stepped second counter.
#include "ModulLauf.h"
#include "Zustaende.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace qvr;
using namespace qvr::rt;

namespace {

// Offset into Datenspeicher where each module under test keeps its state, set through Speicher.
constexpr std::int32_t Block = 500;
// Written into an output beforehand so a pass that leaves it alone can be seen.
constexpr double Unberuehrt = -12345.0;

TDModul Mittelung(std::int32_t funktion, std::int32_t anzahl, std::uint32_t abtastzeit)
{
    // Input pin 1 reads X[1] and output pin 2 writes X[2].
    return TDModul{.Funktion = funktion,
                   .Anzahl = anzahl,
                   .In = 1,
                   .Out = 2,
                   .Abtastzeit = abtastzeit,
                   .Speicher = Block};
}

// A pass at second t with X[1] = x; returns X[2].
double Probe(TModulLauf<TDModul>& d, std::uint32_t t, double x)
{
    d.Abbild->X[1] = x;
    d.PassBei(t);
    // Returns what the pass left in X[2], which may be a value from an earlier pass.
    return d.Abbild->X[2];
}

} // namespace

TEST(DModul, SamplesAtItsIntervalNewestFirstAndTheOldestDropsOut)
{
    struct TSchritt
    {
        std::uint32_t t;
        double x;
        double minimum, maximum, mittel;
    };
    // Three samples every 10 s; the first pass fills all of them with the input.
    const TSchritt schritte[] = {
        {100, 5.0, 5.0, 5.0, 5.0},        {105, 9.0, 5.0, 5.0, 5.0}, // between samples the input is not taken
        {110, 8.0, 5.0, 8.0, 6.0},        {120, 2.0, 2.0, 8.0, 5.0},
        {130, 4.0, 2.0, 8.0, 14.0 / 3.0}, // the first sample 5 has dropped out
        {140, 4.0, 2.0, 4.0, 10.0 / 3.0},
    };
    for (const std::int32_t funktion : {0, 1, 2}) {
        SCOPED_TRACE(funktion);
        // Each function starts on a fresh run, so no samples carry over between them.
        TModulLauf d(DoDModul, Mittelung(funktion, 3, 10));
        for (const auto& s : schritte) {
            SCOPED_TRACE(s.t);
            const double erwartet = funktion == 0 ? s.minimum : funktion == 1 ? s.maximum : s.mittel;
            EXPECT_DOUBLE_EQ(Probe(d, s.t, s.x), erwartet);
        }
    }
}

TEST(DModul, SampleCountIsClampedToOneToFifty)
{
    struct TFall
    {
        std::int32_t anzahl;
        int n;
    };
    // A count below 1 becomes 1 and one above 50 becomes 50.
    const TFall faelle[] = {{0, 1}, {-3, 1}, {1, 1}, {50, 50}, {51, 50}, {1000, 50}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.anzahl);
        TModulLauf d(DoDModul, Mittelung(2, fall.anzahl, 10));
        // 77 must still be there after the passes, so even the largest clamped count writes
        // nothing at that unit.
        d.Abbild->Datenspeicher[Block + 104] = 77; // the unit behind the block
        // The first pass fills every sample with 0.
        Probe(d, 0, 0.0);
        // One new sample of 60 among n - 1 zeros.
        EXPECT_DOUBLE_EQ(Probe(d, 10, 60.0), 60.0 / fall.n);
        EXPECT_EQ(d.Abbild->Datenspeicher[Block + 104], 77);
    }
}

TEST(DModul, ChangeOfTheMeanIsZeroWithoutANewSample)
{
    TModulLauf d(DoDModul, Mittelung(3, 2, 10));
    // Two samples every 10 s; the first pass fills both with 4, so the mean is 4.
    const std::pair<std::uint32_t, double> passes[] = {{0, 4.0},   {1, 10.0},  {10, 10.0}, {11, 10.0},
                                                       {15, 10.0}, {20, 10.0}, {21, 10.0}};
    // At 10 the samples are 10, 4 (mean 7, change 3); at 20 they are 10, 10 (mean 10, change 3);
    // every other pass gives 0.
    const double erwartet[] = {0.0, 0.0, 3.0, 0.0, 0.0, 3.0, 0.0};
    for (std::size_t i = 0; i < std::size(passes); ++i) {
        SCOPED_TRACE(passes[i].first);
        EXPECT_DOUBLE_EQ(Probe(d, passes[i].first, passes[i].second), erwartet[i]);
    }
    // Reads the state at Block after the last pass.
    EXPECT_DOUBLE_EQ(d.Zustand<TDZustand>(Block).d[0], 10.0);
}

TEST(DModul, OtherFunctionCodesWriteNoOutputAfterTheFirstPass)
{
    TModulLauf d(DoDModul, Mittelung(4, 2, 10));
    // Funktion 4 is none of 0 to 3, yet the first pass still writes.
    EXPECT_EQ(Probe(d, 0, 3.0), 3.0) << "the first pass passes its input through";
    d.Abbild->X[2] = Unberuehrt;
    EXPECT_EQ(Probe(d, 10, 8.0), Unberuehrt);
}

TEST(DModul, WithoutBothPinsNothingHappensStateIncluded)
{
    // Pin 0 means unconnected, on the input or on the output side.
    for (const auto& [in, out] : {std::pair{0, 2}, std::pair{1, 0}}) {
        TModulLauf d(
            DoDModul,
            TDModul{.Funktion = 2, .Anzahl = 2, .In = in, .Out = out, .Abtastzeit = 1, .Speicher = Block});
        d.Abbild->X[1] = 5.0;
        d.Abbild->X[2] = Unberuehrt;
        d.Abbild->Datenspeicher[Block] = 99;
        d.PassBei(3);
        EXPECT_EQ(d.Abbild->X[2], Unberuehrt);
        // X[0] stays 0, so nothing was written to the unconnected output.
        EXPECT_EQ(d.Abbild->X[0], 0.0);
        // State untouched: the first pass did not fill samples either.
        EXPECT_EQ(d.Abbild->Datenspeicher[Block], 99);
    }
}

TEST(DModul, SampleTimeTestHasANarrowWindowAhead)
{
    struct TFall
    {
        const char* name;
        std::uint32_t start;
        std::uint32_t abtastzeit;
        std::uint32_t spaeter; // seconds after the first pass
        bool neueProbe;
    };
    const TFall faelle[] = {
        {"an end 2^27 - 1 ahead is waited for", 1000, 134217728, 1, false},
        {"an end further ahead counts as passed", 1000, 134217729, 1, true},
        {"across the wrap: not yet", 0xFFFFFFF0u, 20, 10, false},
        {"across the wrap: reached", 0xFFFFFFF0u, 20, 20, true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TModulLauf d(DoDModul, Mittelung(1, 2, fall.abtastzeit));
        Probe(d, fall.start, 1.0);
        // Funktion 1 keeps the maximum, so a new sample 9 shows as 9 and none leaves 1.
        EXPECT_EQ(Probe(d, fall.start + fall.spaeter, 9.0), fall.neueProbe ? 9.0 : 1.0);
    }
}

namespace {

// The output of a module after passes at the given seconds with the given inputs.
struct TTakt
{
    std::uint32_t t;
    bool eingang;
    // The expected value of Y[out] after the pass.
    std::uint8_t ausgang;
};

template <class TRecord>
void Folge(TModulLauf<TRecord>& lauf, std::int32_t in, std::int32_t out, const std::vector<TTakt>& takte)
{
    for (const auto& takt : takte) {
        SCOPED_TRACE(testing::Message() << "t = " << takt.t);
        lauf.Abbild->Y[in] = takt.eingang ? 1 : 0;
        lauf.PassBei(takt.t);
        EXPECT_EQ(lauf.Abbild->Y[out], takt.ausgang);
    }
}

} // namespace

TEST(PModul, PulseLastsItsDurationWhateverTheCounterShows)
{
    // The last start lets the pulse run across the wrap of the second counter.
    for (const std::uint32_t start : {0u, 1000u, 0xFFFFFFFDu}) {
        SCOPED_TRACE(start);
        TModulLauf p(DoPModul, TPModul{.Invers = 0, .Dauer = 5, .In = 1, .Out = 2, .Speicher = Block});
        // The pulse starts at start + 1 and is off again at start + 6, 5 seconds later.
        Folge(p, 1, 2,
              {{start, false, 0},
               {start + 1, true, 1},
               {start + 5, true, 1},
               {start + 6, true, 0}, // 5 seconds after it started
               {start + 9, true, 0}, // held on: no second pulse
               {start + 10, false, 0},
               {start + 11, true, 1}, // the input dropped: a new pulse
               {start + 12, false, 1}});
    }
}

TEST(PModul, InvertedAndFirstPass)
{
    TModulLauf p(DoPModul, TPModul{.Invers = 1, .Dauer = 2, .In = 1, .Out = 2, .Speicher = Block});
    // A preset phase, to show that the first pass sets it aside.
    p.SetzeZustand(Block, TPZustand{.Phase = 2, .Ende = 0});
    // The first pass makes it idle, so an input already on starts a pulse.
    Folge(p, 1, 2, {{10, true, 0}, {11, true, 0}, {12, true, 1}, {13, false, 1}});
}

TEST(PModul, WithInputAndOutputOnOneWireTheInputIsReadAgainAfterThePulse)
{
    // The pulse's end writes the wire, and the test whether the input dropped sees that value.
    struct TFall
    {
        const char* was;
        std::uint8_t invers;
        std::vector<int> phasen; // after the passes at seconds 10, 11, 12, 13, 14
        std::vector<int> draht;
    };
    const TFall faelle[] = {
        // The pulse's end switches the wire off: the input dropped, the module is idle at once.
        {"plain", 0, {3, 3, 0, 0, 0}, {1, 1, 0, 0, 0}},
        // Inverted, the end switches the wire on: the input did not drop, it waits, steadily.
        {"inverted", 1, {3, 3, 2, 2, 2}, {0, 0, 1, 1, 1}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        TModulLauf p(DoPModul,
                     TPModul{.Invers = fall.invers, .Dauer = 2, .In = 1, .Out = 1, .Speicher = Block});
        // Set once; after that only the module writes the wire.
        p.Abbild->Y[1] = 1; // the input comes on
        std::vector<int> phasen;
        std::vector<int> draht;
        for (std::uint32_t t = 10; t <= 14; ++t) {
            p.PassBei(t);
            phasen.push_back(p.Zustand<TPZustand>(Block).Phase);
            draht.push_back(p.Abbild->Y[1]);
        }
        EXPECT_EQ(phasen, fall.phasen);
        EXPECT_EQ(draht, fall.draht);
    }
}

TEST(PModul, WithoutItsPinsOnlyTheFirstPassStepRuns)
{
    // Out is 0: the output pin is unconnected.
    TModulLauf p(DoPModul, TPModul{.Invers = 1, .Dauer = 2, .In = 1, .Out = 0, .Speicher = Block});
    p.SetzeZustand(Block, TPZustand{.Phase = 3, .Ende = 5});
    p.Abbild->Y[1] = 1;
    p.PassBei(10);
    // The first pass resets the preset phase 3 to idle.
    EXPECT_EQ(p.Zustand<TPZustand>(Block).Phase, 0);
    // Nothing is written to element 0.
    EXPECT_EQ(p.Abbild->Y[0], 0);
    p.PassBei(11);
    // Later passes do nothing, even with the input on.
    EXPECT_EQ(p.Zustand<TPZustand>(Block).Phase, 0);
}

namespace {

TModulLauf<TTModul> Zeitglied(std::int32_t funktion, std::int32_t p1, std::int32_t p2,
                              std::uint8_t invers = 0)
{
    // Input pin 1 on Y[1], output pin 2 on Y[2], state at Block.
    return TModulLauf(DoTModul, TTModul{.Funktion = funktion,
                                        .Invers = invers,
                                        .Parameter1 = p1,
                                        .Parameter2 = p2,
                                        .In = 1,
                                        .Out = 2,
                                        .Speicher = Block});
}

} // namespace

TEST(TModul, FlasherIsOnForParameter1AndOffForParameter2WhileTheInputIsOn)
{
    // Parameter1 = 2 seconds on, Parameter2 = 3 seconds off.
    auto t = Zeitglied(0, 2, 3);
    // Dropping the input at 9 clears the output, and switching it on at 10 starts with an on phase
    // again.
    Folge(t, 1, 2,
          {{0, false, 0},
           {1, true, 1},
           {2, true, 1},
           {3, true, 0},
           {4, true, 0},
           {5, true, 0},
           {6, true, 1},
           {7, true, 1},
           {8, true, 0},
           {9, false, 0},
           {10, true, 1}});
}

TEST(TModul, OnDelayFollowsTheInputUpAfterParameter1AndDownAtOnce)
{
    auto t = Zeitglied(1, 3, 0);
    Folge(t, 1, 2,
          {{0, false, 0},
           {1, true, 0},
           {3, true, 0},
           {4, true, 1},
           {9, true, 1},
           {10, false, 0},
           {11, true, 0},
           {13, false, 0},
           {14, true, 0},
           {17, true, 1}});
}

TEST(TModul, OffDelayFollowsTheInputUpAtOnceAndDownAfterParameter1)
{
    auto t = Zeitglied(2, 3, 0);
    Folge(t, 1, 2,
          {{0, false, 0},
           {1, true, 1},
           {5, true, 1},
           {6, false, 1},
           {7, false, 1},
           {8, false, 0},
           {9, true, 1},
           {10, false, 1},
           {12, true, 1},
           {15, false, 0}});
}

TEST(TModul, InvertedOutputAndUnknownFunctionsKeepTheirFlags)
{
    // Inverted off-delay: 1 while the input has been off, 0 at once when it comes on.
    auto t = Zeitglied(2, 3, 0, 1);
    Folge(t, 1, 2, {{0, false, 1}, {1, true, 0}});

    auto fremd = Zeitglied(7, 3, 0);
    // Function 7 is none of 0 to 2; the preset AusgangAn flag is what it shows.
    fremd.SetzeZustand(Block, TTZustand{.Flags = TTZustand::AusgangAn, .Ende = 0});
    // Cleared so the passes run as later passes on the preset state.
    fremd.FirstRun = false;
    // The output follows the flag, not the input.
    Folge(fremd, 1, 2, {{0, false, 1}, {5, true, 1}});
}

TEST(TModul, OutputIsWrittenWithoutAGuard)
{
    TModulLauf t(DoTModul,
                 TTModul{.Funktion = 2, .Invers = 1, .Parameter1 = 3, .In = 1, .Out = 0, .Speicher = Block});
    t.PassBei(0);
    // Inverted off-delay with the input never on writes 1 there.
    EXPECT_EQ(t.Abbild->Y[0], 1) << "an unconnected output is element 0";
}
