/*
 * Tests the module table. TTabellenSchreiber writes a fixed-size head holding the time program,
 * then loop blocks, each a 12-byte header followed by entries made of a 12-byte header plus the
 * module payload. LiesRumpf walks a body block by block: one callback decides whether to enter
 * each block, a second receives every entry, and the result is a TLeseStand giving the offset and
 * reason the walk stopped. Writer calls must come in this order: head, then per loop BeginneBlock,
 * entries, BeendeBlock. TRoh builds bytes by hand to reach malformed bodies the writer refuses.
 */
#include "Modultabelle.h"

#include "ModulInfo.h"
#include "Module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace qvr;

namespace {

using TBytes = std::vector<std::uint8_t>;

// A body put together byte by byte, so that lengths can be set to anything.
class TRoh
{
public:
    // Appends a 12-byte loop header in host byte order: number, sampling time, 16-bit Laenge and
    // two zero bytes. Laenge is not checked against what follows, so any block length can be
    // forged.
    TRoh& Block(std::int32_t nummer, std::uint16_t laenge, std::int32_t abtastzeit = 10)
    {
        Haenge(nummer);
        Haenge(abtastzeit);
        Haenge(laenge);
        Haenge(std::uint16_t{0});
        return *this;
    }
    // An entry header with the given Laenge, followed by `nutzlast` payload bytes.
    TRoh& Eintrag(char typ, std::uint32_t laenge, std::size_t nutzlast)
    {
        // The entry header is 12 bytes: the letter, three zero bytes, a zero position and the
        // 32-bit Laenge. Payload bytes are 0x5A so they stand apart from the zero header bytes.
        Haenge(typ);
        bytes_.insert(bytes_.end(), 3, 0);
        Haenge(std::int32_t{0});
        Haenge(laenge);
        bytes_.insert(bytes_.end(), nutzlast, 0x5A);
        return *this;
    }
    TRoh& Bytes(std::size_t n)
    {
        bytes_.insert(bytes_.end(), n, 0);
        return *this;
    }
    const TBytes& Fertig() const { return bytes_; }

private:
    template <class T> void Haenge(T wert)
    {
        // Copies the value's object representation, so multi-byte numbers land in host byte order.
        const auto* p = reinterpret_cast<const std::uint8_t*>(&wert);
        bytes_.insert(bytes_.end(), p, p + sizeof wert);
    }
    TBytes bytes_;
};

// What a walk saw.
struct TGelesen
{
    std::vector<TBlock> bloecke;
    std::vector<TEintrag> eintraege;
    TLeseStand stand;
};

// Walks the whole body, entering every block, and keeps each block and entry in the order handed
// out, together with where and why the walk stopped.
TGelesen Lies(std::span<const std::uint8_t> rumpf)
{
    TGelesen g;
    g.stand = LiesRumpf(
        rumpf,
        [&](const TBlock& b) {
            g.bloecke.push_back(b);
            return true;
        },
        [&](const TEintrag& e) { g.eintraege.push_back(e); });
    return g;
}

// memset clears the whole object, padding included, so every point of the time program starts as
// zero bytes.
TSchaltprogramm LeeresProgramm()
{
    TSchaltprogramm p;
    std::memset(&p, 0, sizeof p);
    return p;
}

} // namespace

TEST(Modultabelle, TableOfASingleAuxiliaryModule)
{
    // Loop 1 (sampling time 10) holds H 7 at column 2, row 5, input on wire 3, output on wire 4.
    TBytes puffer(TabellenGroesse, 0xEE); // whatever the buffer held before must not show
    TSchaltprogramm programm = LeeresProgramm();
    // Point (1, 1) gets Ein 1, the three filler values 7, 8, 9 and three further fields. The head
    // check below expects the filler bytes as 0.
    programm.Punkt(1, 1) = {1, {7, 8, 9}, 0x1F, 6, 30};
    TTabellenSchreiber schreiber(puffer);
    THModul h{};
    h.Nummer = 7;
    h.In = GlobaleWireNummer(1, 3);
    h.Out = GlobaleWireNummer(1, 4);

    ASSERT_TRUE(schreiber.SchreibeKopf(programm));
    ASSERT_TRUE(schreiber.BeginneBlock(1, 10));
    ASSERT_TRUE(schreiber.SchreibeEintrag('H', ModulPosition(2, 5), &h));
    ASSERT_TRUE(schreiber.BeendeBlock());
    ASSERT_TRUE(schreiber.Fertig());

    EXPECT_EQ(ModulPosition(2, 5), 37);
    // The table length is the 5120-byte head plus the 36-byte body.
    EXPECT_EQ(schreiber.Laenge(), 5120u + 36u);
    const TBytes rumpf(schreiber.Rumpf().begin(), schreiber.Rumpf().end());
    // The block header is number 1, sampling time 10 and Laenge 36 (12 + 24). The entry follows:
    // 'H' as 0x48, three zero bytes, position 37, Laenge 24, then the 12-byte payload 7, 3, 4, so
    // wires 3 and 4 of loop 1 are stored as 3 and 4.
    const TBytes erwartet = {0x01, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x24, 0x00, 0x00, 0x00,
                             0x48, 0x00, 0x00, 0x00, 0x25, 0x00, 0x00, 0x00, 0x18, 0x00, 0x00, 0x00,
                             0x07, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00};
    EXPECT_EQ(rumpf, erwartet);
    // Only bytes at positions divisible by 4 are nonzero: 1 + 10 + 36 + 72 + 37 + 24 + 7 + 3 + 4 =
    // 194.
    EXPECT_EQ(RumpfChecksum(rumpf), (TChecksum{194, 0, 0, 0}));

    // The head holds the time program, the three bytes behind `Ein` as 0.
    const TBytes kopfPunkt(puffer.begin(), puffer.begin() + 16);
    // Each of the four values takes 4 bytes, low byte first.
    EXPECT_EQ(kopfPunkt, (TBytes{1, 0, 0, 0, 0x1F, 0, 0, 0, 6, 0, 0, 0, 30, 0, 0, 0}));
    EXPECT_EQ(puffer[16], 0);
    // Byte 5119 is the last byte of the 5120-byte head, and byte 5156 is the first byte behind
    // head and body.
    EXPECT_EQ(puffer[5119], 0);
    EXPECT_EQ(puffer[5156], 0xEE); // nothing behind the table
}

TEST(Modultabelle, ChecksumSumsTheBodyBytesByPositionModFour)
{
    const TBytes fuenf = {1, 2, 3, 4, 5};
    // Byte i is added to sum i mod 4, so the fifth byte joins the first sum: 1 + 5 = 6. An empty
    // body gives four zeros.
    EXPECT_EQ(RumpfChecksum(fuenf), (TChecksum{6, 2, 3, 4}));
    EXPECT_EQ(RumpfChecksum({}), (TChecksum{0, 0, 0, 0}));
    const TBytes hoch = {0xFF, 0x80, 0x01, 0x00, 0xFF, 0x80, 0x01}; // bytes count unsigned
    // The sums 0xFF + 0xFF = 510 and 0x80 + 0x80 = 256 show that bytes are added unsigned into
    // sums wider than a byte.
    EXPECT_EQ(RumpfChecksum(hoch), (TChecksum{510, 256, 2, 0}));
}

TEST(Modultabelle, ChecksumDoesNotCoverTheTimeProgram)
{
    TSchaltprogramm anders = LeeresProgramm();
    anders.Punkt(32, 10) = {1, {0, 0, 0}, 0x7F, 23, 59};
    TBytes a(TabellenGroesse), b(TabellenGroesse);
    TTabellenSchreiber sa(a), sb(b);
    const TFModul f{3, {}, 21.5, 3, {}};
    // Both writers get the same block and F entry. They differ only in the time program point (32,
    // 10).
    for (auto [s, p] : {std::pair{&sa, LeeresProgramm()}, std::pair{&sb, anders}}) {
        ASSERT_TRUE(s->SchreibeKopf(p) && s->BeginneBlock(2, 100) && s->SchreibeEintrag('F', 0, &f) &&
                    s->BeendeBlock());
    }
    // The heads must differ while the body checksums agree, which shows the checksum covers the
    // body alone.
    EXPECT_NE(std::memcmp(sa.Tabelle().data(), sb.Tabelle().data(), TabellenKopfGroesse), 0);
    EXPECT_EQ(RumpfChecksum(sa.Rumpf()), RumpfChecksum(sb.Rumpf()));
}

TEST(Modultabelle, BlocksFollowOneAnotherByTheirLength)
{
    TBytes puffer(TabellenGroesse);
    TTabellenSchreiber s(puffer);
    const TRModul r{};
    const TIModul i{};
    ASSERT_TRUE(s.SchreibeKopf(LeeresProgramm()));
    ASSERT_TRUE(s.BeginneBlock(3, 100) && s.SchreibeEintrag('R', 1, &r) && s.SchreibeEintrag('I', 2, &i) &&
                s.BeendeBlock());
    // A block without entries is just its 12-byte header, and the reader still hands it out.
    ASSERT_TRUE(s.BeginneBlock(5, 1000) && s.BeendeBlock()); // a loop whose modules yield no entry
    ASSERT_TRUE(s.BeginneBlock(17, 20) && s.SchreibeEintrag('I', 3, &i) && s.BeendeBlock());

    const TGelesen g = Lies(s.Rumpf());
    EXPECT_EQ(g.stand, (TLeseStand{s.Rumpf().size(), TLeseGrund::Ende}));
    ASSERT_EQ(g.bloecke.size(), 3u);
    EXPECT_EQ(g.bloecke[0].Nummer, 3);
    EXPECT_EQ(g.bloecke[0].Abtastzeit, 100);
    EXPECT_EQ(g.bloecke[0].Laenge, 12 + 68 + 24);
    EXPECT_EQ(g.bloecke[1].Nummer, 5);
    EXPECT_EQ(g.bloecke[1].Offset, g.bloecke[0].Laenge);
    EXPECT_EQ(g.bloecke[1].Laenge, 12);
    EXPECT_EQ(g.bloecke[2].Nummer, 17);
    EXPECT_EQ(g.bloecke[2].Offset, g.bloecke[1].Offset + 12u);
    ASSERT_EQ(g.eintraege.size(), 3u);
    // Entry offsets count from the body start: the first entry sits right behind block 3's header
    // at 12, and the second sits behind the 68-byte R entry at 80.
    EXPECT_EQ(g.eintraege[0].Offset, 12u);
    EXPECT_EQ(g.eintraege[1].Offset, 12u + 68u);
    EXPECT_EQ(g.eintraege[2].Position, 3);
}

TEST(Modultabelle, EveryLetterSurvivesTheWayThroughWriterAndReader)
{
    // Each record's parameter area gets bytes of its own, also behind the payload, so a
    // payload that is cut, shifted or too long shows.
    TBytes puffer(TabellenGroesse);
    TTabellenSchreiber s(puffer);
    ASSERT_TRUE(s.SchreibeKopf(LeeresProgramm()));
    ASSERT_TRUE(s.BeginneBlock(200, 500));
    // Byte b of letter k is k * 7 + b truncated to 8 bits, so each record and each offset inside
    // it gets a distinct pattern.
    std::uint8_t param[26][ParamGroesse];
    for (int k = 0; k < 26; ++k) {
        for (int b = 0; b < ParamGroesse; ++b) {
            param[k][b] = static_cast<std::uint8_t>(k * 7 + b);
        }
        const char typ = static_cast<char>('A' + k);
        // The positions k % 15 and 14 - k % 15 move both arguments across 0 to 14.
        ASSERT_TRUE(s.SchreibeEintrag(typ, ModulPosition(k % 15, 14 - k % 15), param[k])) << typ;
    }
    ASSERT_TRUE(s.BeendeBlock());

    const TGelesen g = Lies(s.Rumpf());
    EXPECT_FALSE(g.stand.Fehler());
    ASSERT_EQ(g.eintraege.size(), 26u);
    for (int k = 0; k < 26; ++k) {
        const TEintrag& e = g.eintraege[static_cast<std::size_t>(k)];
        const char typ = static_cast<char>('A' + k);
        ASSERT_EQ(e.Typ, typ);
        ASSERT_EQ(e.Info, ModulInfo(typ));
        EXPECT_EQ(e.Position, ModulPosition(k % 15, 14 - k % 15)) << typ;
        // The Laenge read back must equal the entry size from the letter's ModulInfo, and the
        // payload must be exactly its Nutzlast bytes, unchanged.
        EXPECT_EQ(e.Laenge, e.Info->Eintrag) << typ;
        ASSERT_EQ(e.Nutzlast.size(), static_cast<std::size_t>(e.Info->Nutzlast)) << typ;
        EXPECT_EQ(std::memcmp(e.Nutzlast.data(), param[k], e.Nutzlast.size()), 0) << typ;
    }
    // A typed view of a payload inside the loaded body.
    const TEintrag& w = g.eintraege['W' - 'A'];
    const std::int32_t speicher = ModulSicht<TWModul>(w.Nutzlast.data()).Speicher;
    std::int32_t erwartet;
    // Speicher lies at byte 124 of the parameter bytes, the last int32 of the W record.
    std::memcpy(&erwartet, param['W' - 'A'] + 124, 4);
    EXPECT_EQ(speicher, erwartet);
}

TEST(Modultabelle, WriterNeverWritesPastItsBuffer)
{
    // A table of head, one block and one H entry (24 bytes) in buffers one byte too short for
    // each part, and one that fits.
    struct Fall
    {
        std::size_t groesse;
        int gelungen; // parts written: head, block, entry, end of block
    };
    // The head is 5120 bytes, the block header 12 and the H entry 24, which gives the thresholds
    // 5120, 5132 and 5156. Closing the block adds no bytes, so 5156 completes all four parts.
    const Fall faelle[] = {{0, 0}, {5119, 0}, {5120, 1}, {5131, 1}, {5132, 2}, {5155, 2}, {5156, 4}};
    for (const auto& f : faelle) {
        // 64 guard bytes of 0xEE sit behind the span the writer is given.
        TBytes speicher(f.groesse + 64, 0xEE);
        TTabellenSchreiber s(std::span<std::uint8_t>(speicher).first(f.groesse));
        const THModul h{7, 3, 4};
        // A braced list evaluates its elements left to right, so all four calls run in order even
        // after one has failed.
        const bool schritte[] = {s.SchreibeKopf(LeeresProgramm()), s.BeginneBlock(1, 10),
                                 s.SchreibeEintrag('H', 37, &h), s.BeendeBlock()};
        int gelungen = 0;
        while (gelungen < 4 && schritte[gelungen]) {
            ++gelungen;
        }
        EXPECT_EQ(gelungen, f.gelungen) << f.groesse;
        for (int i = gelungen; i < 4; ++i) {
            EXPECT_FALSE(schritte[i]) << f.groesse << ": a writer that failed stays failed";
        }
        // Fertig is true only when all four parts went in, and every shortfall here must be
        // reported as PasstNicht.
        EXPECT_EQ(s.Fertig(), gelungen == 4) << f.groesse;
        if (gelungen < 4) {
            EXPECT_EQ(s.Fehler(), TTabellenSchreiber::TFehler::PasstNicht) << f.groesse;
        }
        EXPECT_LE(s.Laenge(), f.groesse);
        for (std::size_t i = f.groesse; i < speicher.size(); ++i) {
            ASSERT_EQ(speicher[i], 0xEE) << f.groesse << ": byte " << i;
        }
    }
}

TEST(Modultabelle, WriterRefusesPartsOutOfOrderAndUnknownLetters)
{
    using F = TTabellenSchreiber::TFehler;
    const THModul h{};
    struct Fall
    {
        const char* name;
        // Each case runs a call sequence on a fresh writer. It must end false, with the listed
        // error and no finished table.
        bool (*ablauf)(TTabellenSchreiber&, const THModul&);
        F fehler;
    };
    const Fall faelle[] = {
        {"block before head", [](TTabellenSchreiber& s, const THModul&) { return s.BeginneBlock(1, 10); },
         F::Reihenfolge},
        {"two heads",
         [](TTabellenSchreiber& s, const THModul&) {
             return s.SchreibeKopf(LeeresProgramm()) && s.SchreibeKopf(LeeresProgramm());
         },
         F::Reihenfolge},
        {"entry outside a block",
         [](TTabellenSchreiber& s, const THModul& m) {
             return s.SchreibeKopf(LeeresProgramm()) && s.SchreibeEintrag('H', 0, &m);
         },
         F::Reihenfolge},
        {"nested block",
         [](TTabellenSchreiber& s, const THModul&) {
             return s.SchreibeKopf(LeeresProgramm()) && s.BeginneBlock(1, 10) && s.BeginneBlock(2, 10);
         },
         F::Reihenfolge},
        {"empty cell",
         [](TTabellenSchreiber& s, const THModul& m) {
             // The '*' letter is refused with UnbekannterTyp, not with an order error.
             return s.SchreibeKopf(LeeresProgramm()) && s.BeginneBlock(1, 10) &&
                    s.SchreibeEintrag('*', 0, &m);
         },
         F::UnbekannterTyp},
    };
    for (const auto& f : faelle) {
        TBytes puffer(TabellenGroesse);
        TTabellenSchreiber s(puffer);
        EXPECT_FALSE(f.ablauf(s, h)) << f.name;
        EXPECT_EQ(s.Fehler(), f.fehler) << f.name;
        EXPECT_FALSE(s.Fertig()) << f.name;
    }
    // A block must fit the 16 bits of its Laenge: 468 W entries do (65,532 bytes), 469 do not.
    TBytes gross(TabellenGroesse);
    TTabellenSchreiber lang(gross);
    const TWModul w{};
    ASSERT_TRUE(lang.SchreibeKopf(LeeresProgramm()) && lang.BeginneBlock(1, 10));
    // Each W entry is 140 bytes (12 header + 128 payload). 12 + 468 * 140 = 65532 fits in 16 bits;
    // one more entry gives 65672, which does not.
    for (int i = 0; i < 468; ++i) {
        ASSERT_TRUE(lang.SchreibeEintrag('W', 0, &w)) << i;
    }
    EXPECT_FALSE(lang.SchreibeEintrag('W', 0, &w));
    EXPECT_EQ(lang.Fehler(), TTabellenSchreiber::TFehler::BlockZuLang);
    // The refused entry leaves nothing behind: the length still ends after the 468th entry.
    EXPECT_EQ(lang.Laenge(), TabellenKopfGroesse + 12 + 468 * 140);

    TBytes puffer(TabellenGroesse);
    TTabellenSchreiber offen(puffer);
    ASSERT_TRUE(offen.SchreibeKopf(LeeresProgramm()) && offen.BeginneBlock(1, 10));
    EXPECT_TRUE(offen.Ok());
    EXPECT_FALSE(offen.Fertig()) << "a block left open is no table to save";
}

TEST(Modultabelle, MalformedBodiesStopTheWalkOrTheirBlockWhereTheFaultIs)
{
    using G = TLeseGrund;
    struct Fall
    {
        const char* name;
        TBytes rumpf;
        TLeseStand stand;
        std::size_t eintraege; // entries handed out before the stop
    };
    // Offsets point at the faulty header, counted from the body start. A block's Laenge must be at
    // least 12 and no more than the bytes left, so 37 fails in a 36-byte body. An entry's low 16
    // bits must be at least 12, so 0x10000 counts as 0, and the entry must end inside its block,
    // so 28 after a 12-byte block header overruns 36. In the 47-byte block, 11 bytes remain after
    // the first entry, too few for an entry header at 36. A 24-byte W entry cannot hold the W
    // record.
    const Fall faelle[] = {
        {"empty body", {}, {0, G::Ende}, 0},
        {"truncated loop header", TRoh().Bytes(11).Fertig(), {0, G::KopfUnvollstaendig}, 0},
        {"bytes behind the last block",
         TRoh().Block(1, 36).Eintrag('H', 24, 12).Bytes(5).Fertig(),
         {36, G::KopfUnvollstaendig},
         1},
        {"loop number 0", TRoh().Block(0, 12).Fertig(), {0, G::KeineNummer}, 0},
        {"negative loop number", TRoh().Block(1, 12).Block(-3, 12).Fertig(), {12, G::KeineNummer}, 0},
        {"block Laenge 0", TRoh().Block(1, 0).Fertig(), {0, G::BlockZuKurz}, 0},
        {"block Laenge 11", TRoh().Block(1, 11).Fertig(), {0, G::BlockZuKurz}, 0},
        {"block past the body", TRoh().Block(1, 37).Eintrag('H', 24, 12).Fertig(), {0, G::BlockUeberEnde}, 0},
        // A damaged entry ends its own block only; the sound block behind it is walked.
        {"entry Laenge 0",
         TRoh().Block(1, 36).Eintrag('H', 0, 12).Block(2, 36).Eintrag('H', 24, 12).Fertig(),
         {12, G::EintragZuKurz},
         1},
        {"entry Laenge 11",
         TRoh().Block(1, 36).Eintrag('H', 11, 12).Block(2, 36).Eintrag('H', 24, 12).Fertig(),
         {12, G::EintragZuKurz},
         1},
        {"entry past its block",
         TRoh().Block(1, 36).Eintrag('H', 28, 12).Block(2, 36).Eintrag('H', 24, 12).Fertig(),
         {12, G::EintragUeberBlockende},
         1},
        {"entry Laenge in the high bits only",
         TRoh().Block(1, 36).Eintrag('H', 0x10000, 12).Block(2, 36).Eintrag('H', 24, 12).Fertig(),
         {12, G::EintragZuKurz},
         1},
        {"truncated entry header",
         TRoh().Block(1, 47).Eintrag('H', 24, 12).Bytes(11).Block(2, 36).Eintrag('H', 24, 12).Fertig(),
         {36, G::EintragKopfUnvollstaendig},
         2},
        {"entry shorter than its record",
         TRoh().Block(1, 36).Eintrag('W', 24, 12).Block(2, 36).Eintrag('H', 24, 12).Fertig(),
         {12, G::NutzlastZuKurz},
         1},
        {"the first of two faults is reported",
         TRoh().Block(1, 36).Eintrag('W', 24, 12).Block(0, 12).Fertig(),
         {12, G::NutzlastZuKurz},
         0},
    };
    for (const auto& f : faelle) {
        // The body lies in a heap block of exactly its size, so any read past it is caught.
        const auto rumpf = std::make_unique<std::uint8_t[]>(f.rumpf.size());
        std::copy(f.rumpf.begin(), f.rumpf.end(), rumpf.get());
        const TGelesen g = Lies({rumpf.get(), f.rumpf.size()});
        // In the last case the block numbered 0 is faulty too, but the stand keeps the first
        // fault, at 12.
        EXPECT_EQ(g.stand.Offset, f.stand.Offset) << f.name;
        EXPECT_EQ(g.stand.Grund, f.stand.Grund) << f.name;
        EXPECT_EQ(g.eintraege.size(), f.eintraege) << f.name;
        // PruefeRumpf must reach the same stand as a walk that enters every block.
        EXPECT_EQ(PruefeRumpf({rumpf.get(), f.rumpf.size()}), g.stand) << f.name;
    }
}

TEST(Modultabelle, EntriesAreFoundByTheLow16BitsOfTheirLength)
{
    struct Fall
    {
        const char* name;
        TBytes rumpf;
        std::string typen; // letters handed out, '?' for no module letter
    };
    // The reader steps by the low 16 bits of Laenge, so 0x00070018 steps 24 bytes. An entry whose
    // letter has no record is handed out with a null Info and stepped over by its 16 bytes, and
    // the entries behind a 28-byte H entry are still found.
    const Fall faelle[] = {
        {"high bits ignored", TRoh().Block(1, 60).Eintrag('H', 0x00070018, 12).Eintrag('I', 24, 12).Fertig(),
         "HI"},
        {"unknown letter skipped by its length",
         TRoh().Block(1, 52).Eintrag('?', 16, 4).Eintrag('H', 24, 12).Fertig(), "?H"},
        {"longer entry than its record",
         TRoh().Block(1, 64).Eintrag('H', 28, 16).Eintrag('S', 24, 12).Fertig(), "HS"},
    };
    for (const auto& f : faelle) {
        const TGelesen g = Lies(f.rumpf);
        EXPECT_EQ(g.stand, (TLeseStand{f.rumpf.size(), TLeseGrund::Ende})) << f.name;
        std::string typen;
        for (const TEintrag& e : g.eintraege) {
            // A null Info is written as '?', whatever letter the entry holds.
            typen += e.Info != nullptr ? e.Typ : '?';
        }
        EXPECT_EQ(typen, f.typen) << f.name;
    }
}

TEST(Modultabelle, DeclinedBlocksAreNotLookedInto)
{
    // The runtime walks only the entries of due loops; a block it skips is stepped over whole.
    const TBytes rumpf = TRoh().Block(1, 24).Eintrag('H', 0, 0).Block(2, 36).Eintrag('H', 24, 12).Fertig();
    std::vector<std::int32_t> bloecke;
    std::size_t eintraege = 0;
    const TLeseStand stand = LiesRumpf(
        rumpf,
        [&](const TBlock& b) {
            bloecke.push_back(b.Nummer);
            // Block 1 is declined, so its entry with Laenge 0 is never parsed and the walk ends
            // without a fault.
            return b.Nummer != 1;
        },
        [&](const TEintrag&) { ++eintraege; });
    EXPECT_EQ(stand, (TLeseStand{rumpf.size(), TLeseGrund::Ende}));
    EXPECT_EQ(bloecke, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(eintraege, 1u);
    EXPECT_TRUE(PruefeRumpf(rumpf).Fehler()) << "the check at loading looks into every block";
}

TEST(Modultabelle, RandomAndDamagedBodiesNeverLeadOutsideTheBody)
{
    // A valid table to damage, and plain noise with small lengths to get past the first header.
    TBytes puffer(TabellenGroesse);
    TTabellenSchreiber s(puffer);
    ASSERT_TRUE(s.SchreibeKopf(LeeresProgramm()));
    std::uint8_t param[ParamGroesse] = {};
    // Loop k writes every k-th letter from A, which gives seven entries in loop 4, all with zeroed
    // parameters.
    for (int loop = 1; loop <= 4; ++loop) {
        ASSERT_TRUE(s.BeginneBlock(loop, 20));
        for (char typ = 'A'; typ <= 'Z'; typ = static_cast<char>(typ + loop)) {
            ASSERT_TRUE(s.SchreibeEintrag(typ, 0, param));
        }
        ASSERT_TRUE(s.BeendeBlock());
    }
    const TBytes gut(s.Rumpf().begin(), s.Rumpf().end());

    // The fixed seed makes every run damage the bodies the same way, so a failing round number can
    // be replayed.
    std::mt19937 zufall(4711);
    for (int runde = 0; runde < 3000; ++runde) {
        TBytes roh;
        // Even rounds change one to four bytes of the valid body, then cut it to a random length
        // from 0 to its full size. Odd rounds build up to 399 bytes, three in four of them below
        // 48, so loop numbers and lengths are often small enough to pass the first checks.
        if (runde % 2 == 0) {
            roh = gut;
            const int schaeden = 1 + static_cast<int>(zufall() % 4);
            for (int k = 0; k < schaeden; ++k) {
                roh[zufall() % roh.size()] = static_cast<std::uint8_t>(zufall());
            }
            roh.resize(zufall() % (roh.size() + 1));
        } else {
            roh.resize(zufall() % 400);
            for (auto& b : roh) {
                b = static_cast<std::uint8_t>(zufall() % 4 == 0 ? zufall() : zufall() % 48);
            }
        }
        const auto rumpf = std::make_unique<std::uint8_t[]>(roh.size());
        std::copy(roh.begin(), roh.end(), rumpf.get());
        const std::span<const std::uint8_t> sicht(rumpf.get(), roh.size());
        const TLeseStand stand = LiesRumpf(
            sicht, [](const TBlock&) { return true; },
            [&](const TEintrag& e) {
                // Every payload must lie wholly inside the body, and an entry with a known letter
                // must carry at least its record's payload.
                ASSERT_GE(e.Nutzlast.data(), sicht.data());
                ASSERT_LE(e.Nutzlast.data() + e.Nutzlast.size(), sicht.data() + sicht.size());
                if (e.Info != nullptr) {
                    ASSERT_GE(e.Nutzlast.size(), static_cast<std::size_t>(e.Info->Nutzlast));
                }
            });
        // The stop offset never passes the end, and a walk without a fault must consume the body
        // exactly.
        ASSERT_LE(stand.Offset, roh.size()) << runde;
        if (!stand.Fehler()) {
            ASSERT_EQ(stand.Offset, roh.size()) << runde;
        }
    }
}
