// The demo plant's table, as the build wrote it, loaded and run by the runtime's control.
#include "Datei.h"
#include "SteuerungFixture.h"

#include <array>
#include <string>

using namespace qvr;
using namespace qvr::rt;

namespace {

std::string DemoTabelle()
{
    const auto bytes = LiesDatei(QVR_BIN_DIR "/demo/Control.mtb");
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

TEST_F(SteuerungTest, DemoTableLoadsAndRunsItsSignalModules)
{
    const std::string datei = DemoTabelle();
    ASSERT_EQ(Starte(datei), TStart::Laeuft);
    TChecksum summen{};
    ASSERT_TRUE(steuerung->ReadRegelfile(summen));
    const auto* rumpf = reinterpret_cast<const std::uint8_t*>(datei.data()) + TabellenKopfGroesse;
    EXPECT_EQ(summen, RumpfChecksum(std::span(rumpf, datei.size() - TabellenKopfGroesse)));
    TProzessabbild& pa = Abbild();
    EXPECT_EQ((std::array{pa.Checksum[0], pa.Checksum[1], pa.Checksum[2], pa.Checksum[3]}), summen);

    pa.E[5] = 48.5; // flow temperature of heating circuit 2
    pa.E[1] = 4.0;  // outdoor temperature
    Tick(0);
    // Loop 3: the input on its wire to the controller, the setpoint on its, and the mixing
    // valve following the controller's wire through the limiter (wires 201 .. as the table
    // numbers them).
    EXPECT_EQ(pa.X[201], 48.5);
    EXPECT_EQ(pa.X[202], 55.0);
    EXPECT_EQ(pa.F[1], 55.0);
    EXPECT_GT(pa.X[203], 0.0);
    EXPECT_LT(pa.X[203], 100.0);
    EXPECT_EQ(pa.A[2], pa.X[203]);
    // Loop 4: the outdoor temperature reaches the two-point controller's wire, the time
    // switch puts its channel on its own.
    EXPECT_EQ(pa.X[301], 4.0);
    EXPECT_EQ(pa.Y[302], pa.S[1]);
    EXPECT_TRUE(anzeige.Fehlermeldungen.empty());
}

TEST_F(SteuerungTest, DemoTableFollowsTheOperatorsHandSwitchAndSetpoint)
{
    ASSERT_EQ(Starte(DemoTabelle()), TStart::Laeuft);
    TProzessabbild& pa = Abbild();
    pa.E[1] = 4.0; // heating wanted, but Monday 0:00 lies outside the heating time
    Tick(0);
    EXPECT_EQ(pa.Q[4], 0);
    pa.M[1] = 1; // the visualisation's hand switch
    Tick(20);
    EXPECT_EQ(pa.Q[4], 1);
    pa.M[1] = 0;
    Tick(40);
    EXPECT_EQ(pa.Q[4], 0);

    // A setpoint typed in the visualisation replaces the table's constant and moves the valve.
    pa.E[5] = 50.0;
    Tick(60);
    const double ventil = pa.A[2];
    EXPECT_GT(ventil, 0.0);
    pa.F[1] = 52.0;
    Tick(80);
    EXPECT_EQ(pa.X[202], 52.0);
    EXPECT_LT(pa.A[2], ventil);
}

TEST_F(SteuerungTest, DemoTableKeepsTheValveBetweenClosedAndOpen)
{
    ASSERT_EQ(Starte(DemoTabelle()), TStart::Laeuft);
    TProzessabbild& pa = Abbild();
    // Far too cold: the controller asks for more than open; far too warm: for less than closed.
    pa.E[5] = 0.0;
    Tick(0);
    EXPECT_GT(pa.X[203], 100.0);
    EXPECT_EQ(pa.A[2], 100.0);
    pa.E[5] = 90.0;
    Tick(20);
    EXPECT_LT(pa.X[203], 0.0);
    EXPECT_EQ(pa.A[2], 0.0);
}
