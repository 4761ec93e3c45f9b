// What the tests of whole programs share: a small table for the runtime, the program copied
// into a program folder of its own, and its start offscreen, in its folder, on a process image
// block of its own.
#pragma once

#include "Module.h"
#include "Modultabelle.h"
#include "TempOrdner.h"
#include "TestAbbild.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <fstream>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// The table file as the editor writes it, with one loop (sampling time 20): F 2 = `festwert`
// onto wire 3, H 7 from wire 3 onto wire 4, and X 5 := X 3 + X 4.
inline std::string KleineTabelle(double festwert = 21.5)
{
    using namespace qvr;
    std::vector<std::uint8_t> puffer(TabellenGroesse);
    TTabellenSchreiber schreiber(puffer);
    schreiber.SchreibeKopf(TSchaltprogramm{});
    schreiber.BeginneBlock(1, 20);
    const TFModul f{.Nummer = 2, .Wert = festwert, .Out = 3};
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

#pragma GCC diagnostic pop

// Starts `programm` offscreen in `arbeitsordner`, mapping the block `abbildName`; its output
// goes to the test's.
inline void StarteOffscreen(QProcess& prozess, const std::string& programm, const std::string& arbeitsordner,
                            const std::string& abbildName)
{
    auto umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("QT_QPA_PLATFORM", "offscreen");
    umgebung.insert("QVR_SHM_NAME", QString::fromStdString(abbildName));
    prozess.setProcessEnvironment(umgebung);
    prozess.setWorkingDirectory(QString::fromStdString(arbeitsordner));
    prozess.setProcessChannelMode(QProcess::ForwardedChannels);
    prozess.start(QString::fromStdString(programm), {});
    ASSERT_TRUE(prozess.waitForStarted(10000));
}

// Copies the built program `name` into the program folder `ordner`.
inline void KopiereProgramm(const std::string& name, const TTempOrdner& ordner)
{
    std::filesystem::copy_file(std::string(QVR_BIN_DIR) + "/" + name, ordner / name);
}

// A test of one program: the program copied into a temporary program folder, a process image
// block of the test's own named after `abbildArt`, and the process, killed at the end if it
// still runs. `TBasis` is ::testing::Test, or ::testing::TestWithParam<...> for the cases of
// several programs.
template <class TBasis = ::testing::Test> class TProgrammTest : public TBasis
{
protected:
    TProgrammTest(const std::string& name, const std::string& abbildArt) : abbild(abbildArt), name_(name)
    {
        KopiereProgramm(name_, programm);
    }
    ~TProgrammTest() override { Beende(); }

    // The program in its folder.
    std::string Programm() const { return programm / name_; }
    // Starts the program offscreen in `arbeitsordner`, on the test's block.
    void StarteIn(const std::string& arbeitsordner)
    {
        StarteOffscreen(prozess, Programm(), arbeitsordner, abbild.Name);
    }
    // Kills the program if it still runs.
    void Beende()
    {
        if (prozess.state() != QProcess::NotRunning) {
            prozess.kill();
            prozess.waitForFinished(10000);
        }
    }

    TTempOrdner programm;
    qvr::test::TTestAbbild abbild;
    QProcess prozess;

private:
    const std::string name_;
};

// Whether the running process `pid` has a handler of its own for `signal` (its "SigCgt" mask):
// from then on the signal reaches the program's handling instead of ending it outright.
inline bool FaengtSignal(qint64 pid, int signal)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string zeile; std::getline(status, zeile);) {
        if (zeile.rfind("SigCgt:", 0) == 0) {
            const unsigned long long maske = std::stoull(zeile.substr(7), nullptr, 16);
            return (maske >> (signal - 1) & 1) != 0;
        }
    }
    return false;
}
