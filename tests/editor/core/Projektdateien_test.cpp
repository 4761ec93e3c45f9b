/*
 * Tests saving and loading projects and loop libraries. SchreibeProjekt writes the .qvr loop file
 * together with the .uhr, .desc and .txl side files, and LiesProjektdatei followed by
 * LiesSeitendateien reads them back, with .qvp project data also read on loading. The fixture
 * holds two editors on one temporary folder: ed writes, and geladen reads through Lade in loading
 * order. The tests cover the byte layout of the loop block, the sections of the signal-text file,
 * side files that are missing, are folders, are oversized or differ in case, and the error types
 * thrown for broken or unwritable files. They also check that Modified clears only after a
 * complete save.
 */
#include "Projektdateien.h"

#include "Datei.h"
#include "Editor.h"
#include "Fehler.h"
#include "Fehlermeldung.h"
#include "Module.h"
#include "Schreibgrenze.h"
#include "TempOrdner.h"
#include "TestProjekt.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

using namespace qvr;

namespace {

class ProjektdateienTest : public ::testing::Test
{
protected:
    // Each test starts from an empty project in ed.
    ProjektdateienTest() { ed.LeereProjekt(); }

    // Places a one-cell module with its signal number and text.
    TCell& Setze(TEditor& e, int kreis, int spalte, int zeile, char typ, std::int32_t nummer,
                 const std::string& text)
    {
        // Sets a one-cell module's head with its signal number, which ties the description to that
        // number's text table.
        TCell& zelle = test::SetzeKopf(e.QVR, kreis, spalte, zeile, typ, nummer);
        zelle.Beschreibung.Setze(text);
        return zelle;
    }

    std::string Pfad() const { return ordner / "Anlage.qvr"; }

    // A second editor that reads what the first one wrote, the way "Laden" does.
    TEditor& Lade()
    {
        // Clears geladen before each read. The side-file tests show that the time program, the
        // project date and Texte still decide what survives a missing file.
        geladen.LeereProjekt();
        LiesProjektdatei(geladen, Pfad());
        LiesSeitendateien(geladen, Pfad());
        return geladen;
    }

    TTempOrdner ordner;
    // Both editors are built on the folder's path, so side files and any settings resolve inside
    // it.
    TEditor ed{ordner.Pfad()};
    TEditor geladen{ordner.Pfad()};
};

} // namespace

TEST_F(ProjektdateienTest, AnEmptyProjectIsEightBytes)
{
    // An empty project writes only the file's fixed start and end words, eight bytes in all, and
    // the save clears Modified.
    SchreibeProjekt(ed, Pfad());
    EXPECT_EQ(ordner.Lies("Anlage.qvr"), std::string("\x01\x00\x00\x00\x01\x80\xFF\xFF", 8));
    EXPECT_FALSE(ed.Modified);
}

TEST_F(ProjektdateienTest, LoopBlockLayout)
{
    Setze(ed, 4, 2, 3, 'E', 5, "Vorlauf");
    ed.QVR.Beschreibung(4) = "Heizung\r\n";
    ed.QVR.Abtastzeit(4) = 250;
    SchreibeProjekt(ed, Pfad());
    const std::string datei = ordner.Lies("Anlage.qvr");
    // The block holds 4 bytes for the loop number and 4 for the sampling time at offset 8. The E's
    // entry takes 174 bytes, starting with column, row and type at 12. Next comes the byte read as
    // 255, then a 4-byte length holding 9 and the 9 bytes of "Heizung\r\n". The 33600 bytes that
    // follow are counted as a whole.
    const std::size_t block = 4 + 4 + 174 + 1 + 4 + 9 + 33600;
    // The file adds its 4-byte start and 4-byte end words around the one block.
    ASSERT_EQ(datei.size(), 4 + block + 4);
    EXPECT_EQ(LeseLE<std::int32_t>(datei.data() + 4), 4);
    EXPECT_EQ(LeseLE<std::int32_t>(datei.data() + 8), 250);
    EXPECT_EQ(datei.substr(12, 3), std::string("\x02\x03"
                                               "E",
                                               3));
    EXPECT_EQ(static_cast<std::uint8_t>(datei[12 + 174]), 255);
    EXPECT_EQ(LeseLE<std::int32_t>(datei.data() + 12 + 175), 9);
    EXPECT_EQ(datei.substr(12 + 179, 9), "Heizung\r\n");
}

TEST_F(ProjektdateienTest, RoundTripOfLoopsNetsTextsAndSideFiles)
{
    TCell& e = Setze(ed, 1, 0, 0, 'E', 5, "Vorlauf");
    e.XA = 1;
    // Fehler is set to a nonzero value so the reload can show it comes back as 0.
    e.Fehler = -10; // error codes are never stored
    TCell& a = Setze(ed, 1, 4, 0, 'A', 2, "Ventil");
    a.XE = 1;
    ed.QVR.XWires(1, 1).Quelle = {0, 0};
    ed.QVR.XWires(1, 1).Ziel[0] = {4, 0};
    Setze(ed, 200, 14, 14, 'Q', 7, "Pumpe");
    ed.QTexte.Setze(7, "Pumpe Kessel");
    ed.QVR.Beschreibung(1) = "Zeile 1\r\nZeile 2\r\n";
    ed.QVR.Abtastzeit(200) = 1000;
    // Loop 50 has text but no modules, so it is not stored and reloads with description " " and
    // sampling time 10.
    ed.QVR.Beschreibung(50) = "nur Text"; // a loop without modules is not stored
    ed.Schaltprogramm.Punkt(3, 1) = TSchaltpunkt{1, {}, 31, 6, 30};
    ed.ETexte.Setze(5, "Vorlauf");
    ed.STexte.Setze(32, "Nacht");
    ed.VTexte.Setze(9216, "letzte");
    ed.Texte = {"10203=a~b||", "20304=x||"};
    SchreibeProjekt(ed, Pfad());

    TEditor& neu = Lade();
    EXPECT_EQ(neu.QVR.Zellen(1, 0, 0).Typ, 'E');
    EXPECT_EQ(neu.QVR.Zellen(1, 0, 0).Fehler, 0);
    EXPECT_EQ(neu.QVR.Zellen(1, 0, 0).XA, 1);
    // Module cells with no error code come back unchanged byte for byte.
    EXPECT_EQ(std::memcmp(&neu.QVR.Zellen(1, 4, 0), &ed.QVR.Zellen(1, 4, 0), sizeof(TCell)), 0);
    EXPECT_EQ(neu.QVR.Zellen(200, 14, 14).Typ, 'Q');
    EXPECT_EQ(neu.QVR.XWires(1, 1).Ziel[0], (TWirePunkt{4, 0}));
    EXPECT_TRUE(neu.QVR.XWires(1, 2).Quelle.IstFrei());
    EXPECT_EQ(neu.QVR.Beschreibung(1), "Zeile 1\r\nZeile 2\r\n");
    EXPECT_EQ(neu.QVR.Abtastzeit(200), 1000);
    EXPECT_EQ(neu.QVR.Beschreibung(50), " ");
    EXPECT_EQ(neu.QVR.Abtastzeit(50), 10);
    EXPECT_EQ(neu.Schaltprogramm.Punkt(3, 1).Stunde, 6);
    EXPECT_EQ(neu.STexte[32], "Nacht");
    EXPECT_EQ(neu.VTexte[9216], "letzte");
    EXPECT_EQ(neu.QTexte[7], "Pumpe Kessel"); // the texts file is read over the modules' texts
    EXPECT_EQ(neu.Texte, ed.Texte);
}

TEST_F(ProjektdateienTest, SignalTextsFileHasNineSections)
{
    SchreibeSignaltexte(ed, ordner / "t.desc");
    const auto zeilen = LiesZeilen(ordner / "t.desc");
    EXPECT_EQ(zeilen.size(), 11049u);
    EXPECT_EQ(zeilen[256], "--");          // end of E
    EXPECT_EQ(zeilen[257 * 3 + 32], "--"); // end of S, behind E, F and I
}

TEST_F(ProjektdateienTest, ReadingSignalTexts)
{
    // 300 lines before the first end mark: the surplus is skipped; a text "--" ends its section.
    std::string text;
    for (int i = 1; i <= 300; ++i) {
        text += "E" + std::to_string(i) + "\r\n";
    }
    // The E section reads only 256 of the 300 lines. Right after I1's mark a bare "--" closes the
    // S section empty, so "A1" lands in A entry 1. Entry 2 keeps its old text because the file
    // ends there.
    text += "--\r\nF1\r\n--\r\nI1\r\n--\r\n--\r\nA1\r\n";
    ordner.Schreibe("t.desc", text);
    ed.ATexte.Setze(2, "bleibt");
    LiesSignaltexte(ed, ordner / "t.desc");
    EXPECT_EQ(ed.ETexte[256], "E256");
    EXPECT_EQ(ed.FTexte[1], "F1");
    EXPECT_EQ(ed.ITexte[1], "I1");
    EXPECT_EQ(ed.ATexte[1], "A1");
    EXPECT_EQ(ed.ATexte[2], "bleibt");
}

TEST_F(ProjektdateienTest, ATextOfTwoHyphensStaysInItsPlaceAfterSaving)
{
    struct TText
    {
        char Art;
        int Nummer;
        const char* Text;
    };
    // At a section's start, in its middle and at its end, in front of a text that must not move.
    const TText texte[] = {{'E', 1, "--"},  {'E', 5, "--"},   {'E', 6, "nach E5"},
                           {'S', 32, "--"}, {'A', 1, "A1"},   {'V', 9216, "--"},
                           {'H', 1, "H1"},  {'M', 255, "--"}, {'M', 256, "letzte"}};
    for (const TText& t : texte) {
        ed.TextTabelle(t.Art)->Setze(t.Nummer, t.Text);
    }
    // Texts of "--" are placed at a section's start, middle and end. Reading them back at the same
    // numbers, with E 2 and F 1 still empty, shows that none was taken for an end mark and no
    // later text shifted.
    SchreibeSignaltexte(ed, ordner / "t.desc");
    geladen.LeereProjekt();
    LiesSignaltexte(geladen, ordner / "t.desc");
    for (const TText& t : texte) {
        EXPECT_EQ((*geladen.TextTabelle(t.Art))[t.Nummer], t.Text) << t.Art << t.Nummer;
    }
    EXPECT_EQ(geladen.FTexte[1], "");
    EXPECT_EQ(geladen.ETexte[2], "");
}

TEST_F(ProjektdateienTest, MissingSideFilesKeepWhatWasThere)
{
    Setze(ed, 1, 0, 0, 'E', 1, "x");
    SchreibeProjekt(ed, Pfad());
    for (const char* endung : {".uhr", ".desc", ".txl"}) {
        std::filesystem::remove(ordner / (std::string("Anlage") + endung));
    }
    // The .uhr file is too short to hold its record, so it is treated like a missing one.
    ordner.Schreibe("Anlage.uhr", "kurz");
    geladen.Schaltprogramm.Punkt(1, 1).Wochentage = 5;
    geladen.Projektdaten.Datum.Setze("01.01.2020");
    geladen.Texte = {"alt"};
    Lade();
    // The time program and the date keep what geladen had before loading, while Texte ends empty.
    EXPECT_EQ(geladen.Schaltprogramm.Punkt(1, 1).Wochentage, 5);
    EXPECT_EQ(geladen.Projektdaten.Datum.Text(), "01.01.2020");
    EXPECT_TRUE(geladen.Texte.empty());
}

TEST_F(ProjektdateienTest, SideFilesThatAreFoldersAreSkippedLikeMissingOnes)
{
    Setze(ed, 1, 0, 0, 'E', 1, "Modul");
    ed.ETexte.Setze(1, "aus der Datei");
    ed.Schaltprogramm.Punkt(1, 1).Wochentage = 9;
    ed.Texte = {"10101=neu||"};
    SchreibeProjekt(ed, Pfad());
    // Each side file becomes a folder in turn. Only that file's part keeps what geladen had, and
    // every other part takes the saved value. The folder is removed and the project saved again,
    // so the next case starts with all files present.
    for (const char* endung : {".uhr", ".desc", ".qvp", ".txl"}) {
        SCOPED_TRACE(endung);
        const std::string seite = ordner / (std::string("Anlage") + endung);
        std::filesystem::remove(seite);
        std::filesystem::create_directory(seite);
        geladen.Schaltprogramm.Punkt(1, 1).Wochentage = 5;
        geladen.Projektdaten.Datum.Setze("01.01.2020");
        geladen.Texte = {"alt"};
        Lade();
        const bool uhr = std::string(endung) == ".uhr";
        const bool texte = std::string(endung) == ".desc";
        const bool marken = std::string(endung) == ".txl";
        EXPECT_EQ(geladen.Schaltprogramm.Punkt(1, 1).Wochentage, uhr ? 5 : 9);
        EXPECT_EQ(geladen.ETexte[1], texte ? "Modul" : "aus der Datei");
        EXPECT_EQ(geladen.Projektdaten.Datum.Text(), "01.01.2020");
        EXPECT_EQ(geladen.Texte, marken ? std::vector<std::string>{} : ed.Texte);
        std::filesystem::remove(seite);
        SchreibeProjekt(ed, Pfad());
    }
}

TEST_F(ProjektdateienTest, RecordSideFilesReadOnlyTheirRecord)
{
    // A time program and project data far larger than memory: their first bytes are the record.
    ed.Schaltprogramm.Punkt(32, 10) = TSchaltpunkt{1, {}, 0x7F, 23, 59};
    SchreibeProjekt(ed, Pfad());
    TProjektdaten daten{};
    daten.Kunde.Setze("Stadtwerke");
    SchreibeDatei(ordner / "Anlage.qvp", &daten, sizeof(daten));
    for (const char* endung : {".uhr", ".qvp"}) {
        // Each file is resized to 2^40 bytes while its saved record stays at the front. Loading
        // still yields the minute and the customer, so only the record is read.
        std::filesystem::resize_file(ordner / (std::string("Anlage") + endung), std::uintmax_t{1} << 40);
    }
    Lade();
    EXPECT_EQ(geladen.Schaltprogramm.Punkt(32, 10).Minute, 59);
    EXPECT_EQ(geladen.Projektdaten.Kunde.Text(), "Stadtwerke");
}

TEST_F(ProjektdateienTest, AProjectOrLibraryThatIsAFolderCannotBeOpened)
{
    for (const char* name : {"Ordner.qvr", "Ordner.rkl"}) {
        std::filesystem::create_directory(ordner / name);
    }
    // A folder under the project or library name throws EFOpenError, the same error as a missing
    // file.
    EXPECT_THROW(LiesProjektdatei(geladen, ordner / "Ordner.qvr"), EFOpenError);
    EXPECT_THROW(LiesLibrary(geladen, 9, ordner / "Ordner.rkl"), EFOpenError);
}

TEST_F(ProjektdateienTest, BrokenProjectFilesEndTheReading)
{
    const std::string ende("\x01\x80\xFF\xFF", 4);
    const std::string version("\x01\x00\x00\x00", 4);
    struct Fall
    {
        const char* name;
        std::string inhalt;
    };
    // Each case ends before or inside a field, or holds a value out of range: loop 201 lies beyond
    // the 200 used elsewhere, column 15 lies outside the grid, and the description length is
    // larger than the file. Each throws EReadError.
    const Fall faelle[] = {
        {"empty", ""},
        {"only the version", version},
        {"loop 201", version + std::string("\xC9\x00\x00\x00", 4) + ende},
        {"cut inside the block", version + std::string("\x01\x00\x00\x00\x0A\x00\x00\x00", 8)},
        {"column 15",
         version + std::string("\x01\x00\x00\x00\x0A\x00\x00\x00\x0F\x00", 10) + std::string(172, '*')},
        {"description longer than the file",
         version + std::string("\x01\x00\x00\x00\x0A\x00\x00\x00\xFF\xFF\xFF\xFF\x7F", 13)},
    };
    for (const auto& f : faelle) {
        ordner.Schreibe("kaputt.qvr", f.inhalt);
        geladen.LeereProjekt();
        EXPECT_THROW(LiesProjektdatei(geladen, ordner / "kaputt.qvr"), EReadError) << f.name;
    }
    // Loop number 0 is skipped.
    ordner.Schreibe("null.qvr", version + std::string(4, '\0') + ende);
    EXPECT_NO_THROW(LiesProjektdatei(geladen, ordner / "null.qvr"));
    EXPECT_THROW(LiesProjektdatei(geladen, ordner / "fehlt.qvr"), EFOpenError);
}

TEST_F(ProjektdateienTest, SideFilesAreFoundAndWrittenOverWithoutRegardToCase)
{
    // A project copied from a system that does not tell case apart.
    Setze(ed, 1, 0, 0, 'S', 3, "Heizzeit");
    ed.Schaltprogramm.Punkt(3, 1) = TSchaltpunkt{1, {}, 31, 6, 30};
    ed.STexte.Setze(3, "Heizzeit");
    ed.Texte = {"10203=Kessel||"};
    SchreibeProjekt(ed, Pfad());
    TProjektdaten daten{};
    daten.Datum.Setze("24.12.2024");
    ordner.Schreibe("Anlage.qvp", std::string(reinterpret_cast<const char*>(&daten), sizeof(daten)));
    struct TFall
    {
        const char* klein;
        const char* gross;
    };
    const TFall seitendateien[] = {
        {"Anlage.uhr", "ANLAGE.UHR"},
        {"Anlage.desc", "ANLAGE.DESC"},
        {"Anlage.txl", "ANLAGE.TXL"},
        {"Anlage.qvp", "ANLAGE.QVP"},
    };
    // Every side file and the project file get upper-case names before loading.
    for (const auto& fall : seitendateien) {
        std::filesystem::rename(ordner / fall.klein, ordner / fall.gross);
    }
    std::filesystem::rename(Pfad(), ordner / "Anlage.QVR");

    geladen.LeereProjekt();
    LiesProjektdatei(geladen, ordner / "Anlage.QVR");
    LiesSeitendateien(geladen, ordner / "Anlage.QVR");
    EXPECT_EQ(geladen.Schaltprogramm.Punkt(3, 1).Stunde, 6) << "ANLAGE.UHR";
    EXPECT_EQ(geladen.STexte[3], "Heizzeit") << "ANLAGE.DESC";
    EXPECT_EQ(geladen.Texte, ed.Texte) << "ANLAGE.TXL";
    EXPECT_EQ(geladen.Projektdaten.Datum.Text(), "24.12.2024") << "ANLAGE.QVP";

    geladen.Schaltprogramm.Punkt(3, 1).Stunde = 7;
    // Saving again writes into the upper-case files found by loading and creates no lower-case
    // second copy.
    SchreibeProjekt(geladen, ordner / "Anlage.QVR");
    for (const auto& fall : seitendateien) {
        EXPECT_TRUE(std::filesystem::exists(ordner / fall.gross)) << fall.gross;
        EXPECT_FALSE(std::filesystem::exists(ordner / fall.klein)) << "no second " << fall.klein;
    }
    // The integer read at this offset holds the hour written as 7.
    EXPECT_EQ(LeseLE<std::int32_t>(ordner.Lies("ANLAGE.UHR").data() + 160 * 2 + 8), 7)
        << "the save went into the file that was found";
}

TEST_F(ProjektdateienTest, AFailedSaveKeepsTheLastGoodFile)
{
    Setze(ed, 1, 0, 0, 'E', 1, "alt");
    SchreibeProjekt(ed, Pfad());
    const auto vorher = ordner.Namen();
    const std::string alt = ordner.Lies("Anlage.qvr");
    Setze(ed, 2, 0, 0, 'E', 1, "neu");
    ed.Modified = true;
    {
        // The write limit equals the old file's size, so the larger new project breaks off. The
        // old file stays, the broken new file is removed, and Modified stays true.
        const TSchreibgrenze vollePlatte(alt.size());
        EXPECT_THROW(SchreibeProjekt(ed, Pfad()), EWriteError);
    }
    EXPECT_EQ(ordner.Lies("Anlage.qvr"), alt);
    EXPECT_EQ(ordner.Namen(), vorher) << "the new file that broke off is gone";
    EXPECT_TRUE(ed.Modified);

    // The message names the file the user chose, not the one it is built in.
    EXPECT_TRUE(test::WirftMitMeldung<EFCreateError>(
        [&] { SchreibeProjekt(ed, ordner / "fehlt/Anlage.qvr"); },
        "Datei " + (ordner / "fehlt/Anlage.qvr") +
            " kann nicht erstellt werden. Das System kann die angegebene Datei nicht finden"));
}

TEST_F(ProjektdateienTest, TheProjectCountsAsSavedOnlyOnceEverySideFileIsWritten)
{
    Setze(ed, 1, 0, 0, 'E', 1, "alt");
    // A folder under each side file's name makes the save throw, and Modified stays set until a
    // save writes every side file.
    for (const char* seite : {"Anlage.uhr", "Anlage.desc", "Anlage.txl"}) {
        std::filesystem::create_directories(ordner / seite); // refused as no file
        ed.Modified = true;
        EXPECT_THROW(SchreibeProjekt(ed, Pfad()), EQvrFehler) << seite;
        EXPECT_TRUE(ed.Modified) << seite;
        std::filesystem::remove(ordner / seite);
    }
    SchreibeProjekt(ed, Pfad());
    EXPECT_FALSE(ed.Modified);
}

TEST_F(ProjektdateienTest, LibraryLoopIsTheLoopBlockWithoutItsNumber)
{
    Setze(ed, 7, 2, 3, 'E', 5, "Vorlauf");
    ed.QVR.Beschreibung(7) = "HK";
    SchreibeLibrary(ed, 7, ordner / "k.rkl");
    const std::string datei = ordner.Lies("k.rkl");
    // The same block without the loop number: a 4-byte word reading 1, then the entry starting at
    // 8 instead of 12, and a description length of 2 for "HK".
    EXPECT_EQ(datei.size(), 4u + 4 + 174 + 1 + 4 + 2 + 33600);
    EXPECT_EQ(LeseLE<std::int32_t>(datei.data()), 1);
    EXPECT_EQ(datei.substr(8, 2), std::string("\x02\x03", 2));

    // Loop 8 holds no modules, so its library file is empty.
    SchreibeLibrary(ed, 8, ordner / "leer.rkl");
    EXPECT_EQ(ordner.Lies("leer.rkl"), "");
}

TEST_F(ProjektdateienTest, LibraryLoopMovesToAnotherLoopNumber)
{
    TCell& e = Setze(ed, 7, 0, 1, 'E', 5, "Vorlauf HK2");
    e.XA = 3;
    e.Fehler = -10;
    TCell& a = Setze(ed, 7, 5, 1, 'A', 2, "Ventil");
    a.XE = 3;
    ed.QVR.XWires(7, 3).Quelle = {0, 1};
    ed.QVR.XWires(7, 3).Ziel[0] = {5, 1};
    ed.QVR.Abtastzeit(7) = 100;
    ed.QVR.Beschreibung(7) = "Mischer";
    SchreibeLibrary(ed, 7, ordner / "k.rkl");

    // Loop 7's library loads into loop 120. Cells, wire numbers, sampling time and description
    // move over, Fehler reads 0, and each module's text lands in its table under its signal
    // number.
    LiesLibrary(geladen, 120, ordner / "k.rkl");
    EXPECT_EQ(geladen.QVR.Zellen(120, 0, 1).Typ, 'E');
    EXPECT_EQ(geladen.QVR.Zellen(120, 0, 1).Fehler, 0);
    EXPECT_EQ(geladen.QVR.Zellen(120, 5, 1).XE, 3);
    EXPECT_EQ(geladen.QVR.XWires(120, 3).Ziel[0], (TWirePunkt{5, 1}));
    EXPECT_EQ(geladen.QVR.Abtastzeit(120), 100);
    EXPECT_EQ(geladen.QVR.Beschreibung(120), "Mischer");
    EXPECT_EQ(geladen.ETexte[5], "Vorlauf HK2");
    EXPECT_EQ(geladen.ATexte[2], "Ventil");
}

TEST_F(ProjektdateienTest, ABrokenLibraryLeavesTheLoopEmpty)
{
    Setze(ed, 1, 0, 1, 'E', 5, "x");
    SchreibeLibrary(ed, 1, ordner / "k.rkl");
    const std::string ganz = ordner.Lies("k.rkl");
    // Dropping the last 100 bytes cuts the file inside the digital nets, and the empty library
    // holds nothing at all. Both throw EReadError and leave loop 9 empty with description " ".
    ordner.Schreibe("kurz.rkl", ganz.substr(0, ganz.size() - 100)); // the digital nets break off
    SchreibeLibrary(ed, 2, ordner / "leer.rkl");
    for (const char* name : {"kurz.rkl", "leer.rkl"}) {
        EXPECT_THROW(LiesLibrary(geladen, 9, ordner / name), EReadError) << name;
        EXPECT_TRUE(geladen.QVR.KreisLeer(9)) << name;
        EXPECT_EQ(geladen.QVR.Beschreibung(9), " ");
    }
    EXPECT_THROW(LiesLibrary(geladen, 9, ordner / "fehlt.rkl"), EFOpenError);
}
