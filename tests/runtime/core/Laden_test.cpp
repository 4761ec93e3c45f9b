// Start-up, loading and rewriting the module table.
#include "Dateien.h"
#include "Dateirechte.h"
#include "Module.h"
#include "Schreibgrenze.h"
#include "SteuerungFixture.h"
#include "Tabellenbau.h"
#include "Warten.h"

#include <QCoreApplication>
#include <QObject>

#include <sys/stat.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <functional>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace qvr;
using namespace qvr::rt;

namespace {

// A table head whose every byte is `fuellung`, so any multi-byte field copied from it reads as
// that byte repeated, e.g. 0x03030303 for 3.
std::string Kopf(std::uint8_t fuellung)
{
    return std::string(5120, static_cast<char>(fuellung));
}

// A 56-byte module record, zero except for the int32 at offset 48, the first unit of the module's
// state block, copied in the machine's byte order.
std::array<std::uint8_t, 56> RModul(std::int32_t speicher)
{
    std::array<std::uint8_t, 56> record{};
    std::memcpy(record.data() + 48, &speicher, sizeof(speicher));
    return record;
}

} // namespace

// Start-up keeps the values the visualisation left in the block, but it writes the body's
// checksum, clears the command word and copies the head into the time program. The one-byte body
// 0xC8 gives 200 in the first checksum word, and a time-program field from a head of 3s reads
// 0x03030303.
TEST_F(SteuerungTest, StartUpPublishesTheChecksumAndTheTimeProgram)
{
    // A block the visualisation still holds: its values stay, checksum and command word do not.
    auto visualisierung = TProzessabbildSicht::OeffnenOderErzeugen(abbildName);
    visualisierung->Abbild().E[4] = 21.5;
    visualisierung->Abbild().Checksum[0] = 77;
    visualisierung->Abbild().Kommando = 5;

    ASSERT_EQ(Starte(Kopf(3) + std::string(1, '\xC8'), "UDPPort=7010\r\n"), TStart::Laeuft);
    EXPECT_EQ(steuerung->TableBodySize, 1);
    EXPECT_EQ(steuerung->UDPPort, 7010);
    // The port from the settings reaches the boxes at start-up.
    EXPECT_EQ(boxen.UdpPort, 7010);
    EXPECT_EQ(anzeige.Datei, Tabelle());
    EXPECT_EQ(anzeige.Modi, std::vector{TBetriebsart::Run});
    EXPECT_EQ(steuerung->Betriebsart, TBetriebsart::Run);
    const TProzessabbild& pa = visualisierung->Abbild();
    EXPECT_EQ(pa.E[4], 21.5);
    EXPECT_EQ((std::array{pa.Checksum[0], pa.Checksum[1], pa.Checksum[2], pa.Checksum[3]}),
              (std::array<std::uint32_t, 4>{200, 0, 0, 0}));
    EXPECT_EQ(pa.Kommando, 0);
    EXPECT_EQ(pa.Schaltprogramm.Punkte[31][9].Minute, 0x03030303);
    EXPECT_TRUE(anzeige.Fehlermeldungen.empty());
}

// The second control returns LaeuftBereits, lets go of the block and creates no socket. Its run
// button and tick then leave the block untouched, which the whole-image compare against the copy
// proves. Once the first control has ended, a fresh start runs.
TEST_F(SteuerungTest, ASecondRuntimeOnTheBlockSaysSoAndLeavesItAsItWas)
{
    ASSERT_EQ(Starte(Kopf(3) + std::string(1, '\xC8')), TStart::Laeuft);
    Abbild().X[5] = 94.5;
    Abbild().Kommando = 5;
    const auto vorher = std::make_unique<TProzessabbild>(Abbild());

    // Another folder, another table, the same block.
    TTempOrdner zweiterOrdner;
    zweiterOrdner.Schreibe("Control.mtb", Kopf(9) + std::string(7, '\x01'));
    zweiterOrdner.Schreibe("QVR.INI",
                           "[VERZEICHNISSE]\r\nSteuerprogramm=" + (zweiterOrdner / "Control.mtb") + "\r\n");
    TProtokollAnzeige zweiteAnzeige;
    TTestBoxen zweiteBoxen;
    TSteuerung zweite(zweiteAnzeige, uhr, zweiteBoxen);
    EXPECT_EQ(zweite.FormCreate(zweiterOrdner / "QVR.INI", abbildName, nullptr), TStart::LaeuftBereits);
    EXPECT_EQ(zweiteAnzeige.Fehlermeldungen,
              std::vector<std::string>{"Quvera_RT läuft bereits auf " + abbildName});
    EXPECT_EQ(zweite.Prozessabbild(), nullptr) << "the second one let go of the block";
    EXPECT_EQ(zweiteBoxen.UdpPort, 0) << "nor did it create the socket of the boxes";
    zweite.rbRunClick();
    zweite.WndProc(true);
    EXPECT_EQ(std::memcmp(vorher.get(), &Abbild(), sizeof(TProzessabbild)), 0)
        << "checksum, time program, command word and values are the first runtime's";

    // The first one ends: the next runtime runs.
    steuerung.reset();
    EXPECT_EQ(Starte(Kopf(0) + std::string(1, '\x01')), TStart::Laeuft);
}

// 5120 bytes are only a head: the load is refused after Run was shown, and body size and checksum
// stay 0. A missing table ends start-up earlier, with one message and no mode shown.
TEST_F(SteuerungTest, StartUpEndsEarlyOnARefusedOrMissingTable)
{
    EXPECT_EQ(Starte(Kopf(0)), TStart::Abgelehnt) << "5120 bytes are no table";
    EXPECT_EQ(anzeige.Modi, std::vector{TBetriebsart::Run});
    EXPECT_EQ(steuerung->TableBodySize, 0);
    EXPECT_EQ(Abbild().Checksum[0], 0u);

    anzeige = {};
    ordner.Schreibe("QVR.INI", "[VERZEICHNISSE]\r\nSteuerprogramm=" + (ordner / "fehlt.mtb") + "\r\n");
    steuerung = std::make_unique<TSteuerung>(anzeige, uhr, boxen);
    EXPECT_EQ(steuerung->FormCreate(ordner / "QVR.INI", abbildName, nullptr), TStart::Abgebrochen);
    ASSERT_EQ(anzeige.Fehlermeldungen.size(), 1u);
    EXPECT_NE(anzeige.Fehlermeldungen[0].find("kann nicht geöffnet werden"), std::string::npos);
    EXPECT_TRUE(anzeige.Modi.empty()) << "neither mode is shown";
}

// The error text must name the folder case both at start-up and on reload.
TEST_F(SteuerungTest, AFolderInThePlaceOfTheTableIsAnUnreadableTable)
{
    const std::string verzeichnisFehler = "kann nicht geöffnet werden. Der Pfad ist ein Verzeichnis";
    ordner.Schreibe("QVR.INI", "[VERZEICHNISSE]\r\nSteuerprogramm=" + Tabelle() + "\r\n");
    std::filesystem::create_directory(Tabelle());
    steuerung = std::make_unique<TSteuerung>(anzeige, uhr, boxen);
    EXPECT_EQ(steuerung->FormCreate(ordner / "QVR.INI", abbildName, nullptr), TStart::Abgebrochen);
    ASSERT_EQ(anzeige.Fehlermeldungen.size(), 1u);
    EXPECT_NE(anzeige.Fehlermeldungen[0].find(verzeichnisFehler), std::string::npos)
        << anzeige.Fehlermeldungen[0];

    // A table that turns into a folder: the reload stops control with the old table, and the
    // rewrite the process image asks for is refused once.
    std::filesystem::remove(Tabelle());
    anzeige = {};
    ASSERT_EQ(Starte(Kopf(0) + std::string(1, '\x01')), TStart::Laeuft);
    std::filesystem::remove(Tabelle());
    std::filesystem::create_directory(Tabelle());
    steuerung->NewLoadClick();
    EXPECT_EQ(steuerung->Betriebsart, TBetriebsart::Config);
    EXPECT_EQ(steuerung->TableBodySize, 1);
    Abbild().Kommando = cmdWriteRegelfile;
    steuerung->WndProc(false);
    EXPECT_EQ(Abbild().Kommando, 0);
    ASSERT_EQ(anzeige.Fehlermeldungen.size(), 2u);
    EXPECT_NE(anzeige.Fehlermeldungen[0].find(verzeichnisFehler), std::string::npos)
        << anzeige.Fehlermeldungen[0];
    EXPECT_TRUE(std::filesystem::is_directory(Tabelle()));
}

// The FIFO has no writer, so this test only returns because opening it did not block.
TEST_F(SteuerungTest, AFifoInThePlaceOfTheTableIsRefusedWithoutWaiting)
{
    ordner.Schreibe("QVR.INI", "[VERZEICHNISSE]\r\nSteuerprogramm=" + Tabelle() + "\r\n");
    ASSERT_EQ(::mkfifo(Tabelle().c_str(), 0600), 0);
    steuerung = std::make_unique<TSteuerung>(anzeige, uhr, boxen);
    EXPECT_EQ(steuerung->FormCreate(ordner / "QVR.INI", abbildName, nullptr), TStart::Abgebrochen);
    EXPECT_EQ(anzeige.Fehlermeldungen,
              std::vector<std::string>{"Datei " + Tabelle() +
                                       " kann nicht geöffnet werden. Der Pfad ist keine Datei"});
}

// With no readable settings the table name, the cycle time and the UDP port take their defaults.
TEST_F(SteuerungTest, ASettingsFileThatIsAFolderGivesTheDefaults)
{
    std::filesystem::create_directory(ordner / "QVR.INI");
    steuerung = std::make_unique<TSteuerung>(anzeige, uhr, boxen);
    steuerung->FormCreate(ordner / "QVR.INI", abbildName, nullptr);
    EXPECT_EQ(anzeige.Datei, "Control.mtb");
    EXPECT_EQ(steuerung->Zeitraster, 20);
    EXPECT_EQ(steuerung->UDPPort, 7002);
}

// Each case leaves the loaded body, its checksum and the image's head as they were. Control
// returns to Run, and the old table's module still brings X 10 to 1 within one tick. Only the bare
// head is refused without a message.
TEST_F(SteuerungTest, RefusedReloadKeepsTheRunningTable)
{
    const std::string alt =
        Kopf(0) + TTabellenBau().Kreis(1, 20).Modul('B', Zaehler(10)).Datei().substr(5120);
    ASSERT_EQ(Starte(alt), TStart::Laeuft);
    const std::array<std::uint32_t, 4> summe{Abbild().Checksum[0], Abbild().Checksum[1], Abbild().Checksum[2],
                                             Abbild().Checksum[3]};
    const std::int32_t groesse = steuerung->TableBodySize;

    struct TFall
    {
        const char* name;
        std::string datei;
        bool meldung;
    };
    // The body limit is 262144 bytes. A block starting at 60001 - 8 + 1 = 59994 runs past unit
    // 60000, and one starting at -1 lies before unit 0.
    const TFall faelle[] = {
        {"exactly the head", Kopf(1), false},
        {"a body over 262144 bytes", Kopf(1) + std::string(262145, '\x01'), true},
        {"a state block past unit 60000",
         Kopf(1) + TTabellenBau().Kreis(1, 20).Modul('R', RModul(60001 - 8 + 1)).Datei().substr(5120), true},
        {"a state block before unit 0",
         Kopf(1) + TTabellenBau().Kreis(1, 20).Modul('R', RModul(-1)).Datei().substr(5120), true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        anzeige.Fehlermeldungen.clear();
        ordner.Schreibe("Control.mtb", fall.datei);
        steuerung->NewLoadClick();
        EXPECT_EQ(anzeige.Fehlermeldungen.size(), fall.meldung ? 1u : 0u);
        EXPECT_EQ(steuerung->TableBodySize, groesse);
        EXPECT_EQ(Abbild().Checksum[0], summe[0]);
        EXPECT_EQ(Abbild().Schaltprogramm.Punkte[0][0].Ein, 0) << "the head stays as it was";
        EXPECT_EQ(steuerung->Betriebsart, TBetriebsart::Run) << "control resumes with the old table";

        Abbild().X[6] = 1.0;
        Abbild().X[10] = 0.0;
        Tick(0);
        EXPECT_EQ(Abbild().X[10], 1.0) << "the old table still runs";
    }
}

// The limits themselves load: a block starting at 60001 - 8 = 59993 and a body of exactly 262144
// bytes.
TEST_F(SteuerungTest, StateBlocksUpToTheLastUnitAndLargestBodyLoad)
{
    ASSERT_EQ(
        Starte(Kopf(0) + TTabellenBau().Kreis(1, 20).Modul('R', RModul(60001 - 8)).Datei().substr(5120)),
        TStart::Laeuft);
    ordner.Schreibe("Control.mtb", Kopf(0) + std::string(262144, '\0'));
    steuerung->NewLoadClick();
    EXPECT_EQ(steuerung->TableBodySize, 262144);
    EXPECT_TRUE(anzeige.Fehlermeldungen.empty());
}

// Unlike a refused table, a missing one leaves control stopped in Config, while the old body stays
// loaded.
TEST_F(SteuerungTest, ReloadOfAMissingFileLeavesControlStoppedInConfig)
{
    ASSERT_EQ(Starte(Kopf(0) + std::string(1, '\x01')), TStart::Laeuft);
    ::unlink(Tabelle().c_str());
    steuerung->NewLoadClick();
    EXPECT_EQ(anzeige.Fehlermeldungen.size(), 1u);
    EXPECT_EQ(steuerung->Betriebsart, TBetriebsart::Config);
    EXPECT_EQ(steuerung->TableBodySize, 1);
}

// The rewrite writes the head from the image's time program, then the body as it was loaded rather
// than as the file now is, so the appended bytes disappear.
TEST_F(SteuerungTest, RewriteKeepsTheBodyAndTakesTheHeadFromTheProcessImage)
{
    const std::string body = TTabellenBau().Kreis(3, 20).Modul('B', Zaehler(210)).Datei().substr(5120);
    ASSERT_EQ(Starte(Kopf(0) + body), TStart::Laeuft);
    Abbild().Schaltprogramm.Punkt(2, 1) = TSchaltpunkt{1, {}, 0x1F, 6, 30};
    // The file on disk grew meanwhile: afterwards it holds exactly head and loaded body.
    ordner.Schreibe("Control.mtb", Kopf(0) + body + "anhang");

    steuerung->rbConfigClick(); // the request is served in either mode
    Abbild().Kommando = cmdWriteRegelfile;
    steuerung->WndProc(false);

    EXPECT_EQ(Abbild().Kommando, 0);
    const std::string datei = ordner.Lies("Control.mtb");
    ASSERT_EQ(datei.size(), 5120 + body.size());
    EXPECT_EQ(datei.substr(5120), body);
    EXPECT_EQ(std::memcmp(datei.data(), &Abbild().Schaltprogramm, 5120), 0);
    EXPECT_TRUE(anzeige.Fehlermeldungen.empty());
}

// With writes limited to 1000 bytes the rewrite fails inside the head. The message is shown, the
// request is cleared, the old file stays whole and nothing is left beside it.
TEST_F(SteuerungTest, ARewriteThatFailsHalfWayLeavesTheTableAsItWas)
{
    const std::string alt =
        Kopf(0) + TTabellenBau().Kreis(3, 20).Modul('B', Zaehler(210)).Datei().substr(5120);
    ASSERT_EQ(Starte(alt), TStart::Laeuft);
    Abbild().Schaltprogramm.Punkt(2, 1) = TSchaltpunkt{1, {}, 0x1F, 6, 30};
    {
        // The disk fills up in the middle of the time program.
        const TSchreibgrenze vollePlatte(1000);
        Abbild().Kommando = cmdWriteRegelfile;
        steuerung->WndProc(false);
    }
    EXPECT_EQ(Abbild().Kommando, 0);
    ASSERT_EQ(anzeige.Fehlermeldungen.size(), 1u);
    EXPECT_EQ(anzeige.Fehlermeldungen[0], "Stream-Schreibfehler");
    EXPECT_EQ(ordner.Lies("Control.mtb"), alt);
    EXPECT_EQ(ordner.Namen(), (std::vector<std::string>{"Control.mtb", "QVR.INI"}));

    // With room again the next request writes it.
    Abbild().Kommando = cmdWriteRegelfile;
    steuerung->WndProc(false);
    EXPECT_EQ(anzeige.Fehlermeldungen.size(), 1u);
    EXPECT_EQ(std::memcmp(ordner.Lies("Control.mtb").data(), &Abbild().Schaltprogramm, 5120), 0);
}

// The table is reached through a symlink. After the rewrite the link is still a link, and its
// target holds the new head and old body, keeps mode 0640 and has no file beside it.
TEST_F(SteuerungTest, TheRewrittenTableKeepsItsPermissionsAndItsLink)
{
    const std::string body = TTabellenBau().Kreis(3, 20).Modul('B', Zaehler(210)).Datei().substr(5120);
    ordner.Schreibe("anlage/Heizung.mtb", Kopf(0) + body);
    ::chmod((ordner / "anlage/Heizung.mtb").c_str(), 0640);
    std::filesystem::create_symlink("anlage/Heizung.mtb", Tabelle());
    ordner.Schreibe("QVR.INI", "[VERZEICHNISSE]\r\nSteuerprogramm=" + Tabelle() + "\r\n");
    steuerung = std::make_unique<TSteuerung>(anzeige, uhr, boxen);
    ASSERT_EQ(steuerung->FormCreate(ordner / "QVR.INI", abbildName, nullptr), TStart::Laeuft);

    Abbild().Schaltprogramm.Punkt(1, 1) = TSchaltpunkt{1, {}, 1, 7, 0};
    Abbild().Kommando = cmdWriteRegelfile;
    steuerung->WndProc(false);
    EXPECT_TRUE(anzeige.Fehlermeldungen.empty());
    EXPECT_TRUE(std::filesystem::is_symlink(Tabelle()));
    const std::string datei = ordner.Lies("anlage/Heizung.mtb");
    EXPECT_EQ(std::memcmp(datei.data(), &Abbild().Schaltprogramm, 5120), 0);
    EXPECT_EQ(datei.substr(5120), body);
    EXPECT_EQ(test::Rechte(ordner / "anlage/Heizung.mtb"), 0640u);
    EXPECT_EQ(ordner.Namen("anlage"), std::vector<std::string>{"Heizung.mtb"});
}

// The settings name Control.mtb, but only CONTROL.MTB exists; it is loaded, and the rewrite goes
// into it.
TEST_F(SteuerungTest, TheTableIsFoundAndRewrittenWithoutRegardToCase)
{
    const std::string body = TTabellenBau().Kreis(3, 20).Modul('B', Zaehler(210)).Datei().substr(5120);
    ordner.Schreibe("CONTROL.MTB", Kopf(0) + body);
    ordner.Schreibe("QVR.INI", "[VERZEICHNISSE]\r\nSteuerprogramm=" + (ordner / "Control.mtb") + "\r\n");
    steuerung = std::make_unique<TSteuerung>(anzeige, uhr, boxen);
    ASSERT_EQ(steuerung->FormCreate(ordner / "QVR.INI", abbildName, nullptr), TStart::Laeuft);
    EXPECT_EQ(steuerung->TableBodySize, static_cast<std::int32_t>(body.size()));

    Abbild().Schaltprogramm.Punkt(1, 1) = TSchaltpunkt{1, {}, 1, 7, 0};
    Abbild().Kommando = cmdWriteRegelfile;
    steuerung->WndProc(false);
    EXPECT_TRUE(anzeige.Fehlermeldungen.empty());
    EXPECT_FALSE(DateiExistiert(Tabelle())) << "no second table beside the one that was found";
    // Byte 8 of the head carries the 7 set in the point, which shows the new head reached
    // CONTROL.MTB.
    EXPECT_EQ(ordner.Lies("CONTROL.MTB").substr(8, 1), std::string(1, '\x07'));
}

// The first request fails with one message and clears the command word, so the second WndProc
// finds nothing to do.
TEST_F(SteuerungTest, FailedRewriteIsShownOnceAndClearsTheRequest)
{
    ASSERT_EQ(Starte(Kopf(0) + std::string(1, '\x01')), TStart::Laeuft);
    ::unlink(Tabelle().c_str());
    Abbild().Kommando = cmdWriteRegelfile;
    steuerung->WndProc(false);
    steuerung->WndProc(false);
    EXPECT_EQ(Abbild().Kommando, 0);
    EXPECT_EQ(anzeige.Fehlermeldungen.size(), 1u);
    EXPECT_FALSE(DateiExistiert(Tabelle())) << "the rewrite creates no file";
}

// A cycle time of 0 is reported and starts no timer, though the table still runs; 5000 starts one.
// The window gives the timer a place to post ticks.
TEST_F(SteuerungTest, TimerOnlyStartsForAPositivePeriod)
{
    QObject fenster;
    ASSERT_EQ(Starte(Kopf(0) + std::string(1, '\x01'), "Zeitraster=0\r\n", &fenster), TStart::Laeuft);
    EXPECT_EQ(anzeige.Fehlermeldungen.size(), 1u);
    EXPECT_FALSE(steuerung->TaktLaeuft());

    ASSERT_EQ(Starte(Kopf(0) + std::string(1, '\x01'), "Zeitraster=5000\r\n", &fenster), TStart::Laeuft);
    EXPECT_TRUE(steuerung->TaktLaeuft());
    EXPECT_EQ(steuerung->Zeitraster, 5000);
    steuerung.reset(); // the tick thread ends before the window it posts to
}

// The boxes' replies wait while a tick waits: they learn of it from the control until the
// window has taken the tick, and never after the control ended.
TEST_F(SteuerungTest, TheBoxesLearnWhetherATickWaitsForTheWindow)
{
    // Hands each TickEreignis to BeiTick, here the control's tick, and every other event to
    // QObject.
    class TFenster : public QObject
    {
    public:
        std::function<void()> BeiTick;

    protected:
        bool event(QEvent* ereignis) override
        {
            if (ereignis->type() != TickEreignis) {
                return QObject::event(ereignis);
            }
            BeiTick();
            return true;
        }
    };
    TFenster fenster;
    fenster.BeiTick = [this] { steuerung->WndProc(true); };
    ASSERT_EQ(Starte(Kopf(0) + std::string(1, '\x01'), "Zeitraster=5\r\n", &fenster), TStart::Laeuft);
    // Start-up hands the boxes a callback that tells whether a tick waits.
    ASSERT_TRUE(boxen.TickWartet);
    // With a 5 ms period a tick is soon posted, and it waits because nothing delivers posted
    // events yet.
    EXPECT_TRUE(Warte([&] { return boxen.TickWartet(); }, 5000));
    EXPECT_TRUE(Warte(
        [&] {
            // Delivers only the posted ticks; once the window has taken them, none waits.
            QCoreApplication::sendPostedEvents(&fenster, TickEreignis);
            return !boxen.TickWartet();
        },
        5000))
        << "the window took the ticks";

    steuerung.reset();
    QCoreApplication::removePostedEvents(&fenster);
    EXPECT_FALSE(boxen.TickWartet());
}
