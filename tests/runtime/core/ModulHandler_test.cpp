// The stateless module handlers on a process image in memory: set the inputs, run the
// handler once, look at the outputs.
#include "Module.h"
#include "execute.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

// The records are built with designated initializers; their reserved bytes stay zero.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace qvr;
using namespace qvr::rt;

namespace {

// The value the handlers are expected to write where a division would be by zero, as the quotient,
// cascade and curve cases below show; it is compared as it stands and is not scaled.
constexpr double DivNull = 999999999.9;
// Laufe fills every X wire with it before each case, so a case that expects it proves that the
// handler left that output alone.
constexpr double Unberuehrt = -12345.0; // a value no handler computes in these cases

// One table case: vorher prepares the fresh image, rufe runs the handler once, and pruefe checks
// the image afterwards; firstRun is false unless a case sets it.
struct TFall
{
    const char* name;
    std::function<void(TProzessabbild&)> vorher;
    std::function<void(TModulUmgebung&)> rufe;
    std::function<void(const TProzessabbild&)> pruefe;
    bool firstRun = false;
};

// Wraps a handler and its record into a call that takes only the module environment, so that table
// rows can hold different record types.
template <class TRecord>
std::function<void(TModulUmgebung&)> Rufe(TModulHandler handler, const TRecord& record)
{
    // The record is captured by value, so the returned function stays valid after the temporary
    // record in a table initializer is gone.
    return [handler, record](TModulUmgebung& u) {
        // Each call copies the record into its own buffer of exactly sizeof(record) bytes; the
        // handler gets only a byte pointer, and the buffer lives only for that call.
        std::vector<std::uint8_t> payload(sizeof(record));
        std::memcpy(payload.data(), &record, sizeof(record));
        handler(u, payload.data());
    };
}

// The cases run one after another, each on a separate image, so no case sees what an earlier case
// wrote.
void Laufe(const std::vector<TFall>& faelle)
{
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto pa = std::make_unique<TProzessabbild>();
        // Only X is preset; digital arrays such as Y are marked by the cases themselves, by
        // presetting a byte like 7.
        for (double& x : pa->X) {
            x = Unberuehrt;
        }
        // vorher is optional here and runs after the preset, so it can overwrite a preset X wire.
        if (fall.vorher) {
            fall.vorher(*pa);
        }
        TUhrWerte uhr;
        TModulUmgebung u{*pa, fall.firstRun, uhr, 10};
        // The handler runs exactly once per case before the check; nothing else touches the image
        // in between.
        fall.rufe(u);
        fall.pruefe(*pa);
    }
}

} // namespace

TEST(ModulHandler, SignalModules)
{
    Laufe({
        {"A passes its input through A to its output", [](auto& pa) { pa.X[3] = 2.0; },
         Rufe(DoAModul, TAModul{.Nummer = 5, .Skalierung = 10.0, .Offset = 1.0, .In = 3, .Out = 4}),
         [](const auto& pa) {
             // X 3 = 2 is scaled and offset: 2 × 10 + 1 = 21. The result lands both in A 5 and on
             // wire 4.
             EXPECT_EQ(pa.A[5], 21.0);
             EXPECT_EQ(pa.X[4], 21.0);
         }},
        {"A with only its output copies A as others left it", [](auto& pa) { pa.A[5] = 7.5; },
         Rufe(DoAModul, TAModul{.Nummer = 5, .Skalierung = 10.0, .Offset = 1.0, .In = 0, .Out = 4}),
         [](const auto& pa) {
             // In = 0 leaves A 5 unrecomputed, so the 7.5 preset by vorher reaches X 4 without
             // scaling or offset.
             EXPECT_EQ(pa.A[5], 7.5);
             EXPECT_EQ(pa.X[4], 7.5);
         }},
        {"A with a number outside 0..256 writes nothing", [](auto& pa) { pa.X[3] = 2.0; },
         Rufe(DoAModul, TAModul{.Nummer = 257, .Skalierung = 1.0, .Offset = 0.0, .In = 3, .Out = 4}),
         [](const auto& pa) { EXPECT_EQ(pa.X[4], Unberuehrt); }},
        {"E scales its input onto its output", [](auto& pa) { pa.E[2] = 3.0; },
         Rufe(DoEModul, TEModul{.Nummer = 2, .Skalierung = 2.0, .Offset = 0.5, .Out = 9}),
         [](const auto& pa) { EXPECT_EQ(pa.X[9], 6.5); }},
        {"E with an output pin beyond the wires writes nothing", [](auto& pa) { pa.E[2] = 3.0; },
         Rufe(DoEModul, TEModul{.Nummer = 2, .Skalierung = 2.0, .Offset = 0.5, .Out = 20001}),
         [](const auto& pa) { EXPECT_EQ(pa.X[20000], Unberuehrt); }},
        {"F writes its constant on the first pass", [](auto& pa) { pa.F[7] = 1.0; },
         Rufe(DoFModul, TFModul{.Nummer = 7, .Wert = 42.0, .Out = 1}),
         [](const auto& pa) {
             // Only on the first pass is the constant 42 written, overwriting the preset 1.0 in F
             // 7.
             EXPECT_EQ(pa.F[7], 42.0);
             EXPECT_EQ(pa.X[1], 42.0);
         },
         true},
        {"F afterwards passes on what others wrote into F", [](auto& pa) { pa.F[7] = 99.0; },
         Rufe(DoFModul, TFModul{.Nummer = 7, .Wert = 42.0, .Out = 1}),
         [](const auto& pa) {
             // With firstRun false, F 7 keeps the 99 written before the call, and that value goes
             // out on X 1.
             EXPECT_EQ(pa.F[7], 99.0);
             EXPECT_EQ(pa.X[1], 99.0);
         }},
        {"H passes its input through H", [](auto& pa) { pa.X[3] = -4.25; },
         Rufe(DoHModul, THModul{.Nummer = 7, .In = 3, .Out = 4}),
         [](const auto& pa) {
             // H copies its input without scaling, and the negative value passes through
             // unchanged.
             EXPECT_EQ(pa.H[7], -4.25);
             EXPECT_EQ(pa.X[4], -4.25);
         }},
        {"H with a negative number writes nothing", [](auto& pa) { pa.X[3] = -4.25; },
         Rufe(DoHModul, THModul{.Nummer = -1, .In = 3, .Out = 4}),
         [](const auto& pa) { EXPECT_EQ(pa.X[4], Unberuehrt); }},
        {"V copies the variable unscaled", [](auto& pa) { pa.V[9216] = 8.0; },
         Rufe(DoVModul, TVModul{.Nummer = 9216, .Skalierung = 3.0, .Offset = 1.0, .Out = 2}),
         [](const auto& pa) { EXPECT_EQ(pa.X[2], 8.0); }},
        {"V with number 0 does nothing", [](auto& pa) { pa.V[0] = 8.0; },
         Rufe(DoVModul, TVModul{.Nummer = 0, .Skalierung = 1.0, .Offset = 0.0, .Out = 2}),
         [](const auto& pa) { EXPECT_EQ(pa.X[2], Unberuehrt); }},
    });
}

// Each digital case checks a single output byte. An expected 7 means that the byte preset to 7 was
// left untouched.
TEST(ModulHandler, DigitalSignalModules)
{
    struct TDigital
    {
        const char* name;
        std::function<void(TProzessabbild&)> vorher;
        std::function<void(TModulUmgebung&)> rufe;
        // The index into Y that is checked after the call.
        int out;
        std::uint8_t erwartet;
    };
    const TDigital faelle[] = {
        {"I on", [](auto& pa) { pa.I[3] = 1; }, Rufe(DoIModul, TIModul{.Nummer = 3, .Invers = 0, .Out = 5}),
         5, 1},
        {"I inverted", [](auto& pa) { pa.I[3] = 1; },
         Rufe(DoIModul, TIModul{.Nummer = 3, .Invers = 1, .Out = 5}), 5, 0},
        {"I writes 1 for any non-zero byte", [](auto& pa) { pa.I[3] = 2; },
         Rufe(DoIModul, TIModul{.Nummer = 3, .Invers = 0, .Out = 5}), 5, 1},
        {"I writes 1 for a byte of all bits", [](auto& pa) { pa.I[3] = 0xFF; },
         Rufe(DoIModul, TIModul{.Nummer = 3, .Invers = 0, .Out = 5}), 5, 1},
        {"I off", [](auto& pa) { pa.Y[5] = 7; }, Rufe(DoIModul, TIModul{.Nummer = 3, .Invers = 0, .Out = 5}),
         5, 0},
        {"I inverted off", [](auto& pa) { pa.Y[5] = 7; },
         Rufe(DoIModul, TIModul{.Nummer = 3, .Invers = 1, .Out = 5}), 5, 1},
        {"I inverted takes the low bit", [](auto& pa) { pa.I[3] = 2; },
         Rufe(DoIModul, TIModul{.Nummer = 3, .Invers = 1, .Out = 5}), 5, 1},
        {"I with number 0 does nothing",
         [](auto& pa) {
             // Y 5 is preset to 7 so that an untouched output can be detected, and I 0 is set so
             // that number 0 is shown not to read I 0.
             pa.Y[5] = 7;
             pa.I[0] = 1;
         },
         Rufe(DoIModul, TIModul{.Nummer = 0, .Invers = 0, .Out = 5}), 5, 7},
        {"M stores any non-zero input as 1", [](auto& pa) { pa.Y[2] = 5; },
         Rufe(DoMModul, TMModul{.Nummer = 9, .Invers = 0, .In = 2, .Out = 6}), 6, 1},
        {"M inverted output", [](auto& pa) { pa.Y[2] = 5; },
         Rufe(DoMModul, TMModul{.Nummer = 9, .Invers = 1, .In = 2, .Out = 6}), 6, 0},
        {"M with only its output reads the marker", [](auto& pa) { pa.M[9] = 1; },
         Rufe(DoMModul, TMModul{.Nummer = 9, .Invers = 0, .In = 0, .Out = 6}), 6, 1},
        {"Q output reads the byte as on", [](auto& pa) { pa.Y[2] = 5; },
         Rufe(DoQModul, TQModul{.Nummer = 4, .Invers = 0, .In = 2, .Out = 6}), 6, 1},
        {"Q inverted output", [](auto& pa) { pa.Y[2] = 5; },
         Rufe(DoQModul, TQModul{.Nummer = 4, .Invers = 1, .In = 2, .Out = 6}), 6, 0},
        {"S follows its channel", [](auto& pa) { pa.S[32] = 1; },
         Rufe(DoSModul, TSModul{.Kanal = 32, .Invers = 0, .Out = 8}), 8, 1},
        {"S inverted", [](auto& pa) { pa.S[32] = 1; },
         Rufe(DoSModul, TSModul{.Kanal = 32, .Invers = 1, .Out = 8}), 8, 0},
        {"S beyond channel 32 does nothing", [](auto& pa) { pa.Y[8] = 7; },
         Rufe(DoSModul, TSModul{.Kanal = 33, .Invers = 1, .Out = 8}), 8, 7},
        {"S with channel 0 does nothing", [](auto& pa) { pa.Y[8] = 7; },
         Rufe(DoSModul, TSModul{.Kanal = 0, .Invers = 1, .Out = 8}), 8, 7},
    };
    // Unlike Laufe, this loop presets nothing and calls vorher unconditionally, so every row must
    // supply one.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto pa = std::make_unique<TProzessabbild>();
        fall.vorher(*pa);
        TUhrWerte uhr;
        TModulUmgebung u{*pa, false, uhr, 10};
        fall.rufe(u);
        // Only the one byte is compared; other outputs are not checked.
        EXPECT_EQ(pa->Y[fall.out], fall.erwartet);
    }
}

// Q keeps the raw input byte 5 in Q 4, whereas its output in the table above reads the same byte
// as 1.
TEST(ModulHandler, QStoresItsInputByteUnchanged)
{
    auto pa = std::make_unique<TProzessabbild>();
    pa->Y[2] = 5;
    TUhrWerte uhr;
    TModulUmgebung u{*pa, false, uhr, 10};
    Rufe(DoQModul, TQModul{.Nummer = 4, .Invers = 0, .In = 2, .Out = 0})(u);
    EXPECT_EQ(pa->Q[4], 5);
    // With Out = 0, Y 0 keeps its initial zero.
    EXPECT_EQ(pa->Y[0], 0) << "an unconnected output is not written";
}

TEST(ModulHandler, TwoDigitalInputsThatAreOnAreEqualForExclusiveOr)
{
    // A box that sets its inputs to 2 and another that sets them to 1 both mean "on".
    auto pa = std::make_unique<TProzessabbild>();
    pa->I[3] = 2;
    pa->I[4] = 1;
    TUhrWerte uhr;
    TModulUmgebung u{*pa, false, uhr, 10};
    Rufe(DoIModul, TIModul{.Nummer = 3, .Invers = 0, .Out = 1})(u);
    Rufe(DoIModul, TIModul{.Nummer = 4, .Invers = 0, .Out = 2})(u);
    Rufe(DoXModul, TXModul{.Invers = 0, .In1 = 1, .In2 = 2, .Out = 9})(u);
    EXPECT_EQ(pa->Y[9], 0);
}

namespace {

// One analog result: X[out] after the handler ran on X[1] = a and X[2] = b.
struct TAnalog
{
    const char* name;
    double a;
    double b;
    std::function<void(TModulUmgebung&)> rufe;
    double erwartet;
    // This last member is optional, so most rows omit it; when present it runs after X 1, X 2 and
    // X out are set.
    std::function<void(TProzessabbild&)> vorher = nullptr;
};

// X 1 and X 2 get a and b, and only X out is preset to Unberuehrt. The default out = 3 matches the
// Out of every record these tests build.
void LaufeAnalog(const std::vector<TAnalog>& faelle, int out = 3)
{
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto pa = std::make_unique<TProzessabbild>();
        pa->X[1] = fall.a;
        pa->X[2] = fall.b;
        pa->X[out] = Unberuehrt;
        if (fall.vorher) {
            fall.vorher(*pa);
        }
        TUhrWerte uhr;
        TModulUmgebung u{*pa, false, uhr, 10};
        fall.rufe(u);
        EXPECT_DOUBLE_EQ(pa->X[out], fall.erwartet);
    }
}

// Builds a calculation record that reads X 1 and X 2 and writes X 3; in2 = 0 leaves the second
// input unconnected.
TBModul B(std::int32_t funktion, double k, std::int32_t in2 = 2)
{
    return TBModul{.Funktion = funktion, .Skalierung = k, .In1 = 1, .In2 = in2, .Out = 3};
}

} // namespace

TEST(ModulHandler, Calculation)
{
    // With a = 6, b = 3 and k = 2: sum (6 + 3) × 2 = 18, difference (6 − 3) × 2 = 6, product 6 × 3
    // × 2 = 36, quotient 6 / 3 × 2 = 4, minimum 3 × 2 = 6, maximum 6 × 2 = 12. Functions 0 to 5
    // are tested; 6 writes nothing.
    LaufeAnalog({
        {"sum", 6, 3, Rufe(DoBModul, B(0, 2)), 18},
        {"difference", 6, 3, Rufe(DoBModul, B(1, 2)), 6},
        {"product", 6, 3, Rufe(DoBModul, B(2, 2)), 36},
        {"quotient", 6, 3, Rufe(DoBModul, B(3, 2)), 4},
        {"quotient by zero, not scaled", 6, 0, Rufe(DoBModul, B(3, 2)), DivNull},
        {"minimum", 6, 3, Rufe(DoBModul, B(4, 2)), 6},
        {"minimum of equal values is b x k", 3, 3, Rufe(DoBModul, B(4, 2)), 6},
        {"maximum", 6, 3, Rufe(DoBModul, B(5, 2)), 12},
        {"unknown function writes nothing", 6, 3, Rufe(DoBModul, B(6, 2)), Unberuehrt},
        {"an unconnected input writes nothing", 6, 3, Rufe(DoBModul, B(0, 2, 0)), Unberuehrt},
    });
}

TEST(ModulHandler, CascadeSegments)
{
    // Segment 1 rises from (0, 0) to (10, 100); segment 2 has zero width at x = 5; segment 3
    // falls from (-10, 4) to (20, -2).
    const TCModul c{.StartX1 = 0,
                    .StartY1 = 0,
                    .EndeX1 = 10,
                    .EndeY1 = 100,
                    .StartX2 = 5,
                    .StartY2 = 1,
                    .EndeX2 = 5,
                    .EndeY2 = 2,
                    .StartX3 = -10,
                    .StartY3 = 4,
                    .EndeX3 = 20,
                    .EndeY3 = -2,
                    .In = 1,
                    .Out1 = 11,
                    .Out2 = 12,
                    .Out3 = 13};
    // One input x and the expected output of each of the three segments.
    struct TFallC
    {
        double x;
        double y1, y2, y3;
    };
    // Inside a segment each output is interpolated linearly: segment 1 at x = 5 gives 0 + 5 × 100
    // / 10 = 50, and segment 3 at x = 0 gives 4 + 10 × (−6) / 30 = 2. Segment 2 yields DivNull
    // only when x lies on it.
    const TFallC faelle[] = {
        {-11, 0, 1, 4},      // left of every segment: start values
        {0, 0, 1, 2},        // on segment 1's start: interpolates to its start value
        {5, 50, DivNull, 1}, // segment 2 starts and ends at x
        {10, 100, 2, 0},     // on segment 1's end
        {21, 100, 2, -2},    // right of every segment: end values
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.x);
        auto pa = std::make_unique<TProzessabbild>();
        pa->X[1] = fall.x;
        TUhrWerte uhr;
        TModulUmgebung u{*pa, false, uhr, 10};
        // The same record runs on each fresh image; only X 1 differs between the cases.
        Rufe(DoCModul, c)(u);
        EXPECT_DOUBLE_EQ(pa->X[11], fall.y1);
        EXPECT_DOUBLE_EQ(pa->X[12], fall.y2);
        EXPECT_DOUBLE_EQ(pa->X[13], fall.y3);
    }
}

TEST(ModulHandler, LimiterWithNumbersAndSignalReferences)
{
    // Builds a limiter on X 1 writing X 3, with lower and upper limits given as numbers.
    const auto g = [](double lo, double hi) {
        return Rufe(DoGModul, TGModul{.Untergrenze = lo, .Obergrenze = hi, .In = 1, .Out = 3});
    };
    // Fills the signals that the reference limits below point to, so each reference case can tell
    // which signal was read.
    const auto mitSignalen = [](TProzessabbild& pa) {
        pa.H[1] = 1.5;
        pa.H[3] = 4.0;
        pa.F[10] = -7.0;
        pa.F[100] = 2.5;
    };
    // Limits above 32500 are read as references: 32510 and 32600 read F 10 and F 100, 32601 and
    // 32603 read H 1 and H 3, while 32500 itself clamps 40000 as a number. With lower 10 above
    // upper 0, input 5 gives 0 and input −1 gives 10.
    LaufeAnalog({
        {"above the upper limit", 15, 0, g(0, 10), 10},
        {"below the lower limit", -5, 0, g(0, 10), 0},
        {"inside", 5, 0, g(0, 10), 5},
        {"upper limit H 3", 5, 0, g(0, 32603), 4, mitSignalen},
        {"lower limit F 10", -9, 0, g(32510, 10), -7, mitSignalen},
        {"32600 reads as F 100", 5, 0, g(0, 32600.0), 2.5, mitSignalen},
        {"32601 reads as H 1", 5, 0, g(0, 32601.0), 1.5, mitSignalen},
        {"32500 is a plain number", 40000, 0, g(0, 32500.0), 32500},
        {"lower above upper: above hi gives hi", 5, 0, g(10, 0), 0},
        {"lower above upper: the rest gives lo", -1, 0, g(10, 0), 10},
        {"a reference beyond H 256 writes nothing", 5, 0, g(0, 32857.0), Unberuehrt},
    });
}

TEST(ModulHandler, CharacteristicCurveExtrapolatesAtBothEnds)
{
    // The curve runs through (0, 0), (10, 10), (20, 40), (30, 40) and (40, 0): four segments with
    // slopes 1, 3, 0 and −4.
    const TKModul k{.X1 = 0,
                    .Y1 = 0,
                    .X2 = 10,
                    .Y2 = 10,
                    .X3 = 20,
                    .Y3 = 40,
                    .X4 = 30,
                    .Y4 = 40,
                    .X5 = 40,
                    .Y5 = 0,
                    .In = 1,
                    .Out = 3};
    TKModul flach = k;
    // X1 = X2 = 0 gives the first segment zero width, so extrapolating it at x = −1 hits the
    // division by zero.
    flach.X2 = 0; // first segment of zero width
    // Beyond the ends the outer segments continue: x = −1 on slope 1 gives −1, and x = 41 gives 40
    // + 11 × (−4) = −4.
    LaufeAnalog({
        {"first segment", 5, 0, Rufe(DoKModul, k), 5},
        {"x = X1 - 1 extrapolates the first segment", -1, 0, Rufe(DoKModul, k), -1},
        {"x = X2 starts the second segment", 10, 0, Rufe(DoKModul, k), 10},
        {"third segment", 25, 0, Rufe(DoKModul, k), 40},
        {"x = X5 + 1 extrapolates the fourth segment", 41, 0, Rufe(DoKModul, k), -4},
        {"a zero-width segment gives the division-by-zero value", -1, 0, Rufe(DoKModul, flach), DivNull},
    });
}

TEST(ModulHandler, SelectorTakesInputTwoWhileSelected)
{
    // Builds a selector reading X in1 and X in2, switched by Y 4, writing X 3.
    const auto y = [](std::int32_t in1, std::int32_t in2) {
        return Rufe(DoYModul, TYModul{.In1 = in1, .In2 = in2, .Sel = 4, .Out = 3});
    };
    const auto gewaehlt = [](TProzessabbild& pa) { pa.Y[4] = 1; };
    // An unconnected chosen input writes 0.0 rather than leaving X 3 alone. Sel = 0 keeps input 1
    // even though Y 4 is on.
    LaufeAnalog({
        {"not selected", 6, 3, y(1, 2), 6},
        {"selected", 6, 3, y(1, 2), 3, gewaehlt},
        {"selected, input 2 unconnected", 6, 3, y(1, 0), 0.0, gewaehlt},
        {"not selected, input 1 unconnected", 6, 3, y(0, 2), 0.0},
        {"no select pin", 6, 3, Rufe(DoYModul, TYModul{.In1 = 1, .In2 = 2, .Sel = 0, .Out = 3}), 6, gewaehlt},
    });
}

TEST(ModulHandler, Comparison)
{
    struct TFallL
    {
        std::int32_t funktion;
        double a, b;
        std::uint8_t erwartet;
    };
    // For functions 0 to 4, each pair of rows holds one input pair where the comparison gives 1
    // and one where it gives 0. Function 9 gives 0, so it too overwrites the preset 7.
    const TFallL faelle[] = {
        {0, 2, 2, 1}, {0, 3, 2, 0}, {1, 3, 2, 1}, {1, 2, 2, 0}, {2, 2, 2, 1}, {2, 1, 2, 0},
        {3, 1, 2, 1}, {3, 2, 2, 0}, {4, 2, 2, 1}, {4, 3, 2, 0}, {9, 2, 2, 0},
    };
    for (const auto& fall : faelle) {
        // Every row runs both plain and inverted; inversion flips the expected byte via XOR with
        // invers.
        for (const std::uint8_t invers : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "Funktion " << fall.funktion << " a " << fall.a << " b "
                                            << fall.b << " invers " << int(invers));
            auto pa = std::make_unique<TProzessabbild>();
            pa->X[1] = fall.a;
            pa->X[2] = fall.b;
            // The preset 7 is never a valid expectation, so each case proves that Y 3 was written.
            pa->Y[3] = 7;
            TUhrWerte uhr;
            TModulUmgebung u{*pa, false, uhr, 10};
            Rufe(DoLModul,
                 TLModul{.Funktion = fall.funktion, .Invers = invers, .In1 = 1, .In2 = 2, .Out = 3})(u);
            EXPECT_EQ(pa->Y[3], fall.erwartet ^ invers);
        }
    }
}

TEST(ModulHandler, OrAndExclusiveOr)
{
    struct TFallLogik
    {
        const char* name;
        TModulHandler handler;
        std::int32_t in1, in2, in3;
        std::uint8_t invers;
        std::uint8_t erwartet;
    };
    // Y 1 is on (byte 1), Y 2 is off, Y 3 is on (byte 2).
    const TFallLogik faelle[] = {
        {"O without inputs is off", DoOModul, 0, 0, 0, 0, 0},
        {"O without inputs inverted is on", DoOModul, 0, 0, 0, 1, 1},
        {"O with one input on", DoOModul, 2, 0, 3, 0, 1},
        {"O with its only input off", DoOModul, 0, 2, 0, 0, 0},
        {"U without inputs is on", DoUModul, 0, 0, 0, 0, 1},
        {"U without inputs inverted is off", DoUModul, 0, 0, 0, 1, 0},
        {"U with one input off", DoUModul, 1, 0, 2, 0, 0},
        {"U with every connected input on", DoUModul, 1, 0, 3, 0, 1},
        {"X of two different bytes, both on", DoXModul, 1, 3, 0, 0, 1},
        {"X of equal bytes", DoXModul, 1, 1, 0, 0, 0},
        {"X inverted", DoXModul, 1, 2, 0, 1, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto pa = std::make_unique<TProzessabbild>();
        // Y 1 = 1 and Y 3 = 2 are both on but hold different bytes; Y 2 stays 0, and Y 9 = 7 marks
        // the output.
        pa->Y[1] = 1;
        pa->Y[3] = 2;
        pa->Y[9] = 7;
        TUhrWerte uhr;
        TModulUmgebung u{*pa, false, uhr, 10};
        // X uses its own two-input record, so in3 from the row is not used for it.
        if (fall.handler == DoXModul) {
            // X goes by the bytes themselves: Y 1 and Y 3 (1 and 2) give 1, while Y 1 with itself
            // gives 0.
            Rufe(DoXModul, TXModul{.Invers = fall.invers, .In1 = fall.in1, .In2 = fall.in2, .Out = 9})(u);
        } else {
            // O and U share one record type. In rows with unconnected inputs (0), only the
            // connected inputs decide: "U with one input off" gives 0 because Y 2 is off.
            Rufe(fall.handler,
                 TOderUndModul{
                     .Invers = fall.invers, .In1 = fall.in1, .In2 = fall.in2, .In3 = fall.in3, .Out = 9})(u);
        }
        EXPECT_EQ(pa->Y[9], fall.erwartet);
    }
}
