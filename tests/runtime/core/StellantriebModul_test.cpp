// The damper actuator and counter module J on a stepped second counter.
#include "ModulLauf.h"
#include "Zustaende.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace qvr;
using namespace qvr::rt;

namespace {

constexpr std::int32_t Block = 300;
constexpr double Unberuehrt = -12345.0;

// Wires: Soll X1, Ist X2, Out X3; EinPlus Y1, EinMinus Y2, Reset Y3; AusPlus Y4, AusMinus Y5.
TJModul Antrieb(std::int32_t funktion, std::uint32_t laufzeit, double maxDiff, double abtastzeit)
{
    return TJModul{.Funktion = funktion,
                   .Laufzeit = laufzeit,
                   .MaxDiff = maxDiff,
                   .Abtastzeit = abtastzeit,
                   .Soll = 1,
                   .Ist = 2,
                   .EinPlus = 1,
                   .EinMinus = 2,
                   .Reset = 3,
                   .AusPlus = 4,
                   .AusMinus = 5,
                   .Out = 3,
                   .Speicher = Block};
}

struct TAntriebsSchritt
{
    std::uint32_t t;
    double soll;
    double ist;
    bool auf; // AusPlus
    bool zu;  // AusMinus
    double prozent;
    std::uint8_t einPlus = 0;
    std::uint8_t einMinus = 0;
    std::uint8_t reset = 0;
};

void Fahre(TModulLauf<TJModul>& j, const std::vector<TAntriebsSchritt>& schritte)
{
    for (const auto& s : schritte) {
        SCOPED_TRACE(testing::Message() << "t = " << s.t);
        TProzessabbild& pa = *j.Abbild;
        pa.X[1] = s.soll;
        pa.X[2] = s.ist;
        pa.Y[1] = s.einPlus;
        pa.Y[2] = s.einMinus;
        pa.Y[3] = s.reset;
        j.PassBei(s.t);
        EXPECT_EQ(pa.Y[4], s.auf ? 1 : 0);
        EXPECT_EQ(pa.Y[5], s.zu ? 1 : 0);
        EXPECT_EQ(pa.X[3], s.prozent);
    }
}

} // namespace

TEST(JModul, ThreePointDriveClosesAfterStartThenCompares)
{
    TModulLauf j(DoJModul, Antrieb(0, 10, 1.0, 2.0));
    Fahre(j, {
                 {0, 20, 18, false, true, 0}, // closes for the run time after start
                 {9, 20, 18, false, true, 0},
                 {10, 20, 18, false, true, 0}, // run time over: idle from the next pass
                 {11, 20, 18, true, false, 0}, // more than MaxDiff below the setpoint: open
                 {12, 20, 19.5, false, false, 0},
                 {13, 20, 22, false, false, 0}, // not more than Abtastzeit above it
                 {14, 20, 22.5, false, true, 0},
                 {15, 20, 22.5, true, false, 0, 1},     // EinPlus
                 {16, 20, 18, false, true, 0, 1, 1},    // EinMinus wins over EinPlus
                 {17, 20, 18, false, true, 0, 0, 0, 1}, // reset: closes for the run time again
                 {26, 20, 18, false, true, 0},
                 {27, 20, 18, false, true, 0},
                 {28, 20, 18, true, false, 0},
             });
}

TEST(JModul, PositionModelStepsInProportionToTheDifference)
{
    // 100 s of travel; a difference of MaxDiff asks for a full step of Abtastzeit seconds.
    TModulLauf j(DoJModul, Antrieb(1, 100, 2.0, 10.0));
    Fahre(j, {
                 {0, 50, 48, false, true, 0}, // closed for the full run time at start
                 {99, 50, 48, false, true, 0},
                 {100, 50, 48, false, true, 0},  // closed: pause
                 {101, 50, 48, false, false, 0}, // pausing for Abtastzeit
                 {111, 50, 48, false, false, 0}, // paused: plan at the next pass
                 {112, 50, 48, true, false, 10}, // a full step of 10 s, position 10
                 {121, 50, 48, true, false, 10},
                 {122, 50, 48, true, false, 10}, // the difference still needs a full step: plan at once
                 {123, 50, 48, true, false, 20},
                 {133, 50, 49.5, true, false, 20}, // the rest needs less than a full step: pause
                 {134, 50, 49.5, false, false, 20},
                 {144, 50, 49.5, false, false, 20},
                 {145, 50, 49.5, true, false, 22}, // a step of Trunc(0.5 / 2 * 10) = 2 s
                 {147, 50, 49.5, true, false, 22},
                 {148, 50, 49.5, false, false, 22},
                 {158, 50, 52, false, false, 22},
                 {159, 50, 52, false, true, 12}, // above the setpoint: close a full step
             });
}

TEST(JModul, PositionModelRestsWithoutDifferenceOrWithoutMaxDiff)
{
    for (const double maxDiff : {2.0, 0.0}) {
        SCOPED_TRACE(maxDiff);
        TModulLauf j(DoJModul, Antrieb(1, 20, maxDiff, 5.0));
        const double ist = maxDiff > 0.0 ? 30.0 : 0.0; // without MaxDiff even a large difference
        for (std::uint32_t t = 0; t <= 200; ++t) {
            j.Abbild->X[1] = 30.0;
            j.Abbild->X[2] = ist;
            j.PassBei(t);
            if (t > 20) {
                ASSERT_EQ(j.Abbild->Y[4], 0) << t;
                ASSERT_EQ(j.Abbild->Y[5], 0) << t;
            }
        }
        EXPECT_EQ(j.Zustand<TJZustand>(Block).Wert, 0.0);
        EXPECT_EQ(j.Abbild->X[3], 0.0);
    }
}

TEST(JModul, PositionModelInputsRestartTheFullRun)
{
    TModulLauf j(DoJModul, Antrieb(1, 40, 2.0, 10.0));
    Fahre(j, {
                 {0, 50, 50, false, true, 0},
                 {5, 50, 50, true, false, 100, 1},  // EinPlus: fully open
                 {44, 50, 50, true, false, 100, 1}, // held on: the run restarts at every pass
                 {45, 50, 50, true, false, 100},
                 {46, 50, 50, true, false, 100},
                 {50, 50, 50, false, true, 0, 0, 0, 1}, // reset: fully closed
                 {89, 50, 50, false, true, 0},
                 {90, 50, 50, false, true, 0},
                 {91, 50, 50, false, false, 0},
             });
}

TEST(JModul, ActuatorWithoutRunTimeNeverDividesByIt)
{
    for (const std::int32_t funktion : {0, 1}) {
        SCOPED_TRACE(funktion);
        TModulLauf j(DoJModul, Antrieb(funktion, 0, 1.0, 1.0));
        for (std::uint32_t t = 0; t < 10; ++t) {
            j.Abbild->X[1] = 40.0;
            j.Abbild->Y[1] = t % 3 == 0 ? 1 : 0; // EinPlus now and then
            j.PassBei(t);
            ASSERT_EQ(j.Abbild->X[3], 0.0) << t;
        }
    }
}

namespace {

struct TZaehlSchritt
{
    std::uint8_t auf; // EinPlus
    std::uint8_t ab;  // EinMinus
    double ausgang;
    std::uint8_t ausPlus;
    std::uint8_t ausMinus;
    std::uint8_t reset = 0;
};

void Zaehle(TModulLauf<TJModul>& j, const std::vector<TZaehlSchritt>& schritte)
{
    std::uint32_t t = 0;
    for (const auto& s : schritte) {
        SCOPED_TRACE(testing::Message() << "pass " << t);
        j.Abbild->Y[1] = s.auf;
        j.Abbild->Y[2] = s.ab;
        j.Abbild->Y[3] = s.reset;
        j.PassBei(t++);
        EXPECT_EQ(j.Abbild->X[3], s.ausgang);
        EXPECT_EQ(j.Abbild->Y[4], s.ausPlus);
        EXPECT_EQ(j.Abbild->Y[5], s.ausMinus);
    }
}

} // namespace

TEST(JModul, CounterCountsRisingEdgesAgainstLaufzeit)
{
    TModulLauf j(DoJModul, Antrieb(2, 2, 0, 0));
    Zaehle(j, {
                  {0, 1, 0, 0, 1}, // down at 0 stays 0
                  {1, 1, 1, 0, 1}, // up counts
                  {1, 1, 1, 0, 1}, // held on: once
                  {0, 0, 1, 0, 1},
                  {1, 0, 2, 0, 0},
                  {0, 0, 2, 0, 0},
                  {1, 0, 3, 1, 0},
                  {1, 1, 2, 0, 0},    // down edge
                  {0, 0, 0, 0, 1, 1}, // reset
                  {1, 0, 1, 0, 1, 1}, // a reset clears the edge flags too: the new edge counts
                  {1, 0, 1, 0, 1},
              });
}

TEST(JModul, CounterWithLimitCapsOnlyItsOutput)
{
    TModulLauf j(DoJModul, Antrieb(4, 5, 0, 0));
    std::vector<TZaehlSchritt> schritte{{0, 0, 0, 0, 1}};
    for (int n = 1; n <= 7; ++n) {
        const double ausgang = n < 5 ? n : 5;
        schritte.push_back({1, 0, ausgang, n >= 5 ? std::uint8_t{1} : std::uint8_t{0}, 0});
        schritte.push_back({0, 0, ausgang, n >= 5 ? std::uint8_t{1} : std::uint8_t{0}, 0});
    }
    Zaehle(j, schritte);
    EXPECT_EQ(j.Zustand<TJZustand>(Block).Wert, 7.0) << "the count goes on";
    // Down from 7: the output stays capped until the count falls below the limit.
    Zaehle(j, {{0, 1, 5, 1, 0}, {0, 0, 5, 1, 0}, {0, 1, 5, 1, 0}, {0, 0, 5, 1, 0}, {0, 1, 4, 0, 0}});
}

TEST(JModul, CountersAgainstWires)
{
    struct TFall
    {
        const char* name;
        std::int32_t funktion;
        std::int32_t soll, ist;
        double grenzeOben, grenzeUnten;
        double zaehlstand;
        double ausgang;
        std::uint8_t ausPlus, ausMinus;
    };
    const TFall faelle[] = {
        {"3 above", 3, 1, 2, 4.0, 2.0, 5, 5, 1, 0},
        {"3 between", 3, 1, 2, 4.0, 2.0, 3, 3, 0, 0},
        {"3 below", 3, 1, 2, 4.0, 2.0, 1, 1, 0, 1},
        {"3 at the limits", 3, 1, 2, 4.0, 4.0, 4, 4, 0, 0},
        {"5 capped above", 5, 1, 2, 4.7, 2.0, 6, 4, 1, 0},
        {"5 between", 5, 1, 2, 4.7, 2.0, 3, 3, 0, 0},
        {"5 capped below", 5, 1, 2, 4.7, 2.0, 1, 2, 0, 1},
        {"5 the second test sees the first cap", 5, 1, 2, 4.0, 4.5, 6, 4, 1, 1},
        {"5 a negative setpoint", 5, 1, 0, -2.5, 0.0, 3, -2, 1, 9},
        {"3 without Soll and Ist writes neither", 3, 0, 0, 4.0, 2.0, 5, 5, 9, 9},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto record = Antrieb(fall.funktion, 0, 0, 0);
        record.Soll = fall.soll;
        record.Ist = fall.ist;
        record.EinPlus = 0;
        record.EinMinus = 0;
        TModulLauf j(DoJModul, record);
        j.FirstRun = false;
        j.SetzeZustand(Block, TJZustand{.Phase = 0, .Ende = 0, .Wert = fall.zaehlstand});
        j.Abbild->X[1] = fall.grenzeOben;
        j.Abbild->X[2] = fall.grenzeUnten;
        j.Abbild->Y[4] = 9;
        j.Abbild->Y[5] = 9;
        j.Pass();
        EXPECT_EQ(j.Abbild->X[3], fall.ausgang);
        EXPECT_EQ(j.Abbild->Y[4], fall.ausPlus);
        EXPECT_EQ(j.Abbild->Y[5], fall.ausMinus);
    }
}

TEST(JModul, CounterStopsAtItsLargestValueAndReadsAnyStoredCount)
{
    struct TFall
    {
        double gespeichert;
        double danach;
    };
    constexpr double Groesster = std::numeric_limits<std::uint32_t>::max();
    const TFall faelle[] = {
        {Groesster, Groesster}, {Groesster + 10, Groesster}, {-4.0, 1.0}, {std::nan(""), 1.0}, {7.9, 8.0}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.gespeichert);
        auto record = Antrieb(2, 0, 0, 0);
        record.EinMinus = 0;
        TModulLauf j(DoJModul, record);
        j.FirstRun = false;
        j.SetzeZustand(Block, TJZustand{.Phase = 0, .Ende = 0, .Wert = fall.gespeichert});
        j.Abbild->Y[1] = 1;
        j.Pass();
        EXPECT_EQ(j.Abbild->X[3], fall.danach);
    }
}

TEST(JModul, CounterWritesOnlyConnectedOutputsAndUnknownFunctionsNothing)
{
    auto record = Antrieb(2, 0, 0, 0);
    record.AusPlus = 0;
    record.AusMinus = 0;
    record.Out = 0;
    TModulLauf j(DoJModul, record);
    j.Abbild->Y[1] = 1;
    j.Abbild->X[0] = Unberuehrt;
    j.Pass();
    EXPECT_EQ(j.Abbild->Y[0], 0);
    EXPECT_EQ(j.Abbild->X[0], Unberuehrt);
    EXPECT_EQ(j.Zustand<TJZustand>(Block).Wert, 1.0);

    for (const std::int32_t funktion : {-1, 6}) {
        TModulLauf fremd(DoJModul, Antrieb(funktion, 10, 1, 1));
        fremd.Abbild->Datenspeicher[Block] = 42;
        fremd.Abbild->X[3] = Unberuehrt;
        fremd.Pass();
        EXPECT_EQ(fremd.Abbild->Datenspeicher[Block], 42);
        EXPECT_EQ(fremd.Abbild->X[3], Unberuehrt);
        EXPECT_EQ(fremd.Abbild->Y[5], 0);
    }
}
