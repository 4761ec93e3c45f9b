#include "Uhr.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

using namespace qvr::rt;

TEST(Uhr, SecondCounterAndMsTickFollowTheReadings)
{
    struct TSchritt
    {
        int sekunde;
        int ms;
        std::uint32_t secondCounter;
        std::int32_t msTick;
    };
    const TSchritt schritte[] = {
        {0, 20, 0, 20},                       // the first reading counts from millisecond 0 of second 0
        {0, 40, 0, 40},    {1, 10, 1, 1010},  // into the next second: 1000 - 40 + 10
        {1, 10, 1, 1010},                     // the same millisecond again: no time has passed
        {2, 500, 2, 1500}, {4, 499, 3, 2499}, // a changed second counts once, whatever the jump
    };
    TUhrWerte werte;
    for (const auto& s : schritte) {
        SCOPED_TRACE(testing::Message() << s.sekunde << "." << s.ms);
        Uhr(werte,
            TUhrZeit{.Wochentag = 3, .Stunde = 8, .Minute = 15, .Sekunde = s.sekunde, .Millisekunde = s.ms});
        EXPECT_EQ(werte.SecondCounter, s.secondCounter);
        EXPECT_EQ(werte.MsTick, s.msTick);
        EXPECT_EQ(werte.Sekunde, s.sekunde);
    }
    EXPECT_EQ(werte.Stunde, 8);
    EXPECT_EQ(werte.Minute, 15);
}

TEST(Uhr, WeekdayMaskHasBitZeroForMonday)
{
    const std::pair<int, std::int32_t> faelle[] = {{1, 1}, {3, 4}, {7, 64}};
    for (const auto& [tag, maske] : faelle) {
        TUhrWerte werte;
        Uhr(werte, TUhrZeit{.Wochentag = tag});
        EXPECT_EQ(werte.Wochentag, tag);
        EXPECT_EQ(werte.WeekdayMask, maske) << tag;
    }
}

TEST(Uhr, CountersWrapWithoutFault)
{
    TUhrWerte werte;
    werte.MsTick = INT_MAX - 5;
    werte.SecondCounter = UINT32_MAX;
    werte.LetzteMillisekunde = 100;
    Uhr(werte, TUhrZeit{.Sekunde = 1, .Millisekunde = 110});
    EXPECT_EQ(werte.MsTick, INT_MIN + 4);
    EXPECT_EQ(werte.SecondCounter, 0u);
}

TEST(Uhr, EndReachedAcrossTheWrapOfTheSecondCounter)
{
    struct TFall
    {
        std::uint32_t ende, jetzt;
        bool erreicht;
    };
    const TFall faelle[] = {
        {10, 10, true},          {11, 10, false},
        {9, 10, true},           {5, 0xFFFFFFF0u, false}, // set just before the wrap, ends just after it
        {0xFFFFFFF0u, 5, true},                           // ended just before the wrap
        {0, 2147483647u, false},                          // exactly half the range behind counts as ahead
        {0, 2147483646u, true},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(EndReached(f.ende, f.jetzt), f.erreicht) << f.ende << " " << f.jetzt;
    }
}
