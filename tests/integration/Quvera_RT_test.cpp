// The real Quvera_RT, started offscreen in a temporary program folder with a small table: the
// test watches the process image from outside as the editor or the visualisation would.
#include "Module.h"
#include "Modultabelle.h"
#include "Prozessabbild.h"
#include "TempOrdner.h"

#include "Warten.h"
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace qvr;

namespace {

// The table file as the editor writes it, with one loop (sampling time 20): F 2 = 21.5 onto
// wire 3, H 7 from wire 3 onto wire 4, and X 5 := X 3 + X 4.
std::string Tabelle()
{
    std::vector<std::uint8_t> puffer(TabellenGroesse);
    TTabellenSchreiber schreiber(puffer);
    schreiber.SchreibeKopf(TSchaltprogramm{});
    schreiber.BeginneBlock(1, 20);
    const TFModul f{.Nummer = 2, .Wert = 21.5, .Out = 3};
    const THModul h{.Nummer = 7, .In = 3, .Out = 4};
    const TBModul b{.Funktion = 0, .Skalierung = 1.0, .In1 = 3, .In2 = 4, .Out = 5};
    schreiber.SchreibeEintrag('F', ModulPosition(0, 0), &f);
    schreiber.SchreibeEintrag('H', ModulPosition(1, 0), &h);
    schreiber.SchreibeEintrag('B', ModulPosition(2, 0), &b);
    schreiber.BeendeBlock();
    EXPECT_TRUE(schreiber.Fertig());
    const auto tabelle = schreiber.Tabelle();
    return std::string(tabelle.begin(), tabelle.end());
}

class QuveraRtTest : public ::testing::Test
{
protected:
    QuveraRtTest() : abbildName("/qvr_it_rt_" + std::to_string(::getpid()))
    {
        ::shm_unlink(abbildName.c_str());
        std::filesystem::copy_file(std::string(QVR_BIN_DIR) + "/Quvera_RT", programm / "Quvera_RT");
    }
    ~QuveraRtTest() override
    {
        if (prozess.state() != QProcess::NotRunning) {
            prozess.kill();
            prozess.waitForFinished(10000);
        }
        ::shm_unlink(abbildName.c_str());
    }

    void Starte()
    {
        auto umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert("QT_QPA_PLATFORM", "offscreen");
        umgebung.insert("QVR_SHM_NAME", QString::fromStdString(abbildName));
        prozess.setProcessEnvironment(umgebung);
        // The table is named without a folder: it is found in the current directory, while the
        // settings come from the program folder.
        prozess.setWorkingDirectory(QString::fromStdString(arbeit.Pfad()));
        prozess.setProcessChannelMode(QProcess::ForwardedChannels);
        prozess.start(QString::fromStdString(programm / "Quvera_RT"), {});
        ASSERT_TRUE(prozess.waitForStarted(10000));
    }

    TTempOrdner programm;
    TTempOrdner arbeit;
    std::string abbildName;
    QProcess prozess;
};

} // namespace

TEST_F(QuveraRtTest, RunsTheTableAndPublishesItsChecksumInTheProcessImage)
{
    const std::string datei = Tabelle();
    const std::string body = datei.substr(TabellenKopfGroesse);
    programm.Schreibe("QVR.INI",
                      "[SETTINGS]\r\nZeitraster=20\r\n[VERZEICHNISSE]\r\nSteuerprogramm=Control.mtb\r\n");
    arbeit.Schreibe("Control.mtb", datei);
    Starte();

    std::unique_ptr<TProzessabbildSicht> sicht;
    ASSERT_TRUE(Warte([&] { return (sicht = TProzessabbildSicht::Oeffnen(abbildName)) != nullptr; }))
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
