// The walk over the loaded body: which loops run, which entries reach their handler, and that
// no malformed table makes it hang or read outside the body: a damaged entry ends only its own
// loop, a damaged loop header the walk.
#include "Module.h"
#include "Tabellenbau.h"
#include "execute.h"

#include <gtest/gtest.h>

#include <memory>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace qvr;
using namespace qvr::rt;

namespace {

// The fixture keeps one image with X[6] at 1.0, so each counter run adds 1. Laufe walks a body
// with the given first-pass flag and MsTick, then records the sampling time the walk left in the
// environment.
class ExecuteTest : public ::testing::Test
{
protected:
    ExecuteTest() { pa->X[6] = 1.0; }

    void Laufe(const std::vector<std::uint8_t>& body, bool firstRun = false, std::int32_t msTick = 0)
    {
        uhr.MsTick = msTick;
        TModulUmgebung u{*pa, firstRun, uhr, 0};
        // The body's exact size bounds the walk, and the malformed cases depend on that bound.
        DoExecute(u, body.data(), static_cast<std::int32_t>(body.size()));
        abtastzeit = u.CurrentAbtastzeit;
    }

    std::unique_ptr<TProzessabbild> pa = std::make_unique<TProzessabbild>();
    TUhrWerte uhr;
    std::int32_t abtastzeit = 0;
};

} // namespace

TEST_F(ExecuteTest, LoopIsDueOnItsSamplingTimeOrOnTheFirstPass)
{
    const auto body =
        TTabellenBau().Kreis(1, 1000).Modul('B', Zaehler(10)).Kreis(2, 7).Modul('B', Zaehler(20)).Body();
    struct TFall
    {
        bool firstRun;
        std::int32_t msTick;
        double x10, x20;
    };
    // A loop is due when MsTick modulo its sampling time is 0, or on the first pass. At 1000, 1000
    // % 7 is 6, so only loop 1 runs. At 1003 neither runs. At 7000 and at 0 both run. At -14 the
    // signed remainder is -14 for 1000 but 0 for 7, so only loop 2 runs.
    const TFall faelle[] = {
        {true, 13, 1, 1}, {false, 1000, 1, 0}, {false, 1003, 0, 0}, {false, 7000, 1, 1},
        {false, 0, 1, 1}, {false, -14, 0, 1}, // the signed remainder of a wrapped tick
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.firstRun << " " << f.msTick);
        pa->X[10] = pa->X[20] = 0.0;
        Laufe(body, f.firstRun, f.msTick);
        EXPECT_EQ(pa->X[10], f.x10);
        EXPECT_EQ(pa->X[20], f.x20);
    }
}

TEST_F(ExecuteTest, ModulesRunInTheOrderOfTheirEntries)
{
    // H 1 takes wire 10 before the counter raises it; H 2 after.
    const auto body = TTabellenBau()
                          .Kreis(1, 10)
                          .Modul('H', THModul{.Nummer = 1, .In = 10, .Out = 0})
                          .Modul('B', Zaehler(10))
                          .Modul('H', THModul{.Nummer = 2, .In = 10, .Out = 0})
                          .Body();
    // H 1 stores wire 10 before the counter raises it from 4 to 5, and H 2 stores it after.
    // Afterwards the environment holds the sampling time of the loop that was walked, 10.
    pa->X[10] = 4.0;
    Laufe(body, true);
    EXPECT_EQ(pa->H[1], 4.0);
    EXPECT_EQ(pa->H[2], 5.0);
    EXPECT_EQ(abtastzeit, 10);
}

TEST_F(ExecuteTest, EntriesWithoutAHandlerAreSkippedByTheirLength)
{
    // Entries the walk cannot handle are stepped over by their stated length, so the counters
    // behind them still run. Empty loop 2 does not stop loop 3.
    const auto body = TTabellenBau()
                          .Kreis(1, 10)
                          .Modul('#', std::array<std::uint8_t, 8>{0xFF, 0xFF}) // no module letter
                          .Modul('R', std::array<std::uint8_t, 56>{})          // no handler yet
                          .Modul('B', Zaehler(20))
                          .Kreis(2, 10) // a block without entries
                          .Kreis(3, 10)
                          .Modul('B', Zaehler(30))
                          .Body();
    Laufe(body, true);
    EXPECT_EQ(pa->X[20], 1.0);
    EXPECT_EQ(pa->X[30], 1.0);
}

TEST_F(ExecuteTest, MalformedTablesEndTheirLoopOrTheWalkWithoutReadingOutsideTheBody)
{
    struct TFall
    {
        const char* name;
        std::vector<std::uint8_t> body;
        double x10, x20;
    };
    // Every body is exactly as long as its bytes, so a read behind it trips the sanitizer.
    const TFall faelle[] = {
        {"sampling time 0 never runs",
         TTabellenBau().Kreis(1, 0).Modul('B', Zaehler(10)).Kreis(2, 10).Modul('B', Zaehler(20)).Body(), 0,
         1},
        {"negative sampling time never runs",
         TTabellenBau().Kreis(1, -5).Modul('B', Zaehler(10)).Kreis(2, 10).Modul('B', Zaehler(20)).Body(), 0,
         1},
        {"loop number 0 ends the walk",
         TTabellenBau().Kreis(0, 10).Modul('B', Zaehler(10)).Kreis(2, 10).Modul('B', Zaehler(20)).Body(), 0,
         0},
        {"a block of length 0 ends the walk",
         TTabellenBau()
             .Kreis(1, 10)
             .KreisLaenge(0)
             .Modul('B', Zaehler(10))
             .Kreis(2, 10)
             .Modul('B', Zaehler(20))
             .Body(),
         0, 0},
        {"an entry of length 0 ends its loop only",
         TTabellenBau()
             .Kreis(1, 10)
             .Modul('B', Zaehler(10))
             .Modul('B', Zaehler(10), 0)
             .Kreis(2, 10)
             .Modul('B', Zaehler(20))
             .Body(),
         1, 1},
        {"an entry running past its block ends its loop only",
         TTabellenBau().Kreis(1, 10).Modul('B', Zaehler(10), 200).Kreis(2, 10).Modul('B', Zaehler(20)).Body(),
         0, 1},
        {"an entry too short for its letter ends its loop only",
         TTabellenBau()
             .Kreis(1, 10)
             .Modul('B', Zaehler(10), 12 + 20)
             .Kreis(2, 10)
             .Modul('B', Zaehler(20))
             .Body(),
         0, 1},
        {"a block running past the body is not run",
         TTabellenBau()
             .Kreis(1, 10)
             .Modul('B', Zaehler(10))
             .Kreis(2, 10)
             .KreisLaenge(60000)
             .Modul('B', Zaehler(20))
             .Body(),
         1, 0},
        {"a body ending inside an entry",
         [] {
             auto b = TTabellenBau()
                          .Kreis(1, 10)
                          .Modul('B', Zaehler(10))
                          .Kreis(2, 10)
                          .Modul('B', Zaehler(20))
                          .Body();
             // Cutting 4 bytes off the end leaves loop 2's counter entry incomplete, so it must
             // not run.
             b.resize(b.size() - 4);
             return b;
         }(),
         1, 0},
        {"a body ending inside a loop header", std::vector<std::uint8_t>{1, 0, 0, 0, 10, 0}, 0, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        pa->X[10] = pa->X[20] = 0.0;
        Laufe(fall.body, true);
        EXPECT_EQ(pa->X[10], fall.x10);
        EXPECT_EQ(pa->X[20], fall.x20);
    }
}

TEST(ModulHandlerTabelle, EveryLetterHasItsHandler)
{
    // Every upper-case letter maps to a handler, while a lower-case letter and a symbol map to
    // none.
    for (char typ = 'A'; typ <= 'Z'; ++typ) {
        EXPECT_NE(HandlerVon(typ), nullptr) << typ;
    }
    EXPECT_EQ(HandlerVon('W'), &DoWModul);
    EXPECT_EQ(HandlerVon('D'), &DoDModul);
    EXPECT_EQ(HandlerVon('a'), nullptr);
    EXPECT_EQ(HandlerVon('*'), nullptr);
}
