#include "Taktgeber.h"

#include "Warten.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

using namespace qvr::rt;

namespace {

class TZaehler : public QObject
{
public:
    int Ticks = 0;
    int Andere = 0;

protected:
    bool event(QEvent* ereignis) override
    {
        if (ereignis->type() == TickEreignis) {
            ++Ticks;
            return true;
        }
        ++Andere;
        return QObject::event(ereignis);
    }
};

void VerarbeiteBis(const TZaehler& zaehler, int ticks, int hoechstensMs)
{
    QElapsedTimer uhr;
    uhr.start();
    while (zaehler.Ticks < ticks && uhr.elapsed() < hoechstensMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

} // namespace

TEST(Taktgeber, PostsOneTickPerPeriod)
{
    constexpr int periodeMs = 10;
    constexpr int ticks = 50;
    TZaehler zaehler;
    QElapsedTimer uhr;
    uhr.start();
    {
        TTaktgeber takt(&zaehler, periodeMs);
        VerarbeiteBis(zaehler, ticks, 5000);
    } // no tick is posted after this
    const qint64 dauer = uhr.elapsed();
    QCoreApplication::processEvents();
    EXPECT_GE(zaehler.Ticks, ticks);
    // Ticks do not come early. Counted, not timed from one tick to another, as a busy machine
    // may hand any single tick over late: the first is due no sooner than half a period after
    // the start (it is pulled onto the wall clock's grid), each further one a period later; one
    // more for the milliseconds' rounding.
    EXPECT_LE(zaehler.Ticks, 1 + (dauer - periodeMs / 2) / periodeMs + 1) << dauer << " ms";
}

TEST(Taktgeber, TicksThatCameDuringALongCycleQueueUpAndAreNotMerged)
{
    TZaehler zaehler;
    TTaktgeber takt(&zaehler, 5);
    // The main thread is busy for 40 periods, as in a long cycle.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    QCoreApplication::sendPostedEvents(&zaehler, TickEreignis);
    EXPECT_GE(zaehler.Ticks, 30) << "each tick is its own event";
}

// Other work on the main thread asks whether a tick waits, to let it go first.
TEST(Taktgeber, ATickWaitsFromItsPostingUntilTheWindowHasTakenIt)
{
    TZaehler zaehler;
    TTaktgeber takt(&zaehler, 5);
    ASSERT_TRUE(Warte([&] { return takt.TickWartet(); }, 5000)) << "posted, not taken";
    QCoreApplication::sendPostedEvents(&zaehler, TickEreignis);
    EXPECT_TRUE(takt.TickWartet()) << "delivered, but the window did not say it took them";

    // Ticks taken beyond those posted (a test's own) are no credit against the next one. (The
    // next tick may come while this runs: then once more.)
    bool frei = false;
    for (int versuch = 0; versuch < 10 && !frei; ++versuch) {
        for (int i = 0; i < 1000; ++i) {
            takt.TickAngekommen();
        }
        frei = !takt.TickWartet();
    }
    EXPECT_TRUE(frei);
    EXPECT_TRUE(Warte([&] { return takt.TickWartet(); }, 5000)) << "the next tick waits again";
}

TEST(Taktgeber, NoTickReachesTheWindowAfterTheTimerEnded)
{
    TZaehler zaehler;
    {
        TTaktgeber takt(&zaehler, 1);
        // Wait for ticks rather than for a fixed time: on a loaded machine the timer thread
        // may not run at all within a few milliseconds.
        VerarbeiteBis(zaehler, 3, 5000);
    }
    QCoreApplication::sendPostedEvents(&zaehler, TickEreignis);
    const int bisher = zaehler.Ticks;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    QCoreApplication::sendPostedEvents(&zaehler, TickEreignis);
    EXPECT_EQ(zaehler.Ticks, bisher);
    EXPECT_GT(bisher, 0);
}

TEST(Taktgeber, PhaseErrorIsTheDistanceFromTheNearestTickPoint)
{
    using namespace std::chrono;
    const auto bei = [](long long us) { return system_clock::time_point(microseconds(us)); };
    struct TFall
    {
        long long wandUs;
        int periodeMs;
        long long fehlerUs;
    };
    const TFall faelle[] = {
        {1'000'050, 20, 0}, // a second and the offset behind the grid point
        {1'000'060, 20, 10},     {1'000'040, 20, -10},
        {1'010'050, 20, 10'000}, // exactly half a period behind
        {1'010'051, 20, -9'999}, // nearer to the next point
        {999'999'950, 7, 900},   // a period that does not divide a second: the grid counts from the epoch
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(PhasenFehler(bei(f.wandUs), f.periodeMs).count(), f.fehlerUs) << f.wandUs;
    }
}

TEST(Taktgeber, TicksComeJustBehindTheWallClocksMultiplesOfThePeriod)
{
    // The scheduler runs a loop when the count of elapsed milliseconds, read from the clock at
    // each cycle, is a multiple of its sampling time: the ticks must meet those milliseconds.
    constexpr long long Periode = 100;
    class TPhase : public QObject
    {
    public:
        std::vector<long long> Us; // behind the last multiple of the period

    protected:
        bool event(QEvent* ereignis) override
        {
            if (ereignis->type() != TickEreignis) {
                return QObject::event(ereignis);
            }
            const auto jetzt = std::chrono::system_clock::now().time_since_epoch();
            Us.push_back(std::chrono::duration_cast<std::chrono::microseconds>(jetzt).count() %
                         (Periode * 1000));
            return true;
        }
    } empfaenger;
    {
        TTaktgeber takt(&empfaenger, static_cast<int>(Periode));
        QElapsedTimer uhr;
        uhr.start();
        while (empfaenger.Us.size() < 15 && uhr.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }
    ASSERT_GE(empfaenger.Us.size(), 15u);
    // At a free phase all ticks would share one arbitrary phase in the period. A loaded machine
    // only ever delays a tick's delivery, so the earliest one shows the phase the thread keeps.
    const long long frueheste = *std::min_element(empfaenger.Us.begin(), empfaenger.Us.end());
    EXPECT_LT(frueheste, 5000) << "microseconds behind the grid";
}
