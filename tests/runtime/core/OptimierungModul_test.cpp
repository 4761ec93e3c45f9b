// The optimum start and stop module W against a time channel, through whole days on a stepped
// clock: the channels are evaluated before every pass, as the cycle does every two seconds.
#include "ModulLauf.h"
#include "Zustaende.h"

#include "Schaltpunkte.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace qvr;
using namespace qvr::rt;

namespace {

constexpr std::int32_t Block = 900;
constexpr int Mo = 1, So = 7;
constexpr std::int32_t MoBisFr = 31;

// Room temperature X1, outdoor X2, setpoint X3, release Y5; outputs Belegt Y1, AufHeiz Y2,
// Out Y3, Stop Y4. Heat-up 2 min/°C², early stop 1000, half of each new measurement learnt.
TWModul Raum()
{
    return TWModul{.Kanal = 1,
                   .HeizfaktorEin = 2.0,
                   .HeizfaktorAus = 1000.0,
                   .Wichtung = 50.0,
                   .MinEinzeit = 10,
                   .MinAuszeit = 5,
                   .MaxOptZeit = 180,
                   .AuslegungMin = -12.0,
                   .Komfort = 1.0,
                   .RaumTemp = 1,
                   .AussenTemp = 2,
                   .RaumSoll = 3,
                   .Freigabe = 0,
                   .Belegt = 1,
                   .AufHeiz = 2,
                   .Out = 3,
                   .Stop = 4,
                   .Speicher = Block};
}

struct TAusgaenge
{
    std::uint8_t belegt, aufHeiz, out, stop;
    bool operator==(const TAusgaenge&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TAusgaenge& a)
{
    return os << int(a.belegt) << int(a.aufHeiz) << int(a.out) << int(a.stop);
}

class WTest : public ::testing::Test
{
protected:
    WTest() : w(DoWModul, Raum())
    {
        w.Zeitkanaele = &kanaele;
        // Channel 1: occupied Monday to Friday 07:00 to 17:00.
        Programm().Punkt(1, 1) = Punkt(1, MoBisFr, 7, 0);
        Programm().Punkt(1, 2) = Punkt(0, MoBisFr, 17, 0);
        w.Abbild->X[2] = 5.0;  // outdoors
        w.Abbild->X[3] = 21.0; // room setpoint
    }

    TSchaltprogramm& Programm() { return w.Abbild->Schaltprogramm; }

    // One pass at the given time; the room temperature comes from `raum` by minute of the day.
    void Pass(int tag, int stunde, int minute, int sekunde)
    {
        const TUhrZeit zeit{.Wochentag = tag, .Stunde = stunde, .Minute = minute, .Sekunde = sekunde};
        kanaele.Process_SKanal(*w.Abbild, zeit);
        Uhr(w.Uhr, zeit);
        if (raum) {
            w.Abbild->X[1] = raum(stunde * 60 + minute);
        }
        w.Pass();
    }
    // Passes every 30 s from `von` to `bis` (minutes of day `tag`, `bis` excluded); `pruefe`
    // sees each pass's time.
    void Laufe(int tag, int von, int bis,
               const std::function<void(int minute, int sekunde)>& pruefe = nullptr)
    {
        for (int minute = von; minute < bis; ++minute) {
            for (const int sekunde : {0, 30}) {
                Pass(tag, minute / 60, minute % 60, sekunde);
                if (pruefe) {
                    pruefe(minute, sekunde);
                }
            }
        }
    }

    TWZustand Zustand() const { return w.Zustand<TWZustand>(Block); }
    TAusgaenge Ausgaenge() const { return {w.Abbild->Y[1], w.Abbild->Y[2], w.Abbild->Y[3], w.Abbild->Y[4]}; }

    TModulLauf<TWModul> w;
    TZeitkanaele kanaele;
    std::function<double(int minute)> raum;
};

constexpr int Uhrzeit(int stunde, int minute)
{
    return stunde * 60 + minute;
}

} // namespace

TEST_F(WTest, AWholeDayStartsOptimallyStopsEarlyAndLearnsBothFactors)
{
    raum = [](int minute) {
        return minute < Uhrzeit(6, 40)    ? 17.0
               : minute < Uhrzeit(7, 30)  ? 19.0
               : minute < Uhrzeit(16, 20) ? 21.0
                                          : 20.0;
    };
    struct TErwartet
    {
        int minute;
        int sekunde;
        std::int32_t phase;
        TAusgaenge ausgaenge;
    };
    // Heating needs (21 - 17)² x 2 + 10 = 42 minutes: it starts at 06:18. Coasting may take
    // (21 - 20) x 1000 / (21 - 5) + 5 = 67 minutes: heating stops at 15:53.
    const TErwartet erwartet[] = {
        {Uhrzeit(0, 0), 0, 0, {0, 0, 0, 0}},  // idle on the first pass, outputs follow S
        {Uhrzeit(0, 0), 30, 1, {0, 0, 0, 0}}, // the room temperature is known: plan
        {Uhrzeit(0, 1), 0, 2, {0, 0, 0, 0}},  // an on point ahead today: wait for the start
        {Uhrzeit(6, 17), 30, 2, {0, 0, 0, 0}},    {Uhrzeit(6, 18), 0, 3, {0, 0, 0, 0}}, // optimum start
        {Uhrzeit(6, 18), 30, 3, {1, 1, 1, 0}},    {Uhrzeit(6, 39), 30, 3, {1, 1, 1, 0}},
        {Uhrzeit(6, 40), 0, 4, {1, 1, 1, 0}}, // half the deficit made up: heated
        {Uhrzeit(6, 59), 30, 4, {1, 1, 1, 0}},    {Uhrzeit(7, 0), 0, 0, {1, 1, 1, 0}}, // the on point
        {Uhrzeit(7, 0), 30, 1, {1, 0, 1, 0}},  // idle for a pass: S is on
        {Uhrzeit(7, 1), 0, 100, {1, 0, 1, 0}}, // the off point is planned: occupied
        {Uhrzeit(15, 52), 30, 100, {1, 0, 1, 0}}, {Uhrzeit(15, 53), 0, 101, {1, 0, 1, 0}}, // optimum stop
        {Uhrzeit(15, 53), 30, 101, {1, 0, 0, 1}}, {Uhrzeit(16, 19), 30, 101, {1, 0, 0, 1}},
        {Uhrzeit(16, 20), 0, 102, {1, 0, 0, 1}}, // coasted down to the comfort limit
        {Uhrzeit(16, 59), 30, 102, {1, 0, 0, 1}}, {Uhrzeit(17, 0), 0, 0, {1, 0, 0, 1}}, // the off point
        {Uhrzeit(17, 0), 30, 1, {0, 0, 0, 0}},                                          // S is off
        {Uhrzeit(17, 1), 0, 1, {0, 0, 0, 0}}, // the next point is tomorrow: keep planning
        {Uhrzeit(23, 59), 30, 1, {0, 0, 0, 0}},
    };
    std::size_t i = 0;
    Laufe(Mo, 0, 24 * 60, [&](int minute, int sekunde) {
        if (i < std::size(erwartet) && erwartet[i].minute == minute && erwartet[i].sekunde == sekunde) {
            SCOPED_TRACE(testing::Message() << minute / 60 << ":" << minute % 60 << ":" << sekunde);
            EXPECT_EQ(Zustand().Phase, erwartet[i].phase);
            EXPECT_EQ(Ausgaenge(), erwartet[i].ausgaenge);
            ++i;
        }
    });
    EXPECT_EQ(i, std::size(erwartet));
    // Heating took 22 minutes, 12 beyond the minimum, for a step of 2 °C: 12 x 50 / 4 / 100 + 1.
    EXPECT_DOUBLE_EQ(Zustand().fH, 2.5);
    // Coasting took 27 minutes, 22 beyond the minimum, for 1 °C at 5 °C outdoors.
    EXPECT_DOUBLE_EQ(Zustand().fA, 500.0 + 22.0 * 50.0 * 5.0 / 100.0);

    // On Tuesday the learnt factor plans (21 - 17)² x 2.5 + 10 = 50 minutes: start at 06:10.
    Laufe(2, 0, Uhrzeit(6, 10));
    EXPECT_EQ(Zustand().Phase, 2);
    Pass(2, 6, 10, 0);
    EXPECT_EQ(Zustand().Phase, 3);
}

TEST_F(WTest, ReleaseOffKeepsItIdleWithTheOutputsFollowingTheChannel)
{
    w.Record.Freigabe = 5;
    w.Abbild->Y[5] = 1;
    raum = [](int) { return 17.0; };
    Laufe(Mo, 0, Uhrzeit(6, 30));
    ASSERT_EQ(Zustand().Phase, 3);
    ASSERT_EQ(Ausgaenge(), (TAusgaenge{1, 1, 1, 0}));

    w.Abbild->Y[5] = 0;
    Laufe(Mo, Uhrzeit(6, 30), Uhrzeit(8, 0), [&](int minute, int) {
        SCOPED_TRACE(minute);
        EXPECT_NE(Zustand().Phase, 2) << "never plans a start";
        EXPECT_NE(Zustand().Phase, 3);
        EXPECT_EQ(Ausgaenge(), (minute < Uhrzeit(7, 0) ? TAusgaenge{0, 0, 0, 0} : TAusgaenge{1, 0, 1, 0}));
    });
}

TEST_F(WTest, WithoutOutdoorSensorThereIsNoEarlyStop)
{
    w.Record.AussenTemp = 0;
    w.Abbild->X[0] = -20.0; // what an unconnected pin reads must play no part
    raum = [](int minute) { return minute < Uhrzeit(6, 40) ? 17.0 : 21.0; };
    Laufe(Mo, 0, Uhrzeit(7, 2));
    EXPECT_EQ(Zustand().Phase, 100);
    EXPECT_DOUBLE_EQ(Zustand().fH, 2.5) << "learnt without an outdoor temperature";
    w.Abbild->Y[1] = 7; // outputs are not written while occupied
    Laufe(Mo, Uhrzeit(7, 2), Uhrzeit(17, 0), [&](int, int) {
        ASSERT_EQ(Zustand().Phase, 100);
        ASSERT_EQ(Ausgaenge(), (TAusgaenge{7, 0, 1, 0}));
    });
    Pass(Mo, 17, 0, 0);
    EXPECT_EQ(Zustand().Phase, 0);
}

TEST_F(WTest, WithoutARoomTemperatureItStaysIdleAndFollowsTheChannelOnItsDays)
{
    struct TFall
    {
        const char* name;
        std::int32_t raumTemp;
        double tr;
    };
    const TFall faelle[] = {{"unconnected", 0, 17.0}, {"zero", 1, 0.0}, {"below zero", 1, -3.0}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TModulLauf<TWModul> lauf(DoWModul, Raum());
        lauf.Record.RaumTemp = fall.raumTemp;
        lauf.Abbild->X[1] = fall.tr;
        lauf.Abbild->X[0] = 17.0;
        lauf.Abbild->Schaltprogramm = Programm();
        lauf.Zeitkanaele = &kanaele;
        const auto pass = [&](int tag, int stunde) {
            const TUhrZeit zeit{.Wochentag = tag, .Stunde = stunde};
            kanaele.Process_SKanal(*lauf.Abbild, zeit);
            Uhr(lauf.Uhr, zeit);
            lauf.Pass();
            EXPECT_EQ(lauf.Zustand<TWZustand>(Block).Phase, 0);
            return TAusgaenge{lauf.Abbild->Y[1], lauf.Abbild->Y[2], lauf.Abbild->Y[3], lauf.Abbild->Y[4]};
        };
        EXPECT_EQ(pass(Mo, 6), (TAusgaenge{0, 0, 0, 0}));
        EXPECT_EQ(pass(Mo, 12), (TAusgaenge{1, 0, 1, 0}));
        lauf.Abbild->Y[2] = 1;
        EXPECT_EQ(pass(6, 12), (TAusgaenge{1, 1, 1, 0})) << "Saturday: no point today, outputs unchanged";
    }
}

TEST_F(WTest, HeatingStartsNoEarlierThanMaxOptZeit)
{
    w.Record.MaxOptZeit = 60;
    raum = [](int) { return 5.0; };
    Laufe(Mo, 0, Uhrzeit(6, 0));
    EXPECT_EQ(Zustand().Phase, 2);
    Pass(Mo, 6, 0, 0);
    EXPECT_EQ(Zustand().Phase, 3);
}

TEST_F(WTest, ARoomAlreadyWarmIsHeatedAtOnceWithoutLearning)
{
    raum = [](int) { return 22.0; };
    // (21 - 22)² x 2 + 10 = 12 minutes: start at 06:48.
    Laufe(Mo, 0, Uhrzeit(6, 48));
    EXPECT_EQ(Zustand().Phase, 2);
    Pass(Mo, 6, 48, 0);
    EXPECT_EQ(Zustand().Phase, 3);
    Pass(Mo, 6, 48, 30);
    EXPECT_EQ(Zustand().Phase, 4);
    EXPECT_EQ(Ausgaenge(), (TAusgaenge{1, 1, 1, 0}));
    EXPECT_EQ(Zustand().fH, 2.0);
}

TEST_F(WTest, AnOnPointAtHalfPastMidnightStartsHeatingAtMidnight)
{
    Programm().Punkt(1, 1) = Punkt(1, 1, 0, 30); // Monday 00:30 on
    Programm().Punkt(1, 2) = TSchaltpunkt{};
    raum = [](int) { return 17.0; };
    Laufe(So, Uhrzeit(23, 50), 24 * 60, [&](int minute, int sekunde) {
        if (minute > Uhrzeit(23, 50) || sekunde > 0) {
            ASSERT_EQ(Zustand().Phase, 1) << "the point is tomorrow: no plan crosses midnight";
        }
    });
    Pass(Mo, 0, 0, 0);
    EXPECT_EQ(Zustand().Phase, 2);
    EXPECT_EQ(Zustand().PlanMinute, 30);
    Pass(Mo, 0, 0, 30);
    EXPECT_EQ(Zustand().Phase, 3) << "42 minutes needed, start clamped to 00:00";
}

TEST_F(WTest, AChannelOutsideOneToThirtyTwoDoesNothing)
{
    for (const std::int32_t kanal : {0, 33, -1}) {
        SCOPED_TRACE(kanal);
        TModulLauf<TWModul> lauf(DoWModul, Raum());
        lauf.Record.Kanal = kanal;
        lauf.Abbild->X[1] = 17.0;
        lauf.Abbild->Y[1] = 9;
        lauf.Abbild->Datenspeicher[Block] = 55;
        lauf.Pass();
        lauf.Pass();
        EXPECT_EQ(lauf.Abbild->Y[1], 9);
        EXPECT_EQ(lauf.Abbild->Datenspeicher[Block], 55);
    }
}
