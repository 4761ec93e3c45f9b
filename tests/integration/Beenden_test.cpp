// The real programs ended by the system, as a logout or a script ends them: each ends cleanly,
// and the last holder of the process image removes its name.
#include "TempOrdner.h"
#include "TestAbbild.h"

#include "Programme.h"
#include "Warten.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

#include <filesystem>
#include <ostream>
#include <string>

namespace {

struct TFall
{
    const char* Programm;
    int Signal;
};

void PrintTo(const TFall& f, std::ostream* os)
{
    *os << f.Programm << " ended by signal " << f.Signal;
}

class BeendenTest : public TProgrammTest<::testing::TestWithParam<TFall>>
{
protected:
    BeendenTest() : TProgrammTest(GetParam().Programm, "ende") {}
};

TEST_P(BeendenTest, AProgramEndedByASignalEndsCleanlyAndRemovesTheProcessImage)
{
    programm.Schreibe("QVR.INI", "[SETTINGS]\r\nZeitraster=20\r\n");
    programm.Schreibe("Control.mtb", KleineTabelle());
    programm.Schreibe("QVR_PANO.INI", "[Element1]\r\nObjekt=V\r\nEvent=*\r\nVariable=H\r\nNummer=7\r\n");
    StarteIn(programm.Pfad());
    ASSERT_TRUE(Warte([&] { return abbild.Benannt(); })) << "the program holds the process image";

    ASSERT_EQ(::kill(static_cast<pid_t>(prozess.processId()), GetParam().Signal), 0);
    ASSERT_TRUE(prozess.waitForFinished(20000));
    EXPECT_EQ(prozess.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(prozess.exitCode(), 0);
    EXPECT_FALSE(abbild.Benannt()) << "the last holder removed the block's name";
}

INSTANTIATE_TEST_SUITE_P(Programme, BeendenTest,
                         ::testing::Values(TFall{"Quvera_RT", SIGTERM}, TFall{"Quvera_PANO", SIGTERM},
                                           TFall{"Quvera_RT", SIGINT}, TFall{"Quvera_PANO", SIGHUP}),
                         [](const ::testing::TestParamInfo<TFall>& info) {
                             return std::string(info.param.Programm) + "_" +
                                    std::to_string(info.param.Signal);
                         });

// A program whose start-up message waits for the operator when the system ends it: the message
// closes, and the program ends instead of opening its window.
struct TStartmeldung
{
    const char* Programm;
    const char* Meldung;
    bool HaeltAbbild; // a block is held while the message waits
};

void PrintTo(const TStartmeldung& f, std::ostream* os)
{
    *os << f.Programm << " at \"" << f.Meldung << "\"";
}

class StartmeldungTest : public TProgrammTest<::testing::TestWithParam<TStartmeldung>>
{
protected:
    StartmeldungTest() : TProgrammTest(GetParam().Programm, "meldung") {}
};

TEST_P(StartmeldungTest, ASignalWhileAStartUpMessageWaitsEndsTheProgram)
{
    // The runtime's table is a folder, the visualisation's picture no picture, and the editor
    // finds none of its data files beside it.
    std::filesystem::create_directory(programm / "Control.mtb");
    programm.Schreibe("Anlage.bmp", "kein Bild");
    programm.Schreibe("QVR_PANO.INI", "[GRAFIK]\r\nBild=Anlage.bmp\r\n");
    StarteIn(programm.Pfad());
    ASSERT_TRUE(Warte([&] { return FaengtSignal(prozess.processId(), SIGTERM); }));
    if (GetParam().HaeltAbbild) {
        ASSERT_TRUE(Warte([&] { return abbild.Benannt(); })) << "the message comes after the block";
    }

    ASSERT_EQ(::kill(static_cast<pid_t>(prozess.processId()), SIGTERM), 0);
    ASSERT_TRUE(prozess.waitForFinished(15000)) << "the program went on after its message";
    EXPECT_EQ(prozess.exitStatus(), QProcess::NormalExit);
    EXPECT_FALSE(abbild.Benannt()) << "the last holder removed the block's name";
}

INSTANTIATE_TEST_SUITE_P(
    Programme, StartmeldungTest,
    ::testing::Values(TStartmeldung{"Quvera_RT", "Datei ... kann nicht geöffnet werden", true},
                      TStartmeldung{"Quvera_PANO", "Datei ... ist kein gültiges Bitmap.", true},
                      TStartmeldung{"Quvera", "a missing data file", false}),
    [](const ::testing::TestParamInfo<TStartmeldung>& info) { return std::string(info.param.Programm); });

} // namespace
