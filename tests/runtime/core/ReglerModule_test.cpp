// Limit values, PID controller and two-point controller, pass by pass.
#include "ModulLauf.h"
#include "Zustaende.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace qvr;
using namespace qvr::rt;

namespace {

// Slot in the data store where each module under test keeps its state between passes; the tests
// read it back with `Zustand<...>(Block)` or preset it with `SetzeZustand`.
constexpr std::int32_t Block = 700;

} // namespace

TEST(NModul, StagesSwitchAtTheirPointsWithHysteresis)
{
    // A stage switches on at its point and off only once x falls below the point minus the
    // hysteresis: stage 1 is on at 10, stays on at 8 (10 - 2) and drops at 7.99.
    TModulLauf n(DoNModul, TNModul{.Punkt1 = 10,
                                   .Punkt2 = 20,
                                   .Punkt3 = 30,
                                   .Punkt4 = 40,
                                   .Hysterese = 2,
                                   .In = 1,
                                   .Out1 = 1,
                                   .Out2 = 2,
                                   .Out3 = 0,
                                   .Out4 = 4,
                                   .Speicher = Block});
    struct TSchritt
    {
        double x;
        std::uint8_t y1, y2, y4;
        std::int32_t bits;
    };
    // The steps run in order on one module, so each expectation depends on the stages left on by
    // the step before.
    const TSchritt schritte[] = {
        {9.9, 0, 0, 0, 0}, {10, 1, 0, 0, 1},   {8, 1, 0, 0, 1},   {7.99, 0, 0, 0, 0}, {9, 0, 0, 0, 0},
        {20, 1, 1, 0, 3},  {17.9, 1, 0, 0, 1}, {40, 1, 1, 1, 11}, // stage 3 has no output: no bit
        {38, 1, 1, 1, 11}, {37.9, 1, 1, 0, 3},
    };
    for (const auto& s : schritte) {
        SCOPED_TRACE(s.x);
        n.Abbild->X[1] = s.x;
        n.Pass();
        EXPECT_EQ(n.Abbild->Y[1], s.y1);
        EXPECT_EQ(n.Abbild->Y[2], s.y2);
        EXPECT_EQ(n.Abbild->Y[4], s.y4);
        // `Out3` is 0, so the unconnected stage 3 must leave element 0 untouched.
        EXPECT_EQ(n.Abbild->Y[0], 0);
        // The stages that are on are kept as bits in the state: stage 1 is bit 1, stage 2 bit 2
        // and stage 4 bit 8, so 1 + 2 + 8 = 11 at x = 40.
        EXPECT_EQ(n.Zustand<TNZustand>(Block).Stufen, s.bits);
    }
}

namespace {

// Soll X1, Ist X2, Reset Y3, Out X3; passes one second apart on the millisecond tick.
TModulLauf<TRModul> Regler(double pBand, double tn, double tv, double verstaerkung)
{
    return TModulLauf(DoRModul, TRModul{.PBand = pBand,
                                        .Nachstellzeit = tn,
                                        .Vorhaltezeit = tv,
                                        .Verstaerkung = verstaerkung,
                                        .Soll = 1,
                                        .Ist = 2,
                                        .Reset = 3,
                                        .Out = 3,
                                        .Speicher = Block});
}

// The setpoint is 20 + e against an actual value of 20, so the error is e. The clock moves on 1000
// ms after the pass, so the next pass sees a step of one second.
double Regle(TModulLauf<TRModul>& r, double e, std::uint8_t reset = 0)
{
    r.Abbild->X[1] = 20.0 + e;
    r.Abbild->X[2] = 20.0;
    r.Abbild->Y[3] = reset;
    r.Pass();
    r.Uhr.MsTick += 1000;
    return r.Abbild->X[3];
}

} // namespace

TEST(RModul, WithoutProportionalBandTheOutputStaysAtTheIntegralOfStart)
{
    auto r = Regler(0.0, 10.0, 5.0, 2.0);
    // The preset integral and past errors must not leak into the output when the band is 0.
    r.SetzeZustand(Block, TRZustand{.I = 50.0, .e1 = 1.0, .e2 = 2.0, .LetzterTick = 0});
    for (const double e : {5.0, -3.0, 12.0, 0.0, 7.5}) {
        EXPECT_EQ(Regle(r, e), 0.0) << e;
    }
}

TEST(RModul, ProportionalIntegralAndDerivativeParts)
{
    auto p = Regler(50.0, 0.0, 0.0, 1.5);
    // Kp is 100 / PBand = 2, so the output is 3 * 2 * 1.5 = 9.
    EXPECT_DOUBLE_EQ(Regle(p, 3.0), 9.0) << "Kp 2, gain 1.5";

    // Kp 1, Tn 10 s: the integral adds e1 / 10 per second. The first pass has no step of its
    // own and takes the loop's sampling time (10 ms).
    auto pi = Regler(100.0, 10.0, 0.0, 1.0);
    EXPECT_DOUBLE_EQ(Regle(pi, 5.0), 5.005);
    // The one-second step adds 5 * 1 / 10 = 0.5 to the integral.
    EXPECT_DOUBLE_EQ(Regle(pi, 5.0), 5.505);
    EXPECT_DOUBLE_EQ(Regle(pi, 5.0), 6.005);
    for (int i = 0; i < 300; ++i) {
        Regle(pi, 5.0);
    }
    // After 303 passes the integral would pass 150, but it is held at 100; the P part of 5 adds on
    // top of it.
    EXPECT_DOUBLE_EQ(Regle(pi, 5.0), 105.0) << "only the integral is limited";
    // The integral works on the previous error: the jump shows in it one pass later.
    EXPECT_DOUBLE_EQ(Regle(pi, -400.0), -400.0 + 100.0);
    EXPECT_DOUBLE_EQ(Regle(pi, -400.0), -400.0 + 60.0);

    // The derivative takes the difference to the error two passes back over one step.
    auto pd = Regler(100.0, 0.0, 2.0, 1.0);
    // With Tv 2 and a step of 1 s, D is 2 * (e - error two passes back). For example, 4 after 0, 0
    // gives 4 + 8 = 12, and 1 after 4, 4 gives 1 + 2 * (1 - 4) = -5.
    const double d[][2] = {{0.0, 0.0}, {4.0, 12.0}, {4.0, 12.0}, {4.0, 4.0}, {1.0, -5.0}};
    for (const auto& [e, erwartet] : d) {
        EXPECT_DOUBLE_EQ(Regle(pd, e), erwartet) << e;
    }
}

TEST(RModul, ResetHeldOnKeepsTheIntegralFromGrowing)
{
    auto r = Regler(100.0, 10.0, 0.0, 1.0);
    Regle(r, 5.0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(Regle(r, 5.0, 1), 5.5) << "the integral restarts from 0 at every pass";
    }
    // Once released, the integral grows from the 0.5 left by the last reset pass: 0.5 + 0.5 = 1.0,
    // so the output is 5 + 1.0.
    EXPECT_DOUBLE_EQ(Regle(r, 5.0), 6.0);
}

TEST(RModul, StepIsTheTrueElapsedTimeAlsoAcrossTheWrapOfTheTick)
{
    struct TFall
    {
        const char* name;
        std::int32_t tick0;
        std::int32_t tick1;
        double integral; // after the second pass, with e = 5, Kp 1, Tn 10 s
    };
    // INT32_MAX - 499 to INT32_MIN + 500 is 1000 ms modulo 2^32. A step of zero or one that goes
    // backwards falls back to the 10 ms sampling time, giving 0.005 + 0.005.
    const TFall faelle[] = {
        {"one second", 0, 1000, 0.505},
        {"one second across the wrap", INT32_MAX - 499, INT32_MIN + 500, 0.505},
        {"no time passed: the sampling time", 4000, 4000, 0.01},
        {"a tick behind the previous one: the sampling time", 4000, 3500, 0.01},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto r = Regler(100.0, 10.0, 0.0, 1.0);
        r.Abbild->X[1] = 25.0;
        r.Abbild->X[2] = 20.0;
        r.Uhr.MsTick = fall.tick0;
        r.Pass();
        r.Uhr.MsTick = fall.tick1;
        r.Pass();
        EXPECT_DOUBLE_EQ(r.Zustand<TRZustand>(Block).I, fall.integral);
        // The last tick is stored even when it lies behind the previous one.
        EXPECT_EQ(r.Zustand<TRZustand>(Block).LetzterTick, fall.tick1);
    }
}

TEST(RModul, AFailedInputDoesNotStickInTheIntegral)
{
    auto r = Regler(100.0, 10.0, 0.0, 1.0);
    Regle(r, 5.0);
    EXPECT_TRUE(std::isnan(Regle(r, std::nan(""))));
    EXPECT_DOUBLE_EQ(Regle(r, 5.0), 5.0 + 0.505) << "the step over the NaN error is not integrated";
    EXPECT_DOUBLE_EQ(Regle(r, 5.0), 5.0 + 1.005);
}

TEST(RModul, UsesItsPinsWithoutGuard)
{
    // With `Ist` at 0 the module reads X[0], which is 0 at first, against the setpoint 4. Kp 1
    // then gives an output of 4, which is written back to X[0].
    TModulLauf r(DoRModul, TRModul{.PBand = 100.0,
                                   .Verstaerkung = 1.0,
                                   .Soll = 1,
                                   .Ist = 0,
                                   .Reset = 0,
                                   .Out = 0,
                                   .Speicher = Block});
    r.Abbild->X[1] = 4.0;
    r.Pass();
    EXPECT_EQ(r.Abbild->X[0], 4.0) << "Ist and Out are element 0";
}

TEST(ZModul, HeatingCoolingInvertedAndReferencedThresholds)
{
    struct TFall
    {
        const char* name;
        double ein;
        double aus;
        std::uint8_t invers;
        std::vector<std::pair<double, std::uint8_t>> folge; // x, output
    };
    // Heating (on-point below off-point) switches on at x <= on-point and off at x > off-point.
    // Cooling switches on at x >= on-point and off at x < off-point. `Invers` flips the output.
    // The last case holds the heating values 20 and 22 in H[5] and F[10].
    const TFall faelle[] = {
        {"heating", 20, 22, 0, {{21, 0}, {20, 1}, {21.5, 1}, {22, 1}, {22.1, 0}, {21, 0}, {19, 1}}},
        {"cooling", 26, 24, 0, {{25, 0}, {26, 1}, {24, 1}, {23.9, 0}, {25.9, 0}, {27, 1}}},
        {"heating inverted", 20, 22, 1, {{21, 1}, {20, 0}, {22, 0}, {22.1, 1}}},
        {"on from H 5, off from F 10", 32605, 32510, 0, {{21, 0}, {20, 1}, {22, 1}, {22.5, 0}}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TModulLauf z(DoZModul, TZModul{.Invers = fall.invers,
                                       .Einschaltpunkt = fall.ein,
                                       .Ausschaltpunkt = fall.aus,
                                       .In = 1,
                                       .Out = 1,
                                       .Speicher = Block});
        z.Abbild->H[5] = 20.0;
        z.Abbild->F[10] = 22.0;
        for (const auto& [x, y] : fall.folge) {
            SCOPED_TRACE(x);
            z.Abbild->X[1] = x;
            z.Pass();
            EXPECT_EQ(z.Abbild->Y[1], y);
        }
    }
}

// References are read again at every pass.
TEST(ZModul, ReferenceFollowsTheSignalAndAReferenceBeyondTheArrayDoesNothing)
{
    TModulLauf z(DoZModul, TZModul{.Invers = 0,
                                   .Einschaltpunkt = 32605,
                                   .Ausschaltpunkt = 32606,
                                   .In = 1,
                                   .Out = 1,
                                   .Speicher = Block});
    z.Abbild->H[5] = 20.0;
    z.Abbild->H[6] = 22.0;
    z.Abbild->X[1] = 21.0;
    z.Pass();
    EXPECT_EQ(z.Abbild->Y[1], 0);
    // Raising the referenced on-point to 21.5 puts x = 21 at or below it, so the output turns on
    // without x changing.
    z.Abbild->H[5] = 21.5;
    z.Pass();
    EXPECT_EQ(z.Abbild->Y[1], 1);

    TModulLauf fern(DoZModul, TZModul{.Invers = 1,
                                      .Einschaltpunkt = 32900,
                                      .Ausschaltpunkt = 22,
                                      .In = 1,
                                      .Out = 1,
                                      .Speicher = Block});
    // With a reference past the end of the array the pass writes nothing, so the 9 preset here
    // must survive.
    fern.Abbild->Y[1] = 9;
    fern.Pass();
    EXPECT_EQ(fern.Abbild->Y[1], 9);
}
