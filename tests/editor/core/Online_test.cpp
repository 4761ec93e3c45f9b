#include "Online.h"

#include "Editor.h"
#include "Fehler.h"
#include "Prozessabbild.h"
#include "TempOrdner.h"
#include "TestAbbild.h"
#include "TestProjekt.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>

using namespace qvr;

namespace {

// A project with one module, and a process image of a test-only name that the test holds as
// the runtime would.
class OnlineTest : public ::testing::Test
{
protected:
    OnlineTest()
    {
        ed.InitRKreise([](const EQvrFehler&) {});
        test::Setze(ed.QVR, 3, 1, 1, 'E');
    }

    // The runtime starts and publishes the sums of the table it loaded.
    TProzessabbild& StarteLaufzeit(const TChecksum& summen)
    {
        laufzeit = TProzessabbildSicht::OeffnenOderErzeugen(name);
        EXPECT_TRUE(laufzeit);
        std::memcpy(laufzeit->Abbild().Checksum, summen.data(), sizeof(laufzeit->Abbild().Checksum));
        return laufzeit->Abbild();
    }
    // The sums of the project's own table.
    TChecksum EigeneSummen()
    {
        BuildChecksum(ed);
        return ed.Generator.Checksum;
    }

    const qvr::test::TTestAbbild abbild{"online"};
    const std::string& name = abbild.Name;
    TTempOrdner ordner;
    TEditor ed{ordner.Pfad()};
    std::unique_ptr<TProzessabbildSicht> laufzeit;
};

} // namespace

TEST(ChecksumText, OwnSumsThenThoseOfTheProcessImage)
{
    const std::uint32_t abbild[4] = {11, 12, 13, 15};
    EXPECT_EQ(ChecksumText({11, 12, 13, 14}, abbild), "Checksum nicht identisch 11 12 13 14-11 12 13 15");
    const std::uint32_t gross[4] = {4294967295u, 0, 0, 0};
    EXPECT_EQ(ChecksumText({0, 0, 0, 0}, gross), "Checksum nicht identisch 0 0 0 0-4294967295 0 0 0");
}

TEST_F(OnlineTest, WithoutARunningProgramTheServerIsNotRunning)
{
    const TAnbindung a = DebugStarten(ed, name);
    EXPECT_EQ(a.Status, TAnbindungsStatus::KeinServer);
    EXPECT_EQ(a.Meldung, "Server not running.");
    EXPECT_EQ(ed.Prozessabbild, nullptr);
    EXPECT_FALSE(ed.DebugModus);

    // A block that its last holder left behind is no running program either.
    {
        auto verlassen = TProzessabbildSicht::OeffnenOderErzeugen(name);
    }
    EXPECT_EQ(Anbinden(ed, name).Status, TAnbindungsStatus::KeinServer);
}

TEST_F(OnlineTest, TheSameTableAttachesAndStartsTheLiveDisplay)
{
    TProzessabbild& pa = StarteLaufzeit(EigeneSummen());
    ed.Werkzeug = 'E';
    const TAnbindung a = DebugStarten(ed, name);
    ASSERT_TRUE(a.Ok()) << a.Meldung;
    EXPECT_TRUE(a.Meldung.empty());
    EXPECT_TRUE(ed.DebugModus);
    EXPECT_EQ(ed.Werkzeug, '+');
    EXPECT_TRUE(ZeitgeberNoetig(ed));
    // The editor sees what the runtime writes, and the other way round.
    pa.E[5] = 21.5;
    EXPECT_EQ(ed.Prozessabbild->E[5], 21.5);

    DebugBeenden(ed);
    EXPECT_FALSE(ed.DebugModus);
    EXPECT_FALSE(ZeitgeberNoetig(ed));
    EXPECT_EQ(ed.Prozessabbild, &ed.ProzessabbildHandle->Abbild()) << "stays mapped";
}

TEST_F(OnlineTest, AnotherTableIsReportedWithBothSumsAndKeepsTheView)
{
    TChecksum falsch = EigeneSummen();
    falsch[3] += 1;
    StarteLaufzeit(falsch);
    const TAnbindung a = DebugStarten(ed, name);
    EXPECT_EQ(a.Status, TAnbindungsStatus::ChecksumFalsch);
    EXPECT_EQ(a.Meldung, ChecksumText(EigeneSummen(), laufzeit->Abbild().Checksum));
    EXPECT_FALSE(ed.DebugModus);
    ASSERT_NE(ed.Prozessabbild, nullptr);
    TProzessabbild* sicht = ed.Prozessabbild;

    // The block's name is gone, so opening again would fail: a second attach only compares,
    // here after the runtime loaded the project's table.
    ::shm_unlink(name.c_str());
    std::memcpy(laufzeit->Abbild().Checksum, EigeneSummen().data(), sizeof(laufzeit->Abbild().Checksum));
    const TAnbindung b = DebugStarten(ed, name);
    EXPECT_TRUE(b.Ok()) << b.Meldung;
    EXPECT_EQ(ed.Prozessabbild, sicht);
}

TEST_F(OnlineTest, AProjectWithoutATableNeverMatchesAnEmptyRuntime)
{
    ed.LeereProjekt();
    // A runtime that loaded no table publishes the sums 0 0 0 0, as would an empty table.
    StarteLaufzeit({0, 0, 0, 0});
    const TAnbindung a = DebugStarten(ed, name);
    EXPECT_EQ(a.Status, TAnbindungsStatus::KeineTabelle);
    EXPECT_NE(a.Meldung.find("keine Module"), std::string::npos) << a.Meldung;
    EXPECT_FALSE(ed.DebugModus);
    EXPECT_NE(ed.Prozessabbild, nullptr);
}

TEST_F(OnlineTest, ARuntimeStartedAgainFindsTheValuesTheEditorKeptAlive)
{
    StarteLaufzeit(EigeneSummen()).E[5] = 3.5;
    ASSERT_TRUE(Anbinden(ed, name).Ok());
    laufzeit.reset(); // the runtime ends
    EXPECT_EQ(ed.Prozessabbild->E[5], 3.5);

    auto neu = TProzessabbildSicht::OeffnenOderErzeugen(name);
    ASSERT_TRUE(neu);
    EXPECT_FALSE(neu->Neu());
    EXPECT_EQ(neu->Abbild().E[5], 3.5);
}

TEST_F(OnlineTest, SUhrCopiesTheRuntimesTimeProgramOnlyInDebugMode)
{
    TProzessabbild& pa = StarteLaufzeit(EigeneSummen());
    pa.Schaltprogramm.Punkt(32, 10) = TSchaltpunkt{1, {}, 0x41, 23, 59};
    ASSERT_TRUE(Anbinden(ed, name).Ok());
    ed.Modified = false;

    HoleSchaltprogramm(ed);
    EXPECT_EQ(ed.Schaltprogramm.Punkt(32, 10).Stunde, 0) << "debug mode is off";

    ASSERT_TRUE(DebugStarten(ed, name).Ok());
    HoleSchaltprogramm(ed);
    EXPECT_EQ(std::memcmp(&ed.Schaltprogramm, &pa.Schaltprogramm, sizeof(TSchaltprogramm)), 0);
    EXPECT_FALSE(ed.Modified);
}
