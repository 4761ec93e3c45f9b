// The I/O boxes as the running control serves them: boxes from the settings, the box pass at
// the end of each cycle and the replies between cycles. Boxes live at 127.0.0.x, so their
// telegrams arrive back at the runtime's own socket, where the test reads them between ticks.
#include "IOBoxAnbindung.h"
#include "Module.h"
#include "SteuerungFixture.h"
#include "Tabellenbau.h"
#include "UdpPeer.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace qvr;
using namespace qvr::rt;

namespace {

using TBytes = std::vector<std::uint8_t>;

class BoxZyklusTest : public ::testing::Test
{
protected:
    BoxZyklusTest() : port(FreierPort())
    {
        TTabellenBau bau;
        bau.Kreis(1, 20).Modul('F', TFModul{.Nummer = 3, .Wert = 5.0, .Out = 7});
        ordner.Schreibe("Control.mtb", bau.Datei());
    }
    ~BoxZyklusTest() override { Beende(); }

    // Start-up as the program runs it, with the real box side.
    TStart Starte(const std::string& boards)
    {
        ordner.Schreibe("QVR.INI", "[SETTINGS]\r\nZeitraster=20\r\nUDPPort=" + std::to_string(port) +
                                       "\r\n[VERZEICHNISSE]\r\nSteuerprogramm=" + (ordner / "Control.mtb") +
                                       "\r\n" + boards);
        return Neustart();
    }
    TStart Neustart()
    {
        Beende();
        anbindung = std::make_unique<TIOBoxAnbindung>(
            [this](const std::exception& e) { gezeigt.emplace_back(e.what()); });
        steuerung = std::make_unique<TSteuerung>(anzeige, uhr, *anbindung);
        return steuerung->FormCreate(ordner / "QVR.INI", abbildName, nullptr);
    }
    void Beende()
    {
        steuerung.reset();
        anbindung.reset();
    }

    void Tick(long long ms)
    {
        uhr.Ms = ms;
        steuerung->WndProc(true);
    }

    // The telegrams that wait on the runtime's socket, in the order they were sent.
    std::vector<TBytes> Gesendet(int warten = 100)
    {
        std::vector<TBytes> telegramme;
        TBytes puffer(4096);
        std::uint32_t von = 0;
        for (int leer = 0; leer < warten;) {
            const auto n = anbindung->Boxen().UdpSockUtil1()->ReceiveBuf(puffer, von);
            if (n > 0) {
                telegramme.emplace_back(puffer.begin(), puffer.begin() + n);
            } else {
                ++leer;
                ::usleep(1000);
            }
        }
        return telegramme;
    }

    TProzessabbild& Abbild() { return *steuerung->Prozessabbild(); }

    std::uint16_t port;
    TTempOrdner ordner;
    const qvr::test::TTestAbbild abbild{"box"};
    const std::string& abbildName = abbild.Name;
    TStufenUhr uhr;
    TProtokollAnzeige anzeige;
    std::vector<std::string> gezeigt;
    std::unique_ptr<TIOBoxAnbindung> anbindung;
    std::unique_ptr<TSteuerung> steuerung;
};

TEST_F(BoxZyklusTest, EachCycleEndsWithOneTelegramPerActiveBoxAndRepliesLandBetweenCycles)
{
    ASSERT_EQ(Starte("[Board1]\r\naktiv=1\r\nIP=127.0.0.2\r\nQAnzahl=8\r\nQAb=1\r\n"
                     "[Board2]\r\naktiv=1\r\nIP=127.0.0.1\r\nEAnzahl=1\r\nEAb=5\r\n"
                     "[Board3]\r\naktiv=0\r\nIP=127.0.0.3\r\nQAnzahl=8\r\n"),
              TStart::Laeuft);
    Abbild().Q[1] = 1;
    Tick(0);
    Tick(20);
    Tick(40);

    const TBytes box1{0x00, 0x01, 0x01, 0x00, 0x00};
    const TBytes box2{0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(Gesendet(), (std::vector<TBytes>{box1, box2, box1, box2, box1, box2}));
    EXPECT_EQ(anzeige.Zyklen, (std::vector<int>{1, 2, 3}));

    // Box 2 answers; the first cycle in Run switched reception on.
    const TUdpPeer box;
    box.SendeAn(port, {0x00, 0x00, 0x00, 0x01, 0x04, 0xE2, 0x00, 0x00});
    EXPECT_TRUE(WarteBis([&] { return Abbild().E[5] == 12.5; }));
    EXPECT_TRUE(gezeigt.empty());
    EXPECT_TRUE(anzeige.Fehlermeldungen.empty());
}

TEST_F(BoxZyklusTest, ABoxActivatedAfterStartUpIsServedOnlyAfterARestartWithTheSavedSettings)
{
    ASSERT_EQ(Starte("[Board1]\r\naktiv=0\r\nIP=127.0.0.2\r\nQAnzahl=8\r\nQAb=1\r\n"), TStart::Laeuft);
    anbindung->Boxen().Boards[1].Aktiv = 1; // as the dialog does
    Tick(0);
    Tick(20);
    EXPECT_TRUE(Gesendet().empty());
    EXPECT_TRUE(anzeige.Zyklen.empty()) << "the counter label keeps showing 0";

    TIniFile ini(ordner / "QVR.INI");
    BoardsSchreiben(ini, anbindung->Boxen().Boards);
    ASSERT_EQ(Neustart(), TStart::Laeuft);
    Tick(40);
    EXPECT_EQ(Gesendet().size(), 1u);
}

TEST_F(BoxZyklusTest, ASendErrorEndsTheCycleAndNoFurtherCycleRuns)
{
    // Port 0 from the settings: reception cannot be switched on and nothing can be sent there.
    port = 0;
    ASSERT_EQ(Starte("[Board1]\r\naktiv=1\r\nIP=127.0.0.2\r\n[Board2]\r\naktiv=1\r\nIP=127.0.0.3\r\n"),
              TStart::Laeuft);
    Tick(0);
    ASSERT_EQ(anzeige.Fehlermeldungen, std::vector<std::string>{"UDP-Listen mit Port 0 nicht unterstützt!"});
    Tick(20); // the first box's telegram fails, the second is not tried
    ASSERT_EQ(anzeige.Fehlermeldungen.size(), 2u);
    EXPECT_NE(anzeige.Fehlermeldungen[1].find("auf API 'SendTo'"), std::string::npos)
        << anzeige.Fehlermeldungen[1];
    EXPECT_TRUE(steuerung->CycleBusy);
    Tick(40);
    EXPECT_EQ(anzeige.Fehlermeldungen.size(), 2u) << "no further cycle runs";
}

TEST_F(BoxZyklusTest, TheBoxesKeepTheProcessImageMappedWhenTheControlEndsFirst)
{
    ASSERT_EQ(Starte("[Board1]\r\naktiv=1\r\nIP=127.0.0.1\r\nEAnzahl=1\r\nEAb=5\r\nQAnzahl=8\r\nQAb=1\r\n"),
              TStart::Laeuft);
    Tick(0); // reception on
    Abbild().Q[1] = 1;
    steuerung.reset(); // the mapping's other owner ends before the boxes

    // A reply that arrives now, and the box pass, still reach the image the boxes were given.
    const TUdpPeer box;
    box.SendeAn(port, {0x00, 0x00, 0x00, 0x01, 0x04, 0xE2, 0x00, 0x00});
    TIOBoxen& boxen = anbindung->Boxen();
    ASSERT_EQ(boxen.GetIOTele(1), 5);
    EXPECT_EQ(boxen.SendePuffer()[2], 0x01);
    const auto betrachter = TProzessabbildSicht::Oeffnen(abbildName);
    ASSERT_NE(betrachter, nullptr) << "the boxes still hold the block";
    EXPECT_TRUE(WarteBis([&] { return betrachter->Abbild().E[5] == 12.5; }));
    EXPECT_TRUE(gezeigt.empty());
}

} // namespace
