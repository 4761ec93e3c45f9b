// The time channels: states and next switching points of the 32 channels from the time
// program and the clock, and their evaluation in every 100th control cycle.
#include "Module.h"
#include "SteuerungFixture.h"
#include "Tabellenbau.h"
#include "Zeitkanaele.h"

#include "Schaltpunkte.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace qvr;
using namespace qvr::rt;

namespace {

// Weekdays count from Monday as 1 to Sunday as 7, and Tag turns one into its bit in a day mask: Mi
// (3) gives 1 << 2 = 4, So (7) gives 64, and all seven bits together give 127.
constexpr int Mo = 1, Di = 2, Mi = 3, Fr = 5, Sa = 6, So = 7;
constexpr std::int32_t Tag(int wochentag)
{
    return 1 << (wochentag - 1);
}

struct TZeit
{
    int tag, stunde, minute;
};

// One step of a check: at clock reading zeit the channel state must be an, and the reported next
// point must match the rest. A row that stops after nextTage, such as {…, 1, 0}, leaves hour,
// minute and Ein at 0, so it expects an all-zero point, meaning no next point.
struct TErwartung
{
    TZeit zeit;
    std::uint8_t an;
    // The expected next point: its time, or no day at all when there is none.
    std::int32_t nextTage;
    int nextStunde = 0;
    int nextMinute = 0;
    int nextEin = 0;
};

// Pruefe puts the points into channel 5's list from position 1 on. It then feeds every reading, in
// row order, to one TZeitkanaele object, so later rows depend on what earlier rows left behind.
// The seconds are fixed at 17 so that only day, hour and minute matter.
void Pruefe(const std::vector<TSchaltpunkt>& punkte, const std::vector<TErwartung>& erwartungen)
{
    auto abbild = std::make_unique<TProzessabbild>();
    for (std::size_t p = 0; p < punkte.size(); ++p) {
        abbild->Schaltprogramm.Punkt(5, static_cast<int>(p) + 1) = punkte[p];
    }
    TZeitkanaele kanaele;
    for (const auto& e : erwartungen) {
        SCOPED_TRACE(testing::Message()
                     << "day " << e.zeit.tag << " " << e.zeit.stunde << ":" << e.zeit.minute);
        kanaele.Process_SKanal(*abbild, TUhrZeit{.Wochentag = e.zeit.tag,
                                                 .Stunde = e.zeit.stunde,
                                                 .Minute = e.zeit.minute,
                                                 .Sekunde = 17});
        // S is indexed by channel number, so channel 5's state sits at S[5].
        EXPECT_EQ(abbild->S[5], e.an);
        const TSchaltpunkt& next = kanaele.NextSchaltpunkt(5);
        EXPECT_EQ(next.Wochentage, e.nextTage);
        EXPECT_EQ(next.Stunde, e.nextStunde);
        EXPECT_EQ(next.Minute, e.nextMinute);
        EXPECT_EQ(next.Ein, e.nextEin);
    }
}

} // namespace

// One On point on Monday at 08:00. Before 08:00 the state is 0 and the point is next. At 08:00 it
// switches to 1 and stays next for its whole minute. From 08:01 to Saturday there is no next
// point. At Sunday 23:59 Monday counts as tomorrow, so the point is next again. At the next Monday
// 07:59 last week's switch no longer holds, so the state falls back to 0.
TEST(Zeitkanaele, AnOnPointSeenForAWeekAtMost)
{
    const std::int32_t mo = Tag(Mo);
    Pruefe({Punkt(1, mo, 8, 0)}, {
                                     {{Mo, 0, 0}, 0, mo, 8, 0, 1},
                                     {{Mo, 7, 59}, 0, mo, 8, 0, 1},
                                     {{Mo, 8, 0}, 1, mo, 8, 0, 1}, // passed and next in its minute
                                     {{Mo, 8, 1}, 1, 0},
                                     {{Mi, 12, 0}, 1, 0},
                                     {{So, 23, 59}, 1, mo, 8, 0, 1}, // tomorrow from 00:00
                                     {{Mo, 7, 59}, 0, mo, 8, 0, 1},  // a week later: not seen
                                 });
}

TEST(Zeitkanaele, TheLastApplyingPointInListOrderDecidesAndTheFirstIsNext)
{
    const std::int32_t mo = Tag(Mo);
    // On at 08:00 is listed first and Off at 06:00 second. At 12:00 both have passed, and the Off
    // point decides (state 0) because it comes later in the list, not because of its time. At
    // 05:00 the 08:00 point is reported as next even though 06:00 comes sooner, because it is
    // first in the list. At 08:00 the Off point still outranks it.
    Pruefe({Punkt(1, mo, 8, 0), Punkt(0, mo, 6, 0)}, {
                                                         {{Mo, 12, 0}, 0, 0},
                                                         {{Mo, 5, 0}, 0, mo, 8, 0, 1},
                                                         {{Mo, 7, 0}, 0, mo, 8, 0, 1},
                                                         {{Mo, 8, 0}, 0, mo, 8, 0, 1},
                                                     });
}

TEST(Zeitkanaele, OnlyTodayAndTomorrowAreSearchedForTheNextPoint)
{
    const std::int32_t so = Tag(So);
    // A Sunday 23:30 point is found on Sunday itself and from Saturday on, but not from Friday,
    // which is two days away. The state 1 switched on Sunday carries over to the Friday row.
    Pruefe({Punkt(1, so, 23, 30)}, {
                                       {{So, 12, 0}, 0, so, 23, 30, 1},
                                       {{So, 23, 30}, 1, so, 23, 30, 1},
                                       {{So, 23, 31}, 1, 0},
                                       {{Fr, 12, 0}, 1, 0},
                                       {{Sa, 23, 45}, 1, so, 23, 30, 1},
                                   });
    // Points on Wednesday only, listed late before early.
    const std::int32_t mi = Tag(Mi);
    // At Monday 23:59 Wednesday is neither today nor tomorrow, so there is no next point, and the
    // state stays at the 0 left from Wednesday. At Wednesday 10:01 both points have passed, and
    // the Off point listed last gives 0.
    Pruefe({Punkt(1, mi, 10, 0), Punkt(0, mi, 8, 0)}, {
                                                          {{Di, 9, 0}, 0, mi, 10, 0, 1},
                                                          {{Mi, 9, 0}, 0, mi, 10, 0, 1},
                                                          {{Mi, 10, 1}, 0, 0},
                                                          {{Mo, 23, 59}, 0, 0},
                                                      });
}

TEST(Zeitkanaele, FreePointsApplyToNoDayWhereverTheyLie)
{
    const std::int32_t alle = 127;
    // An empty list gives state 0 and no next point.
    Pruefe({}, {{{Mo, 12, 0}, 0, 0}, {{So, 0, 0}, 0, 0}});
    // The On points with day mask 0 and -1 never apply. The every-day Off point at 09:00 is
    // reported as next, with Ein 0, both before and after its time.
    Pruefe({Punkt(1, 0, 0, 0), Punkt(1, -1, 0, 0), Punkt(0, alle, 9, 0)},
           {{{Di, 12, 0}, 0, alle, 9, 0, 0}, {{Di, 8, 0}, 0, alle, 9, 0, 0}});
}

TEST(Zeitkanaele, AllStatesAreWrittenTogetherAndSZeroIsLeftAlone)
{
    auto abbild = std::make_unique<TProzessabbild>();
    // Every S byte is preset to 7, so any byte the evaluation writes shows up as a change.
    std::memset(abbild->S, 7, sizeof(abbild->S));
    for (int k = 1; k <= AnzahlKanaele; ++k) {
        // Each channel k gets one every-day point at 00:00 whose state is k % 2. At Tuesday 03:00
        // it has passed, so odd channels must read 1 and even channels 0.
        abbild->Schaltprogramm.Punkt(k, 1) = Punkt(k % 2, 127, 0, 0);
    }
    TZeitkanaele kanaele;
    kanaele.Process_SKanal(*abbild, TUhrZeit{.Wochentag = Di, .Stunde = 3});
    // S[0] belongs to no channel and keeps its 7.
    EXPECT_EQ(abbild->S[0], 7);
    for (int k = 1; k <= AnzahlKanaele; ++k) {
        EXPECT_EQ(abbild->S[k], k % 2) << k;
    }

    // A reading without a weekday changes nothing.
    abbild->S[1] = 9;
    kanaele.Process_SKanal(*abbild, TUhrZeit{.Wochentag = 0, .Stunde = 3});
    EXPECT_EQ(abbild->S[1], 9);
}

TEST_F(SteuerungTest, TimeChannelsAreEvaluatedInEveryHundredthCycleAndReachTheModules)
{
    // Channel 3 on every day from 00:00. Loop 1: an S module on channel 3 and a W module on
    // it without a room temperature, whose outputs follow the channel once it has a next point.
    TTabellenBau bau;
    bau.Kreis(1, 20)
        .Modul('S', TSModul{.Kanal = 3, .Invers = 0, .Out = 1})
        .Modul('W', TWModul{.Kanal = 3, .Belegt = 2, .AufHeiz = 3, .Out = 4, .Stop = 5, .Speicher = 10});
    std::string datei = bau.Datei();
    TSchaltprogramm programm{};
    programm.Punkt(3, 1) = Punkt(1, 127, 0, 0);
    // The time program is copied over the leading bytes of the built file, where Starte takes it
    // from.
    std::memcpy(datei.data(), &programm, sizeof(programm));
    ASSERT_EQ(Starte(datei), TStart::Laeuft);

    // Ms counts milliseconds. Two whole days plus one hour is Wednesday 01:00 here, so Ms 0 falls
    // on a Monday.
    uhr.Ms = 2LL * 86400000 + 3600000; // Wednesday 01:00
    // 99 ticks, 20 ms apart, come before the 100th cycle that evaluates the channels.
    for (int zyklus = 1; zyklus < 100; ++zyklus) {
        Tick(uhr.Ms + 20);
    }
    EXPECT_EQ(Abbild().S[3], 0) << "the first evaluation comes with the 100th cycle";
    // Before the first evaluation the channel has no next point, and the W module's output Y[4] is
    // still 0.
    EXPECT_EQ(steuerung->Zeitkanaele().NextSchaltpunkt(3).Wochentage, 0);
    EXPECT_EQ(Abbild().Y[4], 0);

    // The 100th tick evaluates the channels first and then runs the loops, so the S module sees
    // state 1 in the same cycle. The W module reacts as soon as channel 3 has a next point.
    Tick(uhr.Ms + 20);
    EXPECT_EQ(Abbild().S[3], 1);
    EXPECT_EQ(Abbild().Y[1], 1) << "the S module in the same cycle";
    EXPECT_EQ(steuerung->Zeitkanaele().NextSchaltpunkt(3).Wochentage, 127) << "tomorrow's 00:00";
    EXPECT_EQ(Abbild().Y[2], 1);
    EXPECT_EQ(Abbild().Y[4], 1);
}
