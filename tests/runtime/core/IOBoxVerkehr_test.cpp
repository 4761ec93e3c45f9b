#include "IOBoxVerkehr.h"

#include "UdpPeer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using qvr::TProzessabbild;
using qvr::rt::EUSUError;
using qvr::rt::InetAddr;
using qvr::rt::TBoard;
using qvr::rt::TIOBoxen;
using qvr::rt::TUdpSockUtil;

namespace {

using TBytes = std::vector<std::uint8_t>;

TBoard Box(const char* ip, std::int32_t qAnzahl, std::int32_t aAnzahl)
{
    TBoard b;
    b.Aktiv = 1;
    b.IP = InetAddr(ip);
    b.QAnzahl = qAnzahl;
    b.QAb = 1;
    b.AAnzahl = aAnzahl;
    b.AAb = 1;
    b.EAnzahl = 2;
    b.EAb = 11;
    return b;
}

// The runtime's box side on a port of its own. Every address of 127.0.0.0/8 is this machine,
// so telegrams to boxes at 127.0.0.x arrive back at the runtime's own socket, where the test
// reads them while reception is off.
class IOBoxVerkehrTest : public ::testing::Test
{
protected:
    IOBoxVerkehrTest() : boxen([this](const std::exception& e) { gezeigt.emplace_back(e.what()); })
    {
        port = FreierPort();
        boxen.UdpErzeugen(port, abbild);
    }

    // The datagrams that wait on the runtime's socket.
    std::vector<TBytes> Gesendet()
    {
        std::vector<TBytes> telegramme;
        TUdpSockUtil& udp = *boxen.UdpSockUtil1();
        TBytes puffer(4096);
        std::uint32_t von = 0;
        for (int i = 0; i < 200 && telegramme.size() < 64; ++i) {
            const auto n = udp.ReceiveBuf(puffer, von);
            if (n > 0) {
                telegramme.emplace_back(puffer.begin(), puffer.begin() + n);
            } else {
                ::usleep(1000);
            }
        }
        return telegramme;
    }

    std::shared_ptr<TProzessabbild> abbild = std::make_shared<TProzessabbild>();
    std::vector<std::string> gezeigt;
    TIOBoxen boxen;
    std::uint16_t port = 0;
};

TEST_F(IOBoxVerkehrTest, EachActiveBoxGetsItsTelegramInOrderUnlessItIsTooLong)
{
    abbild->Q[1] = 1;
    boxen.Boards[2] = Box("127.0.0.2", 1, 0); // 5 bytes
    boxen.Boards[4] = Box("127.0.0.4", 8, 0);
    boxen.Boards[4].Aktiv = 0;                    // not served
    boxen.Boards[5] = Box("127.0.0.5", 256, 240); // 516 bytes: never sent
    boxen.Boards[9] = Box("127.0.0.9", 256, 238); // 512 bytes
    boxen.Boards[10] = Box("127.0.0.10", 0, 1);   // 6 bytes

    boxen.SendeTelegramme();
    boxen.SendeTelegramme();

    const auto telegramme = Gesendet();
    ASSERT_EQ(telegramme.size(), 6u);
    for (std::size_t zyklus = 0; zyklus < 2; ++zyklus) {
        EXPECT_EQ(telegramme[3 * zyklus], (TBytes{0x00, 0x01, 0x01, 0x00, 0x00}));
        EXPECT_EQ(telegramme[3 * zyklus + 1].size(), 512u);
        EXPECT_EQ(telegramme[3 * zyklus + 2], (TBytes{0x00, 0x00, 0x00, 0x01, 0x00, 0x00}));
    }
}

TEST_F(IOBoxVerkehrTest, ABoxWithoutAValidAddressIsNotServedAndSwitchesNothingToBroadcast)
{
    boxen.Boards[1] = Box("127.0.0.1", 8, 0);
    boxen.Boards[1].IP = qvr::rt::KeineAdresse; // "IP" in the settings was no dotted address
    boxen.Boards[2] = Box("127.0.0.2", 8, 0);

    boxen.SendeTelegramme();

    EXPECT_FALSE(boxen.UdpSockUtil1()->Broadcast());
    EXPECT_EQ(Gesendet().size(), 1u);
}

TEST_F(IOBoxVerkehrTest, RepliesOfActiveBoxesLandInTheProcessImage)
{
    boxen.Boards[1] = Box("127.0.0.1", 0, 0);
    boxen.TCPListenEnable(true);
    ASSERT_TRUE(boxen.UdpSockUtil1()->Listen());

    const TUdpPeer box;
    box.SendeAn(port, {}); // an empty datagram holds nothing back
    box.SendeAn(port, {0x00, 0x00, 0x00, 0x02, 0x04, 0xE2, 0xFF, 0x9C, 0x00, 0x00});
    EXPECT_TRUE(WarteBis([&] { return abbild->E[12] == -1.0; }));
    EXPECT_DOUBLE_EQ(abbild->E[11], 12.5);

    boxen.TCPListenEnable(false);
    box.SendeAn(port, {0x00, 0x00, 0x00, 0x01, 0x00, 0x64, 0x00, 0x00});
    LassLaufen(100);
    EXPECT_DOUBLE_EQ(abbild->E[11], 12.5) << "reception is off";
    EXPECT_TRUE(gezeigt.empty());
}

TEST(IOBoxVerkehrPortTest, APortThatCannotBeListenedOnIsReported)
{
    auto abbild = std::make_shared<TProzessabbild>();
    for (const int udpPort : {0, 70000, -1}) {
        TIOBoxen boxen;
        boxen.UdpErzeugen(udpPort, abbild);
        EXPECT_THROW(boxen.TCPListenEnable(true), EUSUError) << udpPort;

        // The box pass cannot send to that port either; the error ends the pass.
        boxen.Boards[1] = Box("127.0.0.1", 8, 0);
        EXPECT_THROW(boxen.SendeTelegramme(), EUSUError) << udpPort;
    }
}

} // namespace
