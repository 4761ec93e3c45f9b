// The real Quvera_PANO, started offscreen in a temporary program folder: it creates the process
// image and holds it, so that a runtime started later finds what was written into it.
#include "Prozessabbild.h"
#include "TempOrdner.h"

#include "Programme.h"
#include "TestAbbild.h"
#include "Warten.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qvr;

namespace {

// Both programs share one temporary folder, which is also each one's working directory, so the
// runtime started later finds the table and settings written there.
class QuveraPanoTest : public ::testing::Test
{
protected:
    QuveraPanoTest()
    {
        for (const char* name : {"Quvera_PANO", "Quvera_RT"}) {
            KopiereProgramm(name, programm);
        }
    }
    // Runs before the members are destroyed, so neither process still runs when the folder is
    // removed.
    ~QuveraPanoTest() override
    {
        for (QProcess* p : {&pano, &runtime}) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(10000);
            }
        }
    }

    void Starte(QProcess& prozess, const char* name)
    {
        StarteOffscreen(prozess, programm / name, programm.Pfad(), abbild.Name);
    }

    TTempOrdner programm;
    test::TTestAbbild abbild{"it_pano"};
    QProcess pano;
    QProcess runtime;
};

} // namespace

TEST_F(QuveraPanoTest, CreatesTheProcessImageAndHoldsItForALaterRuntime)
{
    programm.Schreibe("QVR_PANO.INI", "[Element1]\r\nObjekt=V\r\nEvent=*\r\nVariable=H\r\nNummer=7\r\n");
    Starte(pano, "Quvera_PANO");

    std::unique_ptr<TProzessabbildSicht> sicht;
    ASSERT_TRUE(Warte([&] { return (sicht = TProzessabbildSicht::Oeffnen(abbild.Name)) != nullptr; }))
        << "the visualisation created and holds the process image";
    sicht->Abbild().V[9] = 3.5;
    // A nonzero word that the runtime started later is expected to clear.
    sicht->Abbild().Kommando = cmdWriteRegelfile;
    // Dropping the view leaves the visualisation as the block's only holder while the runtime is
    // not yet started.
    sicht.reset();

    programm.Schreibe("QVR.INI", "[SETTINGS]\r\nZeitraster=20\r\n");
    programm.Schreibe("Control.mtb", KleineTabelle());
    Starte(runtime, "Quvera_RT");
    ASSERT_TRUE(Warte([&] {
        sicht = TProzessabbildSicht::Oeffnen(abbild.Name);
        // KleineTabelle's default puts 21.5 onto F 2 and H 7 copies it from wire 3, so this value
        // shows the table runs on the same block.
        return sicht != nullptr && sicht->Abbild().H[7] == 21.5;
    })) << "the runtime runs on the visualisation's block";
    EXPECT_EQ(sicht->Abbild().V[9], 3.5) << "what was written while only the visualisation held the block";
    EXPECT_EQ(sicht->Abbild().Kommando, 0) << "a runtime that starts later clears the command word";
    EXPECT_EQ(pano.state(), QProcess::Running);
}
