/*
 * Tests the box side's pure functions without a socket. GetIOTele packs a box's Q and A signals
 * from the process image into an output telegram. EingangsTelegramm finds the box by the sender's
 * address and unpacks digital bytes, analog values and variables into I, E and V. BoardsLesen and
 * BoardsSchreiben move the box table to and from the INI file. In both telegram directions a
 * two-byte count comes before the digital bytes and another before the analog values, and analog
 * values are signed two-byte hundredths, as the cases below show byte for byte.
 */
#include "IOBoxen.h"

#include "Fehler.h"
#include "IniFile.h"
#include "Schreibgrenze.h"
#include "TempOrdner.h"
#include "WinSock.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

using qvr::TIniFile;
using qvr::TProzessabbild;
using qvr::rt::BoardsLesen;
using qvr::rt::BoardsSchreiben;
using qvr::rt::EingangsTelegramm;
using qvr::rt::GetIOTele;
using qvr::rt::InetAddr;
using qvr::rt::KeineAdresse;
using qvr::rt::TBoard;
using qvr::rt::TBoards;
using qvr::rt::TTelegramm;

namespace {

using TBytes = std::vector<std::uint8_t>;

class IOBoxenTest : public ::testing::Test
{
protected:
    // Returns exactly the n bytes GetIOTele reports. An empty telegram still has its two counts,
    // so n is at least 4, and n must fit the buffer. The clamp keeps the copy inside the buffer
    // even when those expectations fail.
    TBytes Tele(const TBoard& box)
    {
        TTelegramm buf{};
        const std::int32_t n = GetIOTele(box, *abbild, buf);
        EXPECT_GE(n, 4);
        EXPECT_LE(n, static_cast<std::int32_t>(buf.size()));
        return TBytes(buf.begin(), buf.begin() + std::clamp<std::int32_t>(n, 0, buf.size()));
    }

    std::unique_ptr<TProzessabbild> abbild = std::make_unique<TProzessabbild>();
};

// A box with only Q and A configured; everything else keeps TBoard's defaults.
TBoard Ausgaenge(std::int32_t qAnzahl, std::int32_t qAb, std::int32_t aAnzahl, std::int32_t aAb)
{
    TBoard b;
    b.Aktiv = 1;
    b.QAnzahl = qAnzahl;
    b.QAb = qAb;
    b.AAnzahl = aAnzahl;
    b.AAb = aAb;
    return b;
}

// For Q 1..10 there are ceil(10 / 8) = 2 bytes: Q1 sets bit 0 of the first and Q9 bit 0 of the
// second. For A 5 and 6, 12.5 gives 1250 = 0x04E2, and -400 is limited to -320, that is -32000 =
// 0x8300.
TEST_F(IOBoxenTest, OutputTelegramsByteForByte)
{
    abbild->Q[1] = 1;
    abbild->Q[9] = 7; // any byte that is not 0 is on
    abbild->Q[256] = 1;
    abbild->A[5] = 12.5;
    abbild->A[6] = -400.0;
    abbild->A[7] = -1.239;
    abbild->A[8] = 320.0;
    abbild->A[9] = std::numeric_limits<double>::quiet_NaN();
    abbild->A[256] = 0.01;
    struct TFall
    {
        const char* was;
        TBoard box;
        TBytes erwartet;
    };
    // -1.239 becomes -123 = 0xFF85 rather than -124, and 320 gives 32000 = 0x7D00. With first
    // number -2, the four outputs are Q -2..1, so Q1 lands in bit 3 (0x08). A 257 and 258 are
    // still counted but sent as 0.
    const TFall faelle[] = {
        {"nothing to send", Ausgaenge(0, 0, 0, 0), {0, 0, 0, 0}},
        {"Q 1..10", Ausgaenge(10, 1, 0, 0), {0x00, 0x02, 0x01, 0x01, 0x00, 0x00}},
        {"A 5 and 6, limited", Ausgaenge(0, 0, 2, 5), {0x00, 0x00, 0x00, 0x02, 0x04, 0xE2, 0x83, 0x00}},
        {"truncated towards zero, the limit itself, no number",
         Ausgaenge(0, 0, 3, 7),
         {0x00, 0x00, 0x00, 0x03, 0xFF, 0x85, 0x7D, 0x00, 0x00, 0x00}},
        {"Q 249..256 and A 256 reach the last signal",
         Ausgaenge(8, 249, 1, 256),
         {0x00, 0x01, 0x80, 0x00, 0x01, 0x00, 0x01}},
        {"numbers outside the signals are 0",
         Ausgaenge(4, -2, 2, 257),
         {0x00, 0x01, 0x08, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00}},
        {"negative counts count as 0", Ausgaenge(-5, 1, -1, 5), {0, 0, 0, 0}},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(Tele(fall.box), fall.erwartet) << fall.was;
    }
}

// Four count bytes, one byte per eight outputs and two per analog value: 4 + 32 + 2 * 240 = 516
// and 4 + 32 + 2 * 238 = 512.
TEST_F(IOBoxenTest, TelegramLengthFollowsTheCounts)
{
    EXPECT_EQ(Tele(Ausgaenge(256, 1, 240, 1)).size(), 516u); // too long to be sent
    EXPECT_EQ(Tele(Ausgaenge(256, 1, 238, 1)).size(), 512u);
    EXPECT_EQ(Tele(Ausgaenge(1, 1, 0, 1)).size(), 5u);
}

// Whatever the first number, the counts stop at 256 signals each, so every telegram here is 4 + 32
// + 512 = 548 bytes. First numbers near the int32 limits are included because adding a count to
// them would overflow.
TEST_F(IOBoxenTest, HandEditedCountsAndFirstNumbersStayInsideTheBuffer)
{
    for (const std::int32_t ab : {INT_MIN, -1, 200, INT_MAX}) {
        const TBytes t = Tele(Ausgaenge(INT_MAX, ab, 100000, ab));
        EXPECT_EQ(t.size(), 4u + 32u + 2u * 256u) << ab;
    }
}

// An input telegram from `bytes`, built as the box sends it.
struct TEingangsFall
{
    const char* was;
    TBytes telegramm;
};

class EingangsTelegrammTest : public ::testing::Test
{
protected:
    EingangsTelegrammTest()
    {
        box.Aktiv = 1;
        box.IP = InetAddr("192.168.0.3");
        box.IAnzahl = 16;
        box.IAb = 10;
        box.EAnzahl = 2;
        box.EAb = 20;
        box.VAnzahl = 2;
        box.VAb = 9215;
        std::memset(abbild->I, 0xEE, sizeof abbild->I);
        std::fill(std::begin(abbild->E), std::end(abbild->E), -99.0);
        std::fill(std::begin(abbild->V), std::end(abbild->V), -99.0);
    }

    // Copies `box` into slot 3 before each call, so changes a test makes between calls take
    // effect. Returns the number of the slot that took the telegram, or 0.
    int Anwenden(const TBytes& telegramm)
    {
        boards[3] = box;
        return EingangsTelegramm(boards, box.IP, telegramm, *abbild);
    }

    TBoard box;
    TBoards boards;
    std::unique_ptr<TProzessabbild> abbild = std::make_unique<TProzessabbild>();
};

// 0xA5 is 1010 0101; its bits go from bit 0 upwards into I 10..17. I 18 is configured but keeps
// 0xEE, because only one byte came.
TEST_F(EingangsTelegrammTest, OneDigitalByteSetsOnlyItsEightInputs)
{
    EXPECT_EQ(Anwenden({0x00, 0x01, 0xA5, 0x00, 0x00, 0x00, 0x00}), 3);
    const std::uint8_t erwartet[] = {1, 0, 1, 0, 0, 1, 0, 1};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(abbild->I[10 + k], erwartet[k]) << "I " << 10 + k;
    }
    EXPECT_EQ(abbild->I[18], 0xEE);
    EXPECT_EQ(abbild->I[9], 0xEE);
}

TEST_F(EingangsTelegrammTest, VariablesLieBehindAllAnnouncedAnalogValues)
{
    // nE = 3 for two configured E; V 9215 and 9216, the last variable.
    Anwenden(
        {0x00, 0x00, 0x00, 0x03, 0x04, 0xE2, 0xFF, 0x9C, 0x12, 0x34, 0x00, 0x02, 0x00, 0x64, 0x83, 0x00});
    // 0x04E2 = 1250 and 0xFF9C = -100. The third announced value 0x1234 has no configured place,
    // so E 22 keeps -99, yet it is stepped over so that the variable count 0x0002 is read right
    // behind it.
    EXPECT_DOUBLE_EQ(abbild->E[20], 12.5);
    EXPECT_DOUBLE_EQ(abbild->E[21], -1.0);
    EXPECT_DOUBLE_EQ(abbild->E[22], -99.0);
    EXPECT_DOUBLE_EQ(abbild->V[9215], 1.0);
    EXPECT_DOUBLE_EQ(abbild->V[9216], -320.0);
}

// A part is written only when it arrived whole: I 10 changes from length 3 and E 20 from length 7.
// The image is restored after each case.
TEST_F(EingangsTelegrammTest, AShortDatagramWritesOnlyWhatItHolds)
{
    const TEingangsFall faelle[] = {
        {"empty", {}},
        {"half a count", {0x00}},
        {"second digital byte missing", {0x00, 0x02, 0x01}},
        {"analog count missing", {0x00, 0x01, 0x01, 0x00}},
        {"second analog value cut", {0x00, 0x01, 0x01, 0x00, 0x05, 0x00, 0x64, 0x00}},
        {"variables announced but absent", {0x00, 0x01, 0x01, 0x00, 0x01, 0x00, 0x64, 0x00, 0x09}},
    };
    for (const auto& fall : faelle) {
        auto vorher = std::make_unique<TProzessabbild>(*abbild);
        Anwenden(fall.telegramm);
        const std::size_t l = fall.telegramm.size();
        EXPECT_EQ(abbild->I[10], l >= 3 ? 1 : 0xEE) << fall.was;
        EXPECT_EQ(abbild->I[18], 0xEE) << fall.was;
        EXPECT_DOUBLE_EQ(abbild->E[20], l >= 7 ? 1.0 : -99.0) << fall.was;
        EXPECT_DOUBLE_EQ(abbild->E[21], -99.0) << fall.was;
        EXPECT_DOUBLE_EQ(abbild->V[9215], -99.0) << fall.was;
        *abbild = *vorher;
    }
}

// The first slot with the sender's address decides. Box 7 gets nothing while box 3 takes the
// telegram, and once box 3 is inactive the telegram is dropped with 0 instead of going to box 7.
TEST_F(EingangsTelegrammTest, OnlyTheFirstBoxWithTheAddressCounts)
{
    TBoard sieben = box;
    sieben.EAb = 40;
    boards[7] = sieben;
    const TBytes telegramm{0x00, 0x00, 0x00, 0x01, 0x00, 0x64};

    EXPECT_EQ(Anwenden(telegramm), 3);
    EXPECT_DOUBLE_EQ(abbild->E[20], 1.0);
    EXPECT_DOUBLE_EQ(abbild->E[40], -99.0);

    box.Aktiv = 0;
    box.EAb = 21;
    EXPECT_EQ(Anwenden(telegramm), 0);
    EXPECT_DOUBLE_EQ(abbild->E[21], -99.0);
    EXPECT_DOUBLE_EQ(abbild->E[40], -99.0);

    EXPECT_EQ(EingangsTelegramm(boards, InetAddr("192.168.0.4"), telegramm, *abbild), 0);
}

// The fixed seed makes a failure repeat. Counts and first numbers come from edge values, and only
// I, E and V get them; the datagram's bytes are random.
TEST(EingangsTelegrammZufallTest, GarbageNeverTouchesAnythingButTheInputs)
{
    std::mt19937 zufall(20240611);
    auto abbild = std::make_unique<TProzessabbild>();
    const auto vorher = std::make_unique<TProzessabbild>(*abbild);
    const std::int32_t zahlen[] = {INT_MIN, -300, -1, 0, 1, 7, 255, 256, 257, 9216, 9217, 70000, INT_MAX};
    auto irgendeine = [&] { return zahlen[zufall() % std::size(zahlen)]; };
    TBoards boards;
    for (int runde = 0; runde < 20000; ++runde) {
        TBoard& b = boards[1];
        b = TBoard{1, 0x0100007F, irgendeine(), irgendeine(), 0, 0, irgendeine(), irgendeine(),
                   0, 0,          irgendeine(), irgendeine()};
        // Garbage of any length up to the receive buffer; the buffer behind it is poisoned by ASan
        // when the datagram is copied into a vector of exactly its size.
        TBytes datagramm(zufall() % (qvr::rt::TelegrammGroesse + 1));
        for (auto& byte : datagramm) {
            byte = static_cast<std::uint8_t>(zufall());
        }
        if (datagramm.size() >= 2 && zufall() % 2 == 0) {
            datagramm[0] = 0; // small counts now and then, so that all three parts are reached
            datagramm[1] = static_cast<std::uint8_t>(zufall() % 8);
        }
        EingangsTelegramm(boards, b.IP, datagramm, *abbild);
    }
    // Outside I, E and V nothing changed.
    std::memcpy(abbild->I, vorher->I, sizeof abbild->I);
    std::memcpy(abbild->E, vorher->E, sizeof abbild->E);
    std::memcpy(abbild->V, vorher->V, sizeof abbild->V);
    // Copying the three arrays back hides the writes that are allowed, so comparing the whole
    // image catches any write past their ends.
    EXPECT_EQ(std::memcmp(abbild.get(), vorher.get(), sizeof(TProzessabbild)), 0);
}

class BoardsIniTest : public ::testing::Test
{
protected:
    TTempOrdner ordner;
    TIniFile ini{ordner / "QVR.INI"};
    TBoards boards;
};

TEST_F(BoardsIniTest, ABoxIsActiveOnlyWithAktivOneAndAnAddress)
{
    ordner.Schreibe("QVR.INI", "[Board1]\r\naktiv=1\r\nIP=0.0.0.0\r\n"
                               "[Board2]\r\naktiv=2\r\nIP=10.0.0.2\r\n"
                               "[board64]\r\nAKTIV=1\r\nIP=10.0.0.64\r\nQAnzahl=8\r\nQAb=17\r\nVAb=-3\r\n"
                               "[Board5]\r\naktiv=1\r\nIP=box5\r\n");
    EXPECT_TRUE(BoardsLesen(ini, boards));
    EXPECT_EQ(boards[1].Aktiv, 0);
    EXPECT_EQ(boards[2].Aktiv, 0);
    EXPECT_EQ(boards[64].Aktiv, 1);
    EXPECT_EQ(boards[64].IP, InetAddr("10.0.0.64"));
    EXPECT_EQ(boards[64].QAnzahl, 8);
    EXPECT_EQ(boards[64].QAb, 17);
    EXPECT_EQ(boards[64].VAb, -3);
    EXPECT_EQ(boards[5].Aktiv, 1);
    EXPECT_EQ(boards[5].IP, KeineAdresse); // not a dotted address
    EXPECT_EQ(boards[7], TBoard{});
}

TEST_F(BoardsIniTest, WithoutSettingsNoBoxIsActive)
{
    EXPECT_FALSE(BoardsLesen(ini, boards));
    for (int nr = 1; nr <= qvr::rt::AnzahlBoards; ++nr) {
        EXPECT_EQ(boards[nr], TBoard{}) << nr;
    }
}

// Slots without settings are written too, as Board2 shows.
TEST_F(BoardsIniTest, SavedBoxesReadBackAsTheyWere)
{
    boards[1] = TBoard{1, InetAddr("192.168.10.11"), 16, 1, 8, 17, 4, 5, 2, 6, 3, 100};
    boards[64] = TBoard{0, InetAddr("10.0.0.64"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    BoardsSchreiben(ini, boards);

    const std::string text = ordner.Lies("QVR.INI");
    EXPECT_NE(
        text.find("[Board1]\r\naktiv=1\r\nIP=192.168.10.11\r\nIAnzahl=16\r\nIAb=1\r\nQAnzahl=8\r\nQAb=17\r\n"
                  "EAnzahl=4\r\nEAb=5\r\nAAnzahl=2\r\nAAb=6\r\nVAnzahl=3\r\nVAb=100\r\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("[Board2]\r\naktiv=0\r\nIP=0.0.0.0\r\n"), std::string::npos);

    TBoards gelesen;
    EXPECT_TRUE(BoardsLesen(ini, gelesen));
    for (int nr = 1; nr <= qvr::rt::AnzahlBoards; ++nr) {
        EXPECT_EQ(gelesen[nr], boards[nr]) << nr;
    }
}

// The disk allows only half of the old file. BoardsSchreiben throws, yet the old file stays byte
// for byte and no second file is left, so reading still gives the saved boxes.
TEST_F(BoardsIniTest, ASaveThatFailsLeavesTheBoxesAsTheyWereSaved)
{
    for (int nr = 1; nr <= qvr::rt::AnzahlBoards; ++nr) {
        boards[nr] = TBoard{1, InetAddr("10.0.1." + std::to_string(nr)), 16, 1, 8, 17, 4, 5, 2, 6, 3, 100};
    }
    BoardsSchreiben(ini, boards);
    const std::string alt = ordner.Lies("QVR.INI");

    boards[1].Aktiv = 0;
    boards[64].IAnzahl = 8;
    {
        // The disk fills up in the middle of the file.
        const TSchreibgrenze vollePlatte(alt.size() / 2);
        EXPECT_THROW(BoardsSchreiben(ini, boards), qvr::EWriteError);
    }
    EXPECT_EQ(ordner.Lies("QVR.INI"), alt);
    EXPECT_EQ(ordner.Namen(), std::vector<std::string>{"QVR.INI"});
    TBoards gelesen;
    EXPECT_TRUE(BoardsLesen(ini, gelesen));
    EXPECT_EQ(gelesen[1].Aktiv, 1);
    EXPECT_EQ(gelesen[64].IAnzahl, 16);
}

} // namespace
