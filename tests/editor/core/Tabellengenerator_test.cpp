/*
 * Checks the generator that turns a project's control loops into the binary module table. Each
 * test places modules and wires in an empty editor and calls ErzeugeModulTabelle. It then reads
 * the result back through Bloecke, which walks the body with LiesRumpf, or compares raw bytes and
 * the numbers written back into the cells. The fixture's Erzeuge expects status Ok before walking,
 * so tests that expect another status call the generator themselves. Further tests cover the
 * duplicate-output check, the sorted error lines, the size and state-memory limits, and saving the
 * table together with its side file.
 */
#include "Tabellengenerator.h"

#include "Datei.h"
#include "Editor.h"
#include "Fehler.h"
#include "IniFile.h"
#include "ModulInfo.h"
#include "Module.h"
#include "TempOrdner.h"
#include "TestProjekt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace qvr;
using qvr::test::ParamInt;

namespace {

// A block of the generated table as the runtime's walk finds it, with its entries.
struct TGelesenerBlock
{
    TBlock Kopf;
    std::vector<TEintrag> Eintraege;
};

// Walks the table body after the fixed head, opening a new TGelesenerBlock at each block callback
// and appending every entry to the block opened last. The block callback returns true for every
// block. A walk that ends in error fails the test and reports the offset it reached.
std::vector<TGelesenerBlock> Bloecke(std::span<const std::uint8_t> tabelle)
{
    std::vector<TGelesenerBlock> bloecke;
    const TLeseStand stand = LiesRumpf(
        tabelle.subspan(TabellenKopfGroesse),
        [&](const TBlock& b) {
            bloecke.push_back({b, {}});
            return true;
        },
        [&](const TEintrag& e) { bloecke.back().Eintraege.push_back(e); });
    EXPECT_FALSE(stand.Fehler()) << "walk stopped at " << stand.Offset;
    return bloecke;
}

// Reads a little-endian 32-bit value at a byte offset of the entry's payload, where the pin
// offsets of ModulInfo place the wire numbers.
std::int32_t PayloadInt(const TEintrag& e, int offset)
{
    return LeseLE<std::int32_t>(e.Nutzlast.data() + offset);
}

// Finds a pin's byte offset in the module record by name. An unknown name marks the test failed
// and yields 0, so later checks still run.
int PinOffset(char typ, std::string_view name)
{
    for (const TPinInfo& pin : ModulInfo(typ)->Pins) {
        if (pin.Name == name) {
            return pin.Offset;
        }
    }
    ADD_FAILURE() << typ << " has no pin " << name;
    return 0;
}

// An empty project; the tests place modules and wire them as the tools would.
class TabellengeneratorTest : public ::testing::Test
{
protected:
    TabellengeneratorTest()
    {
        // The callback drops every error that InitRKreise reports.
        ed.InitRKreise([](const EQvrFehler&) {}); // no signal files needed here
        // Only index 10 has text. The duplicate-output check marks cells with -10, and the
        // error-line test relies on -10 finding this text while -3 finds an empty one.
        ed.Fehlertexte = {"Kein Fehler", "", "", "", "", "", "", "", "", "", "Ausgangskanal doppelt belegt"};
    }

    TCell& Setze(int kreis, int c, int r, char typ) { return test::Setze(ed.QVR, kreis, c, r, typ); }
    void Verbinde(int kreis, bool analog, int w, int qc, int qr, int zc, int zr)
    {
        test::Verbinde(ed.QVR, kreis, analog, w, qc, qr, zc, zr);
    }
    TCell& Zelle(int kreis, int c, int r) { return ed.QVR.Zellen(kreis, c, r); }
    std::vector<TGelesenerBlock> Erzeuge()
    {
        // Tests that expect another status call ErzeugeModulTabelle directly instead.
        EXPECT_EQ(ErzeugeModulTabelle(ed), TTabellenStatus::Ok);
        return Bloecke(ed.Generator.Tabelle());
    }

    TTempOrdner ordner;
    TEditor ed{ordner.Pfad()};
};

TEST_F(TabellengeneratorTest, ConnectedPinsGetTheirGlobalWireNumberInTableAndProject)
{
    Setze(3, 1, 2, 'E');
    Setze(3, 4, 1, 'R'); // Soll row 1, Ist row 2, Reset row 3
    Setze(3, 7, 1, 'A');
    Verbinde(3, true, 7, 1, 2, 4, 2);  // E -> R actual value
    Verbinde(3, true, 12, 4, 1, 7, 1); // R -> A

    const auto bloecke = Erzeuge();
    ASSERT_EQ(bloecke.size(), 1u);
    ASSERT_EQ(bloecke[0].Eintraege.size(), 3u);
    const TEintrag& r = bloecke[0].Eintraege[1];
    EXPECT_EQ(r.Typ, 'R');
    // Wire numbers become global per loop: wire 7 of loop 3 gives 207 and wire 12 gives 212. This
    // matches 409 for wire 9 of loop 5 and 19906 for wire 6 of loop 200 below. Unconnected pins
    // give 0.
    EXPECT_EQ(PayloadInt(r, PinOffset('R', "Ist")), 207);
    EXPECT_EQ(PayloadInt(r, PinOffset('R', "Out")), 212);
    EXPECT_EQ(PayloadInt(r, PinOffset('R', "Soll")), 0);
    EXPECT_EQ(PayloadInt(r, PinOffset('R', "Reset")), 0);
    // The project holds the same numbers afterwards.
    EXPECT_EQ(ParamInt(Zelle(3, 4, 1), PinOffset('R', "Ist")), 207);
    EXPECT_EQ(ParamInt(Zelle(3, 1, 2), PinOffset('E', "Out")), 207);
    EXPECT_EQ(ParamInt(Zelle(3, 7, 1), PinOffset('A', "In")), 212);

    // Taken away before the next generation, the pin reads 0 in both places.
    Zelle(3, 4, 2).XE = 0;
    // Clearing the input side at the Ist cell alone drops that pin, while the E output keeps its
    // number because its XA stays set.
    const auto danach = Erzeuge();
    EXPECT_EQ(PayloadInt(danach[0].Eintraege[1], PinOffset('R', "Ist")), 0);
    EXPECT_EQ(ParamInt(Zelle(3, 4, 1), PinOffset('R', "Ist")), 0);
    EXPECT_EQ(ParamInt(Zelle(3, 1, 2), PinOffset('E', "Out")), 207); // still connected
}

TEST_F(TabellengeneratorTest, AuxiliaryModuleGivesTheDocumentedFile)
{
    // An H with parameter 7, input wire 3 and output wire 4, plus one time-program point, gives a
    // fixed body whose bytes are compared whole.
    TCell& h = Setze(1, 2, 5, 'H');
    SchreibeLE(h.Param, std::int32_t{7});
    h.XE = 3;
    h.XA = 4;
    TSchaltpunkt& punkt = ed.Schaltprogramm.Punkt(2, 3);
    punkt = {1, {9, 9, 9}, 0x1F, 6, 30};

    ASSERT_EQ(ErzeugeModulTabelle(ed), TTabellenStatus::Ok);
    const auto tabelle = ed.Generator.Tabelle();
    // The head takes 5120 bytes and this single block with one H entry adds 36, so Offset ends at
    // the total of 5156.
    ASSERT_EQ(tabelle.size(), 5120u + 36u);
    const std::vector<std::uint8_t> rumpf(tabelle.begin() + 5120, tabelle.end());
    const std::vector<std::uint8_t> soll = {0x01, 0, 0, 0, 0x0A, 0, 0, 0, 0x24, 0, 0, 0,
                                            0x48, 0, 0, 0, 0x25, 0, 0, 0, 0x18, 0, 0, 0,
                                            0x07, 0, 0, 0, 0x03, 0, 0, 0, 0x04, 0, 0, 0};
    EXPECT_EQ(rumpf, soll);
    // The sum covers the body only, as the later comparisons with RumpfChecksum over the bytes
    // after the head show.
    EXPECT_EQ(ed.Generator.Checksum, (TChecksum{194, 0, 0, 0}));
    EXPECT_EQ(ed.Generator.Offset, 5156u);

    // The head is the time program, channel-major, the bytes behind `Ein` written as 0.
    const std::size_t p = 160 * 1 + 16 * 2;
    // Each channel takes 160 bytes and each point 16, so the point set above starts one channel
    // and two points into the head. Its three 9s appear as the zeros after the leading 1.
    const std::vector<std::uint8_t> kopf(tabelle.begin() + p, tabelle.begin() + p + 16);
    EXPECT_EQ(kopf, (std::vector<std::uint8_t>{1, 0, 0, 0, 0x1F, 0, 0, 0, 6, 0, 0, 0, 30, 0, 0, 0}));
}

TEST_F(TabellengeneratorTest, EntriesFollowColumnsThenRowsAndLoopsAscend)
{
    // Modules go into loops 17 and 3 in no particular order. The table lists loop 3 first, and its
    // entries by column, then row.
    Setze(17, 0, 0, 'F');
    Setze(3, 5, 0, 'H');
    Setze(3, 2, 9, 'M');
    Setze(3, 2, 4, 'V');
    Setze(3, 3, 1, 'R');
    ed.QVR.Abtastzeit(3) = 500;

    const auto bloecke = Erzeuge();
    ASSERT_EQ(bloecke.size(), 2u);
    // Loop 17's sample time was never set and reads 10.
    EXPECT_EQ(bloecke[0].Kopf.Nummer, 3);
    EXPECT_EQ(bloecke[0].Kopf.Abtastzeit, 500);
    EXPECT_EQ(bloecke[1].Kopf.Nummer, 17);
    EXPECT_EQ(bloecke[1].Kopf.Abtastzeit, 10);
    std::string reihe;
    std::vector<std::int32_t> positionen;
    for (const TEintrag& e : bloecke[0].Eintraege) {
        reihe += e.Typ;
        positionen.push_back(e.Position);
    }
    EXPECT_EQ(reihe, "VMRH"); // the lower cells of R yield nothing
    // Positions equal column × 16 + row: V at column 2, row 4 gives 36, and H at column 5, row 0
    // gives 80.
    EXPECT_EQ(positionen, (std::vector<std::int32_t>{36, 41, 49, 80}));
    // The block length is its 12-byte head plus each entry's size, in VMRH order.
    EXPECT_EQ(bloecke[0].Kopf.Laenge, 12 + 44 + 28 + 68 + 24);
}

TEST_F(TabellengeneratorTest, LogicModulesWithoutOutputYieldNoEntry)
{
    // Each type gets a fresh project. Its record is filled with 0x55 so that any write by the
    // generator would show.
    for (const char typ : {'I', 'O', 'U', 'X'}) {
        SCOPED_TRACE(typ);
        ed.LeereProjekt();
        TCell& ohne = Setze(5, 4, 4, typ);
        std::memset(ohne.Param, 0x55, sizeof ohne.Param);
        ohne.YE = 3; // a connected input alone does not count
        ASSERT_EQ(ErzeugeModulTabelle(ed), TTabellenStatus::Ok);
        const auto bloecke = Bloecke(ed.Generator.Tabelle());
        ASSERT_EQ(bloecke.size(), 1u);
        EXPECT_EQ(bloecke[0].Kopf.Nummer, 5);
        // A length of 12 is the block head alone, so a module whose output has no wire gets no
        // entry.
        EXPECT_EQ(bloecke[0].Kopf.Laenge, 12);
        EXPECT_EQ(ohne.Param[0], 0x55); // the record stays unchanged
        EXPECT_EQ(ParamInt(ohne, PinOffset(typ, "Out")), 0x55555555);

        // Once the output has digital wire 9, the entry appears and Out reads 409.
        ohne.YA = 9;
        const auto mit = Erzeuge();
        ASSERT_EQ(mit[0].Eintraege.size(), 1u);
        EXPECT_EQ(PayloadInt(mit[0].Eintraege[0], PinOffset(typ, "Out")), 409);
    }
}

TEST_F(TabellengeneratorTest, StatefulModulesGetTheRunningStateTotal)
{
    // D takes state from 0 and R from 416, R's 32 bytes put Z at 448, and the total of 452 leaves
    // Z 4 bytes.
    Setze(2, 1, 0, 'D');
    Setze(2, 3, 0, 'R');
    Setze(4, 1, 0, 'Z');
    Setze(4, 5, 0, 'E'); // stateless: no place
    const auto bloecke = Erzeuge();
    const auto speicher = [](char typ, const TCell& zelle) {
        return ParamInt(zelle, ModulInfo(typ)->SpeicherOffset);
    };
    EXPECT_EQ(speicher('D', Zelle(2, 1, 0)), 0);
    EXPECT_EQ(speicher('R', Zelle(2, 3, 0)), 416);
    EXPECT_EQ(speicher('Z', Zelle(4, 1, 0)), 448);
    EXPECT_EQ(ed.Generator.Zustandssumme, 452);
    // The table entry carries the same state offset as the cell record.
    EXPECT_EQ(PayloadInt(bloecke[0].Eintraege[1], ModulInfo('R')->SpeicherOffset), 416);
    EXPECT_EQ(PayloadInt(bloecke[1].Eintraege[0], ModulInfo('Z')->SpeicherOffset), 448);
}

TEST_F(TabellengeneratorTest, DuplicateOutputChannels)
{
    // One module placed in row 6: its loop, column, type, the channel number written to the
    // record's first four bytes, whether its input has a wire, and its expected Fehler.
    struct TModul
    {
        int Kreis, Spalte;
        char Typ;
        std::int32_t Nummer;
        bool Verbunden;
        std::int16_t Fehler; // expected afterwards
    };
    struct TFall
    {
        const char* Name;
        std::vector<TModul> Module;
        bool Ergebnis;
    };
    // Among modules sharing a channel of one kind, the first in loop-then-column order stays 0 and
    // every further one gets -10, which makes the check return false. A and Q channels count
    // apart, and numbers such as 300 and -1 are not compared.
    const TFall faelle[] = {
        {"later column is marked", {{1, 4, 'A', 5, true, -10}, {1, 2, 'A', 5, true, 0}}, false},
        {"unconnected input does not count", {{1, 4, 'A', 5, true, 0}, {1, 2, 'A', 5, false, 0}}, true},
        {"later loop is marked", {{2, 0, 'Q', 9, true, -10}, {1, 14, 'Q', 9, true, 0}}, false},
        {"A and Q channels are apart", {{1, 2, 'A', 5, true, 0}, {1, 4, 'Q', 5, true, 0}}, true},
        {"every further one is marked",
         {{1, 2, 'Q', 1, true, 0}, {1, 4, 'Q', 1, true, -10}, {3, 0, 'Q', 1, true, -10}},
         false},
        {"damaged number is not checked", {{1, 2, 'A', 300, true, 0}, {1, 4, 'A', -1, true, 0}}, true},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        ed.LeereProjekt();
        for (const TModul& m : fall.Module) {
            TCell& z = Setze(m.Kreis, m.Spalte, 6, m.Typ);
            // A takes its channel's wire at XE and Q at YE. A value of 0 leaves the input
            // unconnected, and the check skips it.
            SchreibeLE(z.Param, m.Nummer);
            (m.Typ == 'A' ? z.XE : z.YE) = m.Verbunden ? 1 : 0;
        }
        EXPECT_EQ(DoppelAusgaengePruefen(ed), fall.Ergebnis);
        for (const TModul& m : fall.Module) {
            EXPECT_EQ(Zelle(m.Kreis, m.Spalte, 6).Fehler, m.Fehler) << m.Kreis << "/" << m.Spalte;
        }
    }
}

TEST_F(TabellengeneratorTest, ErrorLinesGoByLoopRowColumnWithTheCodesText)
{
    // Lines come sorted by loop, then row, then column, with row and column printed one higher
    // than the cell indices: cell (1, 9, 3) prints Zeile 4 Spalte 10.
    Zelle(2, 0, 0).Fehler = -10;
    Zelle(1, 9, 3).Fehler = -10;
    Zelle(1, 2, 7).Fehler = -10;
    Zelle(1, 14, 3).Fehler = -3; // an entry of the list without text
    EXPECT_EQ(FehlerZeilen(ed), (std::vector<std::string>{
                                    "Regelkreis: 1 Zeile: 4 Spalte: 10  Ausgangskanal doppelt belegt",
                                    "Regelkreis: 1 Zeile: 4 Spalte: 15  ",
                                    "Regelkreis: 1 Zeile: 8 Spalte: 3  Ausgangskanal doppelt belegt",
                                    "Regelkreis: 2 Zeile: 1 Spalte: 1  Ausgangskanal doppelt belegt",
                                }));

    // A 100-character text is cut so the whole line is 81 characters: the 35-character prefix plus
    // 46 characters of the text.
    ed.Fehlertexte[10] = std::string(100, 'x');
    const auto lang = FehlerZeilen(ed);
    ASSERT_EQ(lang.size(), 4u);
    EXPECT_EQ(lang[0].size(), 81u);
    EXPECT_EQ(lang[0], "Regelkreis: 1 Zeile: 4 Spalte: 10  " + std::string(81 - 35, 'x'));
}

TEST_F(TabellengeneratorTest, ProjectWithoutModulesHasNothingToSave)
{
    // With no module in any loop nothing is written: the status is KeinKreis, the table is empty,
    // nothing can be saved and there is no error text.
    EXPECT_EQ(ErzeugeModulTabelle(ed), TTabellenStatus::KeinKreis);
    EXPECT_FALSE(ed.Generator.KreisGeschrieben);
    EXPECT_TRUE(ed.Generator.Tabelle().empty());
    EXPECT_FALSE(Speicherbar(ed.Generator));
    EXPECT_EQ(TabellenFehlerText(ed), "");
}

TEST_F(TabellengeneratorTest, DamagedModuleReachingBelowTheGridHasItsLowerPinsUnconnected)
{
    // An intact R in rows 12 to 14, whose Ist cell at row 13 has wire 5.
    Setze(1, 3, 12, 'R');
    Zelle(1, 3, 13).XE = 5;
    // Cells below row 14 do not exist: a head in row 14 of a three-cell module.
    TCell& kopf = Zelle(1, 5, 14);
    // Set by hand so the module claims rows 14 to 16. Only its Soll cell exists and reads wire 2,
    // and the missing cells give 0.
    kopf.Typ = 'R';
    kopf.Hoehe = 3;
    kopf.Teil = 1;
    kopf.XE = 2;
    std::memset(kopf.Param + 32, 0x77, 16);
    Zelle(1, 6, 0).XE = 9; // the top of the next column must not be taken for the module's cell
    const auto bloecke = Erzeuge();
    // Entries follow columns, so the intact R in column 3 comes before the damaged one in column
    // 5.
    ASSERT_EQ(bloecke[0].Eintraege.size(), 2u);
    const TEintrag& damaged = bloecke[0].Eintraege[1];
    EXPECT_EQ(PayloadInt(damaged, PinOffset('R', "Soll")), 2);
    EXPECT_EQ(PayloadInt(damaged, PinOffset('R', "Ist")), 0);
    EXPECT_EQ(PayloadInt(damaged, PinOffset('R', "Reset")), 0);
    EXPECT_EQ(PayloadInt(bloecke[0].Eintraege[0], PinOffset('R', "Ist")), 5);
}

// Fills the project with H modules (24 bytes each) and one L module (32) so that the table
// takes exactly `zusatz` bytes more than the whole buffer: 0 fills it to the last byte.
void FuelleBisZurGrenze(TEditor& ed, int zusatz)
{
    // 200 blocks of 12, 10608 + zusatz H entries and one L entry: 5120 + 2400 + 254592 + 32.
    const int hModule = 10608 + zusatz;
    // Modules go round-robin over every loop, filling each loop's cells column by column. The L
    // takes loop 1, column 14, row 0.
    for (int i = 0; i < hModule; ++i) {
        const int kreis = 1 + i % AnzahlRegelkreise;
        const int platz = i / AnzahlRegelkreise;
        test::Setze(ed.QVR, kreis, platz / AnzahlZeilen, platz % AnzahlZeilen, 'H');
    }
    test::Setze(ed.QVR, 1, 14, 0, 'L');
}

TEST_F(TabellengeneratorTest, TableFillingTheBufferExactlyIsWhole)
{
    FuelleBisZurGrenze(ed, 0);
    ASSERT_EQ(ErzeugeModulTabelle(ed), TTabellenStatus::Ok);
    // A table of exactly TabellenGroesse bytes is accepted whole and can be saved.
    EXPECT_EQ(ed.Generator.Tabelle().size(), TabellenGroesse);
    EXPECT_EQ(Bloecke(ed.Generator.Tabelle()).size(), 200u);
    EXPECT_TRUE(Speicherbar(ed.Generator));
}

TEST_F(TabellengeneratorTest, TableLargerThanTheBufferIsNeitherCutNorSavedNorSummed)
{
    // A first, small generation leaves a non-zero checksum, so that its clearing below can be
    // seen.
    Setze(1, 13, 14, 'E').XA = 4;
    BuildChecksum(ed);
    ASSERT_NE(ed.Generator.Checksum, (TChecksum{}));

    FuelleBisZurGrenze(ed, 1);
    TCell& spaet = Setze(200, 12, 0, 'H'); // written after the buffer is full
    spaet.XE = 6;
    // With one byte too many, the status is ZuGross, the table is dropped and the checksum zeroed.
    // KreisGeschrieben still holds, and Offset never passes the buffer's end.
    EXPECT_EQ(ErzeugeModulTabelle(ed), TTabellenStatus::ZuGross);
    EXPECT_TRUE(ed.Generator.Tabelle().empty());
    EXPECT_EQ(ed.Generator.Checksum, (TChecksum{}));
    EXPECT_FALSE(Speicherbar(ed.Generator));
    EXPECT_TRUE(ed.Generator.KreisGeschrieben);
    EXPECT_LE(ed.Generator.Offset, TabellenGroesse);
    EXPECT_EQ(TabellenFehlerText(ed),
              "Die Modultabelle ist größer als 262144 Bytes und wird nicht gespeichert.");
    // Every module still has its pins, also those behind the full buffer.
    EXPECT_EQ(ParamInt(spaet, PinOffset('H', "In")), 19906);
    // The E set before the filling keeps its output wire 4.
    EXPECT_EQ(ParamInt(Zelle(1, 13, 14), PinOffset('E', "Out")), 4);
}

TEST_F(TabellengeneratorTest, StateTotalAboveDatenspeicherIsNotToBeSaved)
{
    Setze(2, 1, 0, 'D');
    Setze(2, 3, 0, 'R');
    Setze(4, 1, 3, 'Z');
    // A state total of 452 is allowed when Datenspeicher equals it, and one byte less fails.
    ed.Datenspeicher = 452;
    EXPECT_EQ(ErzeugeModulTabelle(ed), TTabellenStatus::Ok);

    ed.Datenspeicher = 451;
    EXPECT_EQ(ErzeugeModulTabelle(ed), TTabellenStatus::ZustandZuGross);
    EXPECT_FALSE(Speicherbar(ed.Generator));
    EXPECT_FALSE(ed.Generator.Tabelle().empty()); // whole, but not to be run
    // The checksum is still built over the body of the kept table.
    EXPECT_EQ(ed.Generator.Checksum, RumpfChecksum(ed.Generator.Tabelle().subspan(TabellenKopfGroesse)));
    // The message names the module that passes the limit: the Z at cell row 3, column 1 of loop 4,
    // printed one higher.
    EXPECT_EQ(TabellenFehlerText(ed),
              "Die Module brauchen 452 Bytes Zustandsspeicher, der Datenspeicher erlaubt "
              "451 Bytes (Regelkreis 4, Zeile 4, Spalte 2). Die Modultabelle wird nicht "
              "gespeichert.");
}

TEST_F(TabellengeneratorTest, StateBlockBeyondTheRuntimesAreaIsNotToBeSaved)
{
    ed.Datenspeicher = 1000000; // only the runtime's area limits here
    // 144 D (416 bytes each) and 3 R (32) bring the total to 60000: a Z there takes the last
    // unit, 60000, of the area; a second Z at 60004 would end behind it.
    for (int i = 0; i < 144; ++i) {
        Setze(1, i / 15, i % 15, 'D');
    }
    for (int i = 0; i < 3; ++i) {
        Setze(2, 1, 3 * i, 'R');
    }
    TCell& letzter = Setze(2, 3, 0, 'Z');
    EXPECT_EQ(ErzeugeModulTabelle(ed), TTabellenStatus::Ok);
    EXPECT_EQ(ParamInt(letzter, ModulInfo('Z')->SpeicherOffset), 60000);

    // A second Z, at 60004, makes the status ZustandAusserhalb, and the message names it at row
    // 10, column 4.
    Setze(2, 3, 9, 'Z');
    EXPECT_EQ(ErzeugeModulTabelle(ed), TTabellenStatus::ZustandAusserhalb);
    EXPECT_FALSE(Speicherbar(ed.Generator));
    EXPECT_EQ(TabellenFehlerText(ed),
              "Der Zustandsspeicher der Module reicht über den Datenspeicher der Laufzeit "
              "hinaus (Regelkreis 2, Zeile 10, Spalte 4). Die Modultabelle wird nicht "
              "gespeichert.");
}

TEST_F(TabellengeneratorTest, SavingWritesFolderTableAndSideFileAndTheChecksumMatches)
{
    Setze(3, 1, 2, 'E');
    Setze(3, 4, 2, 'A');
    // E to A with analog wire 1 in loop 3.
    Verbinde(3, true, 1, 1, 2, 4, 2);
    ASSERT_EQ(ErzeugeModulTabelle(ed), TTabellenStatus::Ok);
    std::filesystem::create_directories(ordner / "anlage");
    const std::string datei = ordner / "anlage/Heizung.mtb";
    // Saving writes the table file and a side file of 262144 zero bytes with the same stem and a
    // .des ending. It also sets ProjektDir to the file's folder with a trailing slash and stores
    // that folder in QVR.INI.
    SpeichereModulTabelle(ed, datei);

    const auto tabelle = LiesDatei(datei);
    const auto erzeugt = ed.Generator.Tabelle();
    EXPECT_EQ(tabelle, std::vector<std::uint8_t>(erzeugt.begin(), erzeugt.end()));
    EXPECT_EQ(LiesDatei(ordner / "anlage/Heizung.des"), std::vector<std::uint8_t>(262144, 0));
    EXPECT_EQ(ed.ProjektDir, ordner / "anlage/");
    EXPECT_EQ(TIniFile(ordner / "QVR.INI").ReadString("VERZEICHNISSE", "Projekt", ""), ordner / "anlage/");

    // An unchanged project regenerated in memory gives the sums of the file it saved.
    ed.Generator.Checksum = {};
    // Cleared and rebuilt from the unchanged project, the checksum equals the sum over the saved
    // file's body.
    BuildChecksum(ed);
    EXPECT_EQ(ed.Generator.Checksum, RumpfChecksum(std::span(tabelle).subspan(TabellenKopfGroesse)));
}

TEST_F(TabellengeneratorTest, SideFileInAnotherCaseIsWrittenOver)
{
    Setze(1, 0, 0, 'E');
    ASSERT_EQ(ErzeugeModulTabelle(ed), TTabellenStatus::Ok);
    // An existing side file whose name differs only in case is written over, and no second file is
    // added.
    ordner.Schreibe("HEIZUNG.DES", "alt");
    SpeichereModulTabelle(ed, ordner / "Heizung.mtb");
    EXPECT_EQ(LiesDatei(ordner / "HEIZUNG.DES").size(), 262144u);
    EXPECT_FALSE(std::filesystem::exists(ordner / "Heizung.des"));
}

TEST_F(TabellengeneratorTest, TableAndSideFileAreSavedTogetherOrNotAtAll)
{
    Setze(1, 0, 0, 'E');
    ASSERT_EQ(ErzeugeModulTabelle(ed), TTabellenStatus::Ok);
    // A missing folder makes saving throw EFCreateError, and no side file is left behind.
    EXPECT_THROW(SpeichereModulTabelle(ed, ordner / "fehlt/Control.mtb"), EFCreateError);
    EXPECT_FALSE(std::filesystem::exists(ordner / "fehlt/Control.des"));

    // The side file cannot be created: the table is not saved without it.
    std::filesystem::create_directories(ordner / "Control.des");
    // A directory in the side file's place blocks it, and the table file is then not written
    // either.
    EXPECT_THROW(SpeichereModulTabelle(ed, ordner / "Control.mtb"), EFCreateError);
    EXPECT_FALSE(std::filesystem::exists(ordner / "Control.mtb"));
}

} // namespace
