// The real Quvera_RT, started offscreen in a temporary program folder with a small table: the
// test watches the process image from outside as the editor or the visualisation would.
#include "Module.h"
#include "Modultabelle.h"
#include "Prozessabbild.h"
#include "TempOrdner.h"

#include "Programme.h"
#include "TestAbbild.h"
#include "Warten.h"
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <vector>

using namespace qvr;

namespace {

class QuveraRtTest : public TProgrammTest<>
{
protected:
    QuveraRtTest() : TProgrammTest("Quvera_RT", "it_rt") {}
    ~QuveraRtTest() override { Beende(); } // before its working folder is removed

    void Starte()
    {
        // The table is named without a folder: it is found in the current directory, while the
        // settings come from the program folder.
        StarteIn(arbeit.Pfad());
    }

    TTempOrdner arbeit;
};

} // namespace

TEST_F(QuveraRtTest, RunsTheTableAndPublishesItsChecksumInTheProcessImage)
{
    const std::string datei = KleineTabelle();
    const std::string body = datei.substr(TabellenKopfGroesse);
    programm.Schreibe("QVR.INI",
                      "[SETTINGS]\r\nZeitraster=20\r\n[VERZEICHNISSE]\r\nSteuerprogramm=Control.mtb\r\n");
    arbeit.Schreibe("Control.mtb", datei);
    Starte();

    std::unique_ptr<TProzessabbildSicht> sicht;
    ASSERT_TRUE(Warte([&] { return (sicht = TProzessabbildSicht::Oeffnen(abbild.Name)) != nullptr; }))
        << "the runtime holds the process image";
    const TProzessabbild& pa = sicht->Abbild();
    ASSERT_TRUE(Warte([&] { return pa.X[5] == 43.0; })) << "X 5 = " << pa.X[5];
    EXPECT_EQ(pa.F[2], 21.5);
    EXPECT_EQ(pa.H[7], 21.5);

    const auto summen =
        RumpfChecksum(std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(pa.Checksum[k], summen[static_cast<std::size_t>(k)]) << k;
    }

    // The loop keeps running: a value forced into F reaches the wires at the next pass.
    sicht->Abbild().F[2] = 1.0;
    EXPECT_TRUE(Warte([&] { return pa.X[5] == 2.0; })) << "X 5 = " << pa.X[5];

    // A rewrite requested through the command word puts the time program at the file's head.
    sicht->Abbild().Schaltprogramm.Punkt(3, 1) = TSchaltpunkt{1, {}, 0x7F, 5, 45};
    sicht->Abbild().Kommando = cmdWriteRegelfile;
    // The command word is cleared before the file is written; the new file replaces the old
    // one in one step.
    std::string neu;
    ASSERT_TRUE(Warte([&] {
        neu = arbeit.Lies("Control.mtb");
        return pa.Kommando == 0 && neu.size() >= TabellenKopfGroesse &&
               std::memcmp(neu.data(), &pa.Schaltprogramm, TabellenKopfGroesse) == 0;
    }));
    ASSERT_EQ(neu.size(), datei.size());
    EXPECT_EQ(std::memcmp(neu.data(), &pa.Schaltprogramm, TabellenKopfGroesse), 0);
    EXPECT_EQ(neu.substr(TabellenKopfGroesse), body);
}

TEST_F(QuveraRtTest, ASecondRuntimeOnTheBlockWaitsAtItsMessageAndLeavesThePlantAlone)
{
    programm.Schreibe("QVR.INI", "[SETTINGS]\r\nZeitraster=20\r\n");
    arbeit.Schreibe("Control.mtb", KleineTabelle());
    Starte();
    std::unique_ptr<TProzessabbildSicht> sicht;
    ASSERT_TRUE(Warte([&] {
        sicht = TProzessabbildSicht::Oeffnen(abbild.Name);
        return sicht != nullptr && sicht->Abbild().X[5] == 43.0;
    })) << "the first runtime runs";
    TProzessabbild& pa = sicht->Abbild();
    pa.Kommando = 5; // a word only a starting runtime clears
    const std::uint32_t summe = pa.Checksum[0];

    // Started in another folder with another table, as by mistake on the same machine.
    TTempOrdner zweitesProgramm;
    TTempOrdner zweiteArbeit;
    KopiereProgramm("Quvera_RT", zweitesProgramm);
    zweitesProgramm.Schreibe("QVR.INI", "[SETTINGS]\r\nZeitraster=20\r\n");
    std::string fremd = KleineTabelle(-52.5);
    fremd[0] = '\x7F'; // a time program of its own
    zweiteArbeit.Schreibe("Control.mtb", fremd);
    QProcess zweite;
    StarteOffscreen(zweite, zweitesProgramm / "Quvera_RT", zweiteArbeit.Pfad(), abbild.Name);
    ASSERT_TRUE(Warte([&] { return FaengtSignal(zweite.processId(), SIGTERM); }));
    QThread::msleep(1500); // long enough for a runtime to start and run 50 cycles

    EXPECT_EQ(zweite.state(), QProcess::Running) << "its message waits for the operator";
    EXPECT_EQ(pa.X[5], 43.0) << "the first runtime's loop alone runs";
    EXPECT_EQ(pa.F[2], 21.5);
    EXPECT_EQ(pa.Checksum[0], summe);
    EXPECT_EQ(pa.Kommando, 5);
    EXPECT_EQ(std::memcmp(&pa.Schaltprogramm, KleineTabelle().data(), TabellenKopfGroesse), 0);

    // Its message answered (here: ended by the system), it ends; the first runs on.
    ASSERT_EQ(::kill(static_cast<pid_t>(zweite.processId()), SIGTERM), 0);
    ASSERT_TRUE(zweite.waitForFinished(20000));
    EXPECT_EQ(zweite.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(zweite.exitCode(), 1) << "ended as a runtime that did not run";
    pa.F[2] = 1.0;
    EXPECT_TRUE(Warte([&] { return pa.X[5] == 2.0; })) << "X 5 = " << pa.X[5];
    EXPECT_EQ(prozess.state(), QProcess::Running);
}
