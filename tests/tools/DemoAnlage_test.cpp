// The demo plant's table as the build wrote it beside the programs.
#include "Datei.h"
#include "Module.h"
#include "Modultabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qvr;

namespace {

const std::string demo = QVR_BIN_DIR "/demo/";

struct TGelesenerBlock
{
    TBlock Kopf;
    std::vector<TEintrag> Eintraege;
};

class DemoAnlageTest : public ::testing::Test
{
protected:
    DemoAnlageTest() : tabelle(LiesDatei(demo + "Control.mtb"))
    {
        const TLeseStand stand = LiesRumpf(
            std::span(tabelle).subspan(TabellenKopfGroesse),
            [this](const TBlock& b) {
                bloecke.push_back({b, {}});
                return true;
            },
            [this](const TEintrag& e) { bloecke.back().Eintraege.push_back(e); });
        EXPECT_FALSE(stand.Fehler()) << "walk stopped at " << stand.Offset;
    }

    template <ModulRecord T> static T Record(const TEintrag& e)
    {
        EXPECT_EQ(e.Typ, T::Typ);
        return LiesModul<T>(e.Nutzlast.data());
    }
    static std::string Buchstaben(const TGelesenerBlock& block)
    {
        std::string reihe;
        for (const TEintrag& e : block.Eintraege) {
            reihe += e.Typ;
        }
        return reihe;
    }

    std::vector<std::uint8_t> tabelle;
    std::vector<TGelesenerBlock> bloecke;
};

TEST_F(DemoAnlageTest, HeatingLoopThreeRunsInputSetpointControllerLimiterAndOutputInColumnOrder)
{
    ASSERT_EQ(bloecke.size(), 2u);
    const TGelesenerBlock& regelung = bloecke[0];
    EXPECT_EQ(regelung.Kopf.Nummer, 3);
    EXPECT_GT(regelung.Kopf.Abtastzeit, 0);
    ASSERT_EQ(Buchstaben(regelung), "EFRGA");
    EXPECT_EQ(regelung.Kopf.Laenge, 12 + 44 + 36 + 68 + 36 + 44);

    const auto e = Record<TEModul>(regelung.Eintraege[0]);
    const auto f = Record<TFModul>(regelung.Eintraege[1]);
    const auto r = Record<TRModul>(regelung.Eintraege[2]);
    const auto g = Record<TGModul>(regelung.Eintraege[3]);
    const auto a = Record<TAModul>(regelung.Eintraege[4]);
    EXPECT_EQ(+e.Nummer, 5);
    EXPECT_EQ(+a.Nummer, 2);
    // Wires of loop 3 count from 201: the input feeds the actual value on wire 1, the constant
    // the setpoint on wire 2, the controller the limiter on wire 3, the limiter the valve on 4.
    EXPECT_EQ(+e.Out, 201);
    EXPECT_EQ(+f.Out, 202);
    EXPECT_EQ(+r.Ist, 201);
    EXPECT_EQ(+r.Soll, 202);
    EXPECT_EQ(+r.Out, 203);
    EXPECT_EQ(+g.In, 203);
    EXPECT_EQ(+g.Out, 204);
    EXPECT_EQ(+a.In, 204);
    EXPECT_EQ(+r.Reset, 0);
    EXPECT_EQ(+a.Out, 0);
    EXPECT_EQ(+r.Speicher, 0);
    EXPECT_GT(+r.PBand, 0.0);
    EXPECT_GT(+r.Nachstellzeit, 0.0);
    EXPECT_GT(+f.Wert, 20.0);
    // The valve travels from closed to open.
    EXPECT_EQ(+g.Untergrenze, 0.0);
    EXPECT_EQ(+g.Obergrenze, 100.0);
    // Positions: column x 16 + row, columns ascending.
    for (std::size_t i = 2; i < regelung.Eintraege.size(); ++i) {
        EXPECT_LT(regelung.Eintraege[i - 1].Position / 16, regelung.Eintraege[i].Position / 16);
    }
}

TEST_F(DemoAnlageTest, PumpLoopHasTimeSwitchTwoPointControllerAndHandSwitchAndTheTimeProgramIsInTheHead)
{
    ASSERT_EQ(bloecke.size(), 2u);
    const TGelesenerBlock& pumpe = bloecke[1];
    EXPECT_EQ(pumpe.Kopf.Nummer, 4);
    ASSERT_EQ(Buchstaben(pumpe), "ESZMUOQ");
    const auto e = Record<TEModul>(pumpe.Eintraege[0]);
    const auto s = Record<TSModul>(pumpe.Eintraege[1]);
    const auto z = Record<TZModul>(pumpe.Eintraege[2]);
    const auto m = Record<TMModul>(pumpe.Eintraege[3]);
    const auto u = Record<TUModul>(pumpe.Eintraege[4]);
    const auto o = Record<TOModul>(pumpe.Eintraege[5]);
    const auto q = Record<TQModul>(pumpe.Eintraege[6]);
    EXPECT_EQ(+e.Out, 301);
    EXPECT_EQ(+z.In, 301);
    EXPECT_EQ(+z.Out, 301); // digital wires count apart from the analog ones
    EXPECT_EQ(+s.Out, 302);
    EXPECT_EQ(+u.In1, 301);
    EXPECT_EQ(+u.In2, 302);
    EXPECT_EQ(+u.In3, 0);
    EXPECT_EQ(+u.Out, 303);
    // The hand switch: a marker read onto its wire, ORed with the automatic release.
    EXPECT_EQ(+m.Nummer, 1);
    EXPECT_EQ(+m.In, 0);
    EXPECT_EQ(+m.Out, 304);
    EXPECT_EQ(+o.In1, 303);
    EXPECT_EQ(+o.In2, 304);
    EXPECT_EQ(+o.In3, 0);
    EXPECT_EQ(+o.Out, 305);
    EXPECT_EQ(+q.In, 305);
    EXPECT_EQ(+z.Speicher, 32); // behind the controller of loop 3
    // The two-point controller switches on below its switch-off point: heating when cold.
    EXPECT_LT(+z.Einschaltpunkt, +z.Ausschaltpunkt);

    // The time switch's channel has switching points in the head.
    ASSERT_GE(s.Kanal, 1);
    ASSERT_LE(s.Kanal, 32);
    const std::size_t kanal = 160 * static_cast<std::size_t>(s.Kanal - 1);
    int punkte = 0;
    for (std::size_t p = 0; p < 10; ++p) {
        punkte += LeseLE<std::int32_t>(tabelle.data() + kanal + 16 * p + 4) > 0 ? 1 : 0;
    }
    EXPECT_GE(punkte, 2);
}

TEST_F(DemoAnlageTest, SideFileLiesBeside)
{
    EXPECT_EQ(LiesDatei(demo + "Control.des"), std::vector<std::uint8_t>(262144, 0));
}

} // namespace
