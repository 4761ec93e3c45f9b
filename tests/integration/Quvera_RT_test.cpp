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

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <vector>

using namespace qvr;

namespace {

class QuveraRtTest : public ::testing::Test
{
protected:
    QuveraRtTest()
    {
        std::filesystem::copy_file(std::string(QVR_BIN_DIR) + "/Quvera_RT", programm / "Quvera_RT");
    }
    ~QuveraRtTest() override
    {
        if (prozess.state() != QProcess::NotRunning) {
            prozess.kill();
            prozess.waitForFinished(10000);
        }
    }

    void Starte()
    {
        // The table is named without a folder: it is found in the current directory, while the
        // settings come from the program folder.
        StarteOffscreen(prozess, programm / "Quvera_RT", arbeit.Pfad(), abbild.Name);
    }

    TTempOrdner programm;
    TTempOrdner arbeit;
    test::TTestAbbild abbild{"it_rt"};
    QProcess prozess;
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
    ASSERT_TRUE(Warte([&] { return pa.Kommando == 0; }));
    const std::string neu = arbeit.Lies("Control.mtb");
    ASSERT_EQ(neu.size(), datei.size());
    EXPECT_EQ(std::memcmp(neu.data(), &pa.Schaltprogramm, TabellenKopfGroesse), 0);
    EXPECT_EQ(neu.substr(TabellenKopfGroesse), body);
}
