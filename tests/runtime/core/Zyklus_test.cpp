// The control cycle driven tick by tick on a stepped clock.
#include "Module.h"
#include "SteuerungFixture.h"
#include "Tabellenbau.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace qvr;
using namespace qvr::rt;

namespace {

std::string Datei(TTabellenBau& bau)
{
    return bau.Datei();
}

} // namespace

// Three loops with sampling times of 1000, 7 and 20 ms, each holding a counter. With X[6] at 1.0,
// every run of a loop raises its counter by 1, as the expected counts show.
TEST_F(SteuerungTest, LoopsRunOnTheFirstPassAndThenOnMultiplesOfTheirSamplingTime)
{
    TTabellenBau bau;
    bau.Kreis(1, 1000)
        .Modul('B', Zaehler(10))
        .Kreis(2, 7)
        .Modul('B', Zaehler(110))
        .Kreis(3, 20)
        .Modul('B', Zaehler(210));
    ASSERT_EQ(Starte(Datei(bau)), TStart::Laeuft);
    Abbild().X[6] = 1.0;

    // 101 ticks, at 0 to 2000 ms. The 20 ms loop runs on every tick, which gives 101. The 7 ms
    // loop runs only on ticks that are multiples of 140 ms (140 to 1960 makes 14), plus the first
    // pass at 0. The 1000 ms loop runs at the first pass, at 1000 and at 2000.
    for (long long ms = 0; ms <= 2000; ms += 20) {
        Tick(ms);
    }
    EXPECT_EQ(steuerung->UhrWerte().MsTick, 2000);
    EXPECT_EQ(Abbild().X[10], 1 + 2) << "first pass, then MsTick 1000 and 2000";
    EXPECT_EQ(Abbild().X[110], 1 + 14) << "first pass, then the multiples of 140";
    EXPECT_EQ(Abbild().X[210], 101) << "every tick";
}

TEST_F(SteuerungTest, FirstPassComesAgainAfterReload)
{
    TTabellenBau bau;
    // The F module writes its constant into F[3] and wire 7 on the first pass. Later passes only
    // copy F[3] to wire 7.
    bau.Kreis(1, 20).Modul('F', TFModul{.Nummer = 3, .Wert = 5.0, .Out = 7});
    ASSERT_EQ(Starte(Datei(bau)), TStart::Laeuft);
    Tick(0);
    EXPECT_EQ(Abbild().X[7], 5.0);
    Abbild().F[3] = 9.0; // as the debugger or the visualisation would
    Tick(20);
    EXPECT_EQ(Abbild().X[7], 9.0) << "the constant is written on the first pass only";

    // Reloading brings back the first pass, which resets F[3] from the table and overwrites the
    // 9.0.
    steuerung->NewLoadClick();
    Tick(40);
    EXPECT_EQ(Abbild().F[3], 5.0);
    EXPECT_EQ(Abbild().X[7], 5.0);
}

TEST_F(SteuerungTest, ShorterReloadRunsOnlyItsOwnLoops)
{
    TTabellenBau lang;
    lang.Kreis(1, 20).Modul('B', Zaehler(10)).Kreis(2, 20).Modul('B', Zaehler(110));
    ASSERT_EQ(Starte(Datei(lang)), TStart::Laeuft);
    Abbild().X[6] = 1.0;
    Tick(0);

    TTabellenBau kurz;
    kurz.Kreis(1, 20).Modul('B', Zaehler(10));
    // The shorter table replaces the control file, so the reload reads only loop 1.
    ordner.Schreibe("Control.mtb", Datei(kurz));
    steuerung->NewLoadClick();
    Tick(20);
    Tick(40);
    // Loop 1 ran at 0, 20 and 40 ms. Loop 2's counter keeps the 1 from its only run before the
    // reload.
    EXPECT_EQ(Abbild().X[10], 3.0);
    EXPECT_EQ(Abbild().X[110], 1.0);
}

TEST_F(SteuerungTest, TimeChannelsAreEvaluatedEveryHundredthCycle)
{
    // A file of only zero bytes loads but holds no loops. Process_SKanal is swapped for a counter,
    // so the test only sees when the evaluation is called.
    ASSERT_EQ(Starte(std::string(5121, '\0')), TStart::Laeuft);
    int auswertungen = 0;
    steuerung->Process_SKanal = [&] { ++auswertungen; };
    long long ms = 0;
    const auto ticks = [&](int n) {
        for (int i = 0; i < n; ++i, ms += 20) {
            Tick(ms);
        }
    };
    ticks(99);
    EXPECT_EQ(auswertungen, 0);
    ticks(1);
    EXPECT_EQ(auswertungen, 1);
    // CycleCounter reads 0 right after the evaluating cycle, so the count restarts from there.
    EXPECT_EQ(steuerung->CycleCounter, 0);
    // The 150 further ticks bring the total to 250 cycles, so only cycle 200 adds an evaluation.
    ticks(150);
    EXPECT_EQ(auswertungen, 2);

    // After "Neu laden" the count starts again: the next evaluation is the 100th cycle.
    steuerung->NewLoadClick();
    ticks(99);
    EXPECT_EQ(auswertungen, 2);
    ticks(1);
    EXPECT_EQ(auswertungen, 3);
}

TEST_F(SteuerungTest, ConfigStopsControlAndSwitchesListeningOff)
{
    TTabellenBau bau;
    bau.Kreis(1, 20).Modul('B', Zaehler(10));
    ASSERT_EQ(Starte(Datei(bau)), TStart::Laeuft);
    Abbild().X[6] = 1.0;
    Tick(0);
    // Without an active box, cycles send nothing and do not update the cycle label.
    EXPECT_EQ(boxen.Listen, std::vector{true}) << "the first tick in Run switches listening on";
    EXPECT_TRUE(anzeige.Zyklen.empty()) << "without an active box the counter label stays";
    EXPECT_EQ(boxen.Sendungen, 0);

    // In Config the loops stand still (X[10] stays 1) and listening is switched off. Run switches
    // it back on, and the next tick runs a cycle again.
    steuerung->rbConfigClick();
    Tick(20);
    Tick(40);
    EXPECT_EQ(boxen.Listen, (std::vector{true, false}));
    EXPECT_EQ(anzeige.Modi.back(), TBetriebsart::Config);
    EXPECT_EQ(Abbild().X[10], 1.0);

    steuerung->rbRunClick();
    Tick(60);
    EXPECT_EQ(boxen.Listen, (std::vector{true, false, true}));
    EXPECT_EQ(Abbild().X[10], 2.0);
    EXPECT_EQ(anzeige.Modi.back(), TBetriebsart::Run);
}

TEST_F(SteuerungTest, IoSetupStopsControlUntilRunIsChosenAndLeavesListeningOn)
{
    // With an active box, every cycle sends once and shows its cycle number.
    boxen.Aktiv = true;
    TTabellenBau bau;
    bau.Kreis(1, 20).Modul('B', Zaehler(10));
    ASSERT_EQ(Starte(Datei(bau)), TStart::Laeuft);
    EXPECT_TRUE(steuerung->BoardAktiv);
    Abbild().X[6] = 1.0;
    Tick(0);
    Tick(20);
    EXPECT_EQ(anzeige.Zyklen, (std::vector{1, 2}));
    EXPECT_EQ(boxen.Sendungen, 2);

    // IO setup stops the loops, the sending and the cycle label, but does not switch listening
    // off. Run resumes all three.
    steuerung->btSetupClick();
    Tick(40);
    Tick(60);
    EXPECT_EQ(boxen.Listen, std::vector{true});
    EXPECT_EQ(anzeige.Zyklen.size(), 2u) << "the counter label stops";
    EXPECT_EQ(Abbild().X[10], 2.0);

    steuerung->rbRunClick();
    Tick(80);
    EXPECT_EQ(Abbild().X[10], 3.0);
    EXPECT_EQ(boxen.Sendungen, 3);
}

TEST_F(SteuerungTest, AnErrorInACycleStopsControlUntilReload)
{
    boxen.Aktiv = true;
    boxen.SendenScheitert = true;
    TTabellenBau bau;
    // Wire 0 is the F module's output. The F module shows whether the restart after the reload ran
    // a first pass.
    bau.Kreis(1, 20).Modul('B', Zaehler(10)).Modul('F', TFModul{.Nummer = 3, .Wert = 5.0, .Out = 0});
    ASSERT_EQ(Starte(Datei(bau)), TStart::Laeuft);
    Abbild().X[6] = 1.0;

    Tick(0);
    ASSERT_EQ(anzeige.Fehlermeldungen, std::vector<std::string>{"Senden gescheitert"});
    // After a failed send, CycleBusy stays set. Later ticks then run no loops, do not advance the
    // clock and do not repeat the message.
    EXPECT_TRUE(steuerung->CycleBusy);
    const std::int32_t msTick = steuerung->UhrWerte().MsTick;
    Tick(20);
    Tick(40);
    EXPECT_EQ(anzeige.Fehlermeldungen.size(), 1u) << "shown once";
    EXPECT_EQ(Abbild().X[10], 1.0) << "loops stop";
    EXPECT_EQ(steuerung->UhrWerte().MsTick, msTick) << "the clock stops";

    // The command word is still served while control stands.
    Abbild().Kommando = cmdWriteRegelfile;
    // WndProc still handles the command word while control stands, and clears it to 0.
    steuerung->WndProc(false);
    EXPECT_EQ(Abbild().Kommando, 0);

    boxen.SendenScheitert = false;
    // F[3] is set to 1 before the reload, so the 5.0 afterwards proves that the first pass ran
    // again.
    Abbild().F[3] = 1.0;
    steuerung->NewLoadClick();
    Tick(60);
    EXPECT_FALSE(steuerung->CycleBusy);
    EXPECT_EQ(Abbild().X[10], 2.0);
    EXPECT_EQ(Abbild().F[3], 5.0) << "control restarts with a first pass";
}

TEST_F(SteuerungTest, AnErrorSwitchingListeningOnDoesNotStopLaterCycles)
{
    // A failed switch to listening costs only that one tick. The next tick runs a cycle without
    // trying to switch listening on again, so Listen keeps one entry.
    boxen.ListenScheitert = true;
    TTabellenBau bau;
    bau.Kreis(1, 20).Modul('B', Zaehler(10));
    ASSERT_EQ(Starte(Datei(bau)), TStart::Laeuft);
    Abbild().X[6] = 1.0;
    Tick(0);
    EXPECT_EQ(anzeige.Fehlermeldungen, std::vector<std::string>{"Port belegt"});
    EXPECT_EQ(Abbild().X[10], 0.0) << "that tick runs no cycle";
    EXPECT_FALSE(steuerung->CycleBusy);
    Tick(20);
    EXPECT_EQ(Abbild().X[10], 1.0);
    EXPECT_EQ(boxen.Listen.size(), 1u);
}
