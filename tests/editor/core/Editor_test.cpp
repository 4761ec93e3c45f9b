/*
 * Checks the editor object against a temporary program folder. The main path is InitRKreise, which
 * resets every control loop, the routing grid and the current loop, and then loads signal texts
 * and names from five text files. The tests also cover looking up text and name tables by signal
 * letter, passing constant values between F modules and the Festwerte table, loading error texts,
 * reading and writing settings in the INI file, and listing design folders. Each fixture test gets
 * a fresh folder and a TEditor bound to its path. Most tests write the signal files first, because
 * InitRKreise reads them and throws when one cannot be opened.
 */
#include "Editor.h"

#include "Datei.h"
#include "Fehler.h"
#include "Module.h"
#include "TempOrdner.h"
#include "TestProjekt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

using namespace qvr;

namespace {

// Builds anzahl CRLF-terminated lines numbered from 1. For example, Zeilen(2, "E") gives
// "E1\r\nE2\r\n", so a test can tell which file line ended up in which table slot.
std::string Zeilen(int anzahl, const std::string& praefix)
{
    std::string text;
    for (int i = 1; i <= anzahl; ++i) {
        text += praefix + std::to_string(i) + "\r\n";
    }
    return text;
}

// A program folder with all five signal files; the editor object works on it.
class EditorTest : public ::testing::Test
{
protected:
    void SchreibeSignalDateien()
    {
        ordner.Schreibe("ASignale.txt", Zeilen(256, "Ausgang "));
        ordner.Schreibe("ESignale.txt", Zeilen(256, "Eingang "));
        ordner.Schreibe("ISignale.txt", Zeilen(256, "Meldung "));
        ordner.Schreibe("QSignale.txt", Zeilen(256, "Befehl "));
        ordner.Schreibe("VSignale.txt", Zeilen(20, "Variable "));
    }

    // Places an F module with number n and value w as the head cell of a one-cell module.
    void SetzeF(int kreis, int spalte, int zeile, std::int32_t n, double w)
    {
        // The F record is viewed in place over the head cell's parameter bytes, so setting Wert
        // changes the cell in the project itself.
        TCell& zelle = test::SetzeKopf(ed.QVR, kreis, spalte, zeile, 'F', n);
        ModulSicht<TFModul>(zelle.Param).Wert = w;
    }
    static std::int32_t Nummer(const TCell& zelle) { return ModulSicht<TFModul>(zelle.Param).Nummer; }
    static double Wert(const TCell& zelle) { return ModulSicht<TFModul>(zelle.Param).Wert; }

    // ordner must be declared before ed: members are initialised in declaration order, and ed's
    // initialiser needs ordner.Pfad().
    TTempOrdner ordner;
    TEditor ed{ordner.Pfad()};
};

TEST_F(EditorTest, EmptyProjectAfterInit)
{
    SchreibeSignalDateien();
    // Leave traces everywhere InitRKreise must clean.
    TCell& zelle = ed.QVR.Zellen(200, 14, 14);
    zelle.Typ = 'R';
    zelle.Hoehe = 3;
    zelle.Teil = 3;
    zelle.Beschreibung.Setze("Regler");
    zelle.Fehler = -10;
    zelle.Param[127] = 9;
    zelle.XE = zelle.XA = zelle.YE = zelle.YA = 4;
    ed.QVR.XWires(7, 100).Quelle = {1, 2};
    ed.QVR.YWires(200, 1).Ziel[19] = {3, 4};
    ed.QVR.Beschreibung(5) = "alt\r\n";
    ed.QVR.Abtastzeit(200) = 500;
    ed.RoutingGrid[74][74] = {TZustand::Modul, 1, 1, 1, 1};
    // Set to a value other than 1 so that the reset to the first loop can be observed.
    ed.AktRKreis = 17;
    // Cleared first, so the expectation below proves that InitRKreise sets the flag itself.
    ed.Modified = false;

    ed.InitRKreise();

    EXPECT_TRUE(ed.Modified);
    EXPECT_EQ(ed.AktRKreis, 1);
    for (int kreis = 1; kreis <= AnzahlRegelkreise; ++kreis) {
        // After init, every loop from 1 to AnzahlRegelkreise has a single-space description, a
        // sample time of 10 and no modules or wire endpoints.
        ASSERT_EQ(ed.QVR.Beschreibung(kreis), " ") << kreis;
        ASSERT_EQ(ed.QVR.Abtastzeit(kreis), 10) << kreis;
        ASSERT_TRUE(ed.QVR.KreisLeer(kreis)) << kreis;
        for (int w = 1; w <= WiresProKreis; ++w) {
            for (const TWire* wire : {&ed.QVR.XWires(kreis, w), &ed.QVR.YWires(kreis, w)}) {
                ASSERT_TRUE(wire->Quelle.IstFrei());
                for (const auto& ziel : wire->Ziel) {
                    ASSERT_TRUE(ziel.IstFrei());
                }
            }
        }
    }
    EXPECT_EQ(zelle.Typ, '*');
    EXPECT_EQ(zelle.Hoehe, 0);
    EXPECT_EQ(zelle.Teil, 3); // no meaning in an empty cell, left as it was
    EXPECT_TRUE(zelle.Beschreibung.Leer());
    EXPECT_EQ(zelle.Fehler, 0);
    EXPECT_EQ(zelle.Param[127], 0);
    EXPECT_EQ(zelle.XE + zelle.XA + zelle.YE + zelle.YA, 0);
    EXPECT_EQ(ed.RoutingGrid[74][74].Zustand, TZustand::Frei);
    EXPECT_EQ(ed.RoutingGrid[74][74].Oben, 0);
}

TEST_F(EditorTest, InitKeepsConstantsAndTimeProgram)
{
    SchreibeSignalDateien();
    // These are set before init, and the expectations below show that InitRKreise leaves the
    // constants table and the time program untouched.
    ed.Festwerte[7] = 21.5;
    ed.Schaltprogramm.Punkt(3, 2).Wochentage = 31;
    ed.InitRKreise();
    EXPECT_EQ(ed.Festwerte[7], 21.5);
    EXPECT_EQ(ed.Schaltprogramm.Punkt(3, 2).Wochentage, 31);
}

// Every signal kind has its text table and, but for the time channels, its name table; no other
// letter has either.
TEST_F(EditorTest, TextAndNameTablesOfEachKind)
{
    struct TFall
    {
        char Art;
        TTextTabelle* Texte;
        TTextTabelle* Namen;
    };
    // A null entry means the letter has no such table: S has texts but no names, and B, X and the
    // empty-cell letter have neither.
    const TFall faelle[] = {
        {'E', &ed.ETexte, &ed.ENamen}, {'F', &ed.FTexte, &ed.FNamen}, {'I', &ed.ITexte, &ed.INamen},
        {'S', &ed.STexte, nullptr},    {'A', &ed.ATexte, &ed.ANamen}, {'Q', &ed.QTexte, &ed.QNamen},
        {'V', &ed.VTexte, &ed.VNamen}, {'H', &ed.HTexte, &ed.HNamen}, {'M', &ed.MTexte, &ed.MNamen},
        {'B', nullptr, nullptr},       {'X', nullptr, nullptr},       {LeereZelle, nullptr, nullptr},
    };
    for (const TFall& fall : faelle) {
        EXPECT_EQ(ed.TextTabelle(fall.Art), fall.Texte) << fall.Art;
        // The const overload must return the same pointer as the non-const one.
        EXPECT_EQ(std::as_const(ed).TextTabelle(fall.Art), fall.Texte) << fall.Art;
        EXPECT_EQ(ed.NamenTabelle(fall.Art), fall.Namen) << fall.Art;
    }
}

TEST_F(EditorTest, DefaultTexts)
{
    SchreibeSignalDateien();
    // Both are set before init to show that S texts and E names are not overwritten by loading.
    ed.STexte.Setze(1, "Heizzeit");
    ed.ENamen.Setze(1, "bleibt");
    ed.InitRKreise();

    EXPECT_EQ(ed.ATexte[1], "Ausgang 1");
    EXPECT_EQ(ed.ETexte[256], "Eingang 256");
    EXPECT_EQ(ed.ITexte[3], "Meldung 3");
    EXPECT_EQ(ed.QTexte[4], "Befehl 4");
    EXPECT_EQ(ed.VTexte[20], "Variable 20");
    EXPECT_EQ(ed.VTexte[21], "");
    // F, H and M texts come from no file; they are generated as a word plus the slot number.
    EXPECT_EQ(ed.FTexte[1], "Festwert 1");
    EXPECT_EQ(ed.HTexte[256], "Hilfssignal 256");
    EXPECT_EQ(ed.MTexte[42], "Merker 42");
    // Names: only I, Q and V come from their files.
    EXPECT_EQ(ed.INamen[3], "Meldung 3");
    EXPECT_EQ(ed.QNamen[4], "Befehl 4");
    EXPECT_EQ(ed.VNamen[20], "Variable 20");
    // A names are not read from ASignale.txt, so they stay empty.
    EXPECT_EQ(ed.ANamen[1], "");
    EXPECT_EQ(ed.ENamen[1], "bleibt");
    EXPECT_EQ(ed.STexte[1], "Heizzeit");
}

TEST_F(EditorTest, SignalFileLineRules)
{
    SchreibeSignalDateien();
    // 300 lines fill 1..256 and the rest is ignored.
    ordner.Schreibe("ESignale.txt", Zeilen(300, "E"));
    // 10 lines set 1..10; 11..256 keep what they held.
    ordner.Schreibe("ASignale.txt", Zeilen(10, "neu "));
    // A line of 30 characters keeps its first 21; the 1252 bytes stay as they are.
    ordner.Schreibe("ISignale.txt", "123456789012345678901234567890\r\nAu\xDF"
                                    "entemperatur\n");
    // Filling slots 11 and 256 beforehand shows that a short file leaves the slots it does not
    // reach unchanged.
    ed.ATexte.Setze(11, "vorher 11");
    ed.ATexte.Setze(256, "vorher 256");

    ed.InitRKreise();

    EXPECT_EQ(ed.ETexte[256], "E256");
    // The count stays at 256 even though the file has 300 lines.
    EXPECT_EQ(ed.ETexte.Anzahl(), 256);
    EXPECT_EQ(ed.ATexte[10], "neu 10");
    EXPECT_EQ(ed.ATexte[11], "vorher 11");
    EXPECT_EQ(ed.ATexte[256], "vorher 256");
    EXPECT_EQ(ed.ITexte[1], "123456789012345678901");
    EXPECT_EQ(ed.INamen[1], "123456789012345678901");
    EXPECT_EQ(ed.ITexte[2], "Au\xDF"
                            "entemperatur");
}

TEST_F(EditorTest, VariableFileFillsAllNineThousandEntries)
{
    SchreibeSignalDateien();
    // The file has more lines than the table holds; slot 9216 is the last one checked, in both
    // texts and names.
    ordner.Schreibe("VSignale.txt", Zeilen(9300, "V"));
    ed.InitRKreise();
    EXPECT_EQ(ed.VTexte[9216], "V9216");
    EXPECT_EQ(ed.VNamen[9216], "V9216");
}

TEST_F(EditorTest, MissingSignalFileStopsTheLoadingThere)
{
    SchreibeSignalDateien();
    std::remove((ordner / "ISignale.txt").c_str());
    ordner.Schreibe("QSignale.txt", Zeilen(256, "Neu "));
    ed.QTexte.Setze(1, "alt");
    ed.QVR.Abtastzeit(3) = 99;
    ed.AktRKreis = 5;

    try {
        ed.InitRKreise();
        FAIL() << "no error for a missing signal file";
    } catch (const EFOpenError& fehler) {
        const std::string text = fehler.what();
        // rfind with position 0 only matches at the start, so this checks that the message begins
        // with the path text; whatever follows is not checked.
        EXPECT_EQ(text.rfind("Datei " + (ordner / "ISignale.txt") + " kann nicht geöffnet werden. ", 0), 0u)
            << text;
    }
    // Everything before the failing file is reset and loaded, the tables behind it are not.
    EXPECT_EQ(ed.QVR.Abtastzeit(3), 10);
    EXPECT_EQ(ed.AktRKreis, 1);
    EXPECT_EQ(ed.ETexte[1], "Eingang 1");
    EXPECT_EQ(ed.MTexte[1], "Merker 1");
    EXPECT_EQ(ed.QTexte[1], "alt");
}

TEST_F(EditorTest, MissingSignalFilesCanBeSkipped)
{
    SchreibeSignalDateien();
    std::remove((ordner / "ASignale.txt").c_str());
    std::remove((ordner / "QSignale.txt").c_str());
    std::vector<std::string> fehler;
    // With a handler passed in, each open failure goes to the handler instead of being thrown, and
    // loading continues with the next file. Here the handler sees A before Q.
    ed.InitRKreise([&](const EQvrFehler& f) { fehler.push_back(f.what()); });

    ASSERT_EQ(fehler.size(), 2u);
    EXPECT_NE(fehler[0].find("ASignale.txt"), std::string::npos);
    EXPECT_NE(fehler[1].find("QSignale.txt"), std::string::npos);
    EXPECT_EQ(ed.ATexte[1], "");
    EXPECT_EQ(ed.QTexte[1], "");
    // The files that are present still load after the failures.
    EXPECT_EQ(ed.ETexte[1], "Eingang 1");
    EXPECT_EQ(ed.VTexte[1], "Variable 1");
}

TEST_F(EditorTest, SharedConstantTakesTheLastValueInVisitingOrder)
{
    SchreibeSignalDateien();
    ed.InitRKreise();
    // Two F modules share number 5, in loops 1 and 3. BildeFRArray visits loop 1 first, so 2.0
    // from loop 3 is the value left in Festwerte[5], and SetzeFWerte then writes 2.0 back into
    // both cells.
    SetzeF(1, 4, 4, 5, 1.0);
    SetzeF(3, 0, 0, 5, 2.0);
    // Number 6 is used only once, so its value 7.5 passes through unchanged.
    SetzeF(1, 2, 2, 6, 7.5);

    ed.BildeFRArray();
    ed.SetzeFWerte();

    EXPECT_EQ(ed.Festwerte[5], 2.0);
    EXPECT_EQ(Wert(ed.QVR.Zellen(1, 4, 4)), 2.0);
    EXPECT_EQ(Wert(ed.QVR.Zellen(3, 0, 0)), 2.0);
    EXPECT_EQ(ed.Festwerte[6], 7.5);
    EXPECT_EQ(Wert(ed.QVR.Zellen(1, 2, 2)), 7.5);
}

TEST_F(EditorTest, ConstantWithNumberOutsideTheTableMovesToOne)
{
    SchreibeSignalDateien();
    // Each of these numbers lies outside 1..256. The cell is renumbered to 1 and takes
    // Festwerte[1] (3.25), and its own 99.0 is not written into the table.
    for (const std::int32_t nummer : {0, -4, 257, 300}) {
        // Re-initialising on each pass removes the previous module, so each number is tested on
        // its own.
        ed.InitRKreise();
        ed.Festwerte[1] = 3.25;
        SetzeF(2, 6, 6, nummer, 99.0);
        ed.BildeFRArray();
        EXPECT_EQ(Nummer(ed.QVR.Zellen(2, 6, 6)), 1) << nummer;
        EXPECT_EQ(Wert(ed.QVR.Zellen(2, 6, 6)), 3.25) << nummer;
        EXPECT_EQ(ed.Festwerte[1], 3.25) << nummer;
    }
}

TEST_F(EditorTest, SetzeFWertTouchesOnlyConstantsOfThatNumber)
{
    SchreibeSignalDateien();
    ed.InitRKreise();
    SetzeF(1, 0, 0, 5, 1.0);
    SetzeF(200, 13, 14, 5, 1.0);
    SetzeF(1, 2, 0, 4, 1.0);
    // The E module has number 5 as well, yet its scale stays 1.0. This shows that SetzeFWert
    // selects cells by type letter as well as by number.
    TCell& e = ed.QVR.Zellen(1, 4, 0); // an E module whose number is 5, too, and whose
    e.Typ = 'E';                       // scale lies where an F record keeps its value
    ModulSicht<TEModul>(e.Param).Nummer = 5;
    ModulSicht<TEModul>(e.Param).Skalierung = 1.0;

    ed.Festwerte[5] = 8.0;
    // Only F cells numbered 5 take the new value 8.0, including the one in loop 200; the F cell
    // numbered 4 keeps 1.0.
    ed.SetzeFWert(5);

    EXPECT_EQ(Wert(ed.QVR.Zellen(1, 0, 0)), 8.0);
    EXPECT_EQ(Wert(ed.QVR.Zellen(200, 13, 14)), 8.0);
    EXPECT_EQ(Wert(ed.QVR.Zellen(1, 2, 0)), 1.0);
    EXPECT_EQ(+ModulSicht<TEModul>(e.Param).Skalierung, 1.0);
}

TEST_F(EditorTest, ErrorTexts)
{
    // Line k of the file, counting the first line as 0, is the text for code -k. So "drei" belongs
    // to -3, and the first line ("frei") is never returned for code 0.
    ordner.Schreibe("Fehlertexte.txt", "frei\r\neins\r\nzwei\r\ndrei\r\n");
    ed.LeseFehlertexte();
    EXPECT_EQ(ed.FehlerText(-3), "drei");
    EXPECT_EQ(ed.FehlerText(-1), "eins");
    // Code 0, positive codes and codes below the last line all give an empty string.
    EXPECT_EQ(ed.FehlerText(0), "");
    EXPECT_EQ(ed.FehlerText(-4), "");
    EXPECT_EQ(ed.FehlerText(5), "");

    std::remove((ordner / "Fehlertexte.txt").c_str());
    // A failed reload throws and empties the list, so the texts read earlier do not survive.
    EXPECT_THROW(ed.LeseFehlertexte(), EFOpenError);
    EXPECT_TRUE(ed.Fehlertexte.empty());
}

TEST_F(EditorTest, SettingsAndTheirDefaults)
{
    // With no QVR.INI present, every setting takes its default.
    ed.LeseEinstellungen();
    EXPECT_EQ(ed.ProjektDir, "QVRProjekte");
    EXPECT_EQ(ed.Design, "Standard");
    EXPECT_EQ(ed.LibraryDir, "QVRLibrary");
    EXPECT_EQ(ed.MessDir, "QVRMess");
    EXPECT_EQ(ed.Datenspeicher, 262144);

    // The section names are written in different letter case ("verzeichnisse" in lower case) and
    // are still found.
    ordner.Schreibe("QVR.INI", "[verzeichnisse]\r\nprojekt=/daten/Projekte\r\nDesign=Blau\r\n"
                               "Library=L\r\nMessdaten=M\r\n[SETTINGS]\r\nDatenspeicher=1000\r\n");
    ed.LeseEinstellungen();
    EXPECT_EQ(ed.ProjektDir, "/daten/Projekte");
    EXPECT_EQ(ed.Design, "Blau");
    EXPECT_EQ(ed.LibraryDir, "L");
    EXPECT_EQ(ed.MessDir, "M");
    EXPECT_EQ(ed.Datenspeicher, 1000);
}

TEST_F(EditorTest, SettingsFileInAnotherCaseIsReadAndWritten)
{
    // Only a lower-case file exists; the editor must read it and write back into it rather than
    // create a second file.
    ordner.Schreibe("qvr.ini", "[VERZEICHNISSE]\r\nDesign=Blau\r\n");
    TEditor editor(ordner.Pfad());
    editor.LeseEinstellungen();
    EXPECT_EQ(editor.Design, "Blau");
    editor.Ini.WriteString("VERZEICHNISSE", "Library", "L");
    EXPECT_FALSE(std::filesystem::exists(ordner / "QVR.INI")) << "no second settings file";
    EXPECT_NE(ordner.Lies("qvr.ini").find("Library=L"), std::string::npos);
}

TEST_F(EditorTest, DisplayFlags)
{
    struct Fall
    {
        const char* ini;
        bool beschreibung, parameter, querverweis, texte;
    };
    // Only the exact lower-case value "true" sets a flag. "True", "TRUE" and "1" all read as
    // false, even for Texte, whose default is true. An empty file gives the defaults false, false,
    // false, true.
    const Fall faelle[] = {
        {"", false, false, false, true},
        {"[TOOLTIPS]\r\nBeschreibung=true\r\nParameter=true\r\nQuerverweis=true\r\n[GRAPHIK]\r\nTexte="
         "false\r\n",
         true, true, true, false},
        {"[TOOLTIPS]\r\nBeschreibung=True\r\nParameter=1\r\nQuerverweis=TRUE\r\n[GRAPHIK]\r\nTexte=TRUE\r\n",
         false, false, false, false},
    };
    for (const auto& fall : faelle) {
        ordner.Schreibe("QVR.INI", fall.ini);
        // The file is overwritten on each pass and read again, so each case starts from its own
        // file.
        ed.ReadSettings();
        EXPECT_EQ(ed.TipBeschreibung, fall.beschreibung) << fall.ini;
        EXPECT_EQ(ed.TipParameter, fall.parameter) << fall.ini;
        EXPECT_EQ(ed.TipQuerverweis, fall.querverweis) << fall.ini;
        EXPECT_EQ(ed.GrafikTexte, fall.texte) << fall.ini;
    }
}

TEST_F(EditorTest, DesignList)
{
    // Only directories directly under Designs count: the hidden ".versteckt" folder and the plain
    // text file are left out.
    ordner.Schreibe("Designs/Standard/ModA.bmp", "");
    ordner.Schreibe("Designs/Blau/ModA.bmp", "");
    ordner.Schreibe("Designs/.versteckt/ModA.bmp", "");
    ordner.Schreibe("Designs/keinOrdner.txt", "");

    ed.Design = "Blau";
    ed.BildeDesignListe();
    std::vector<std::string> namen = ed.DesignListe;
    // The list order is not specified, so it is sorted before comparing.
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"Blau", "Standard"}));
    EXPECT_EQ(ed.Design, "Blau");

    // Names are compared exactly; an unknown design falls back to "Default".
    ed.Design = "blau";
    ed.BildeDesignListe();
    EXPECT_EQ(ed.Design, "Default");
}

TEST_F(EditorTest, NoDesignFolderGivesDefault)
{
    // Without a Designs folder the list is empty, and even a design named "Standard" falls back to
    // "Default".
    ed.Design = "Standard";
    ed.BildeDesignListe();
    EXPECT_TRUE(ed.DesignListe.empty());
    EXPECT_EQ(ed.Design, "Default");
}

TEST(OrdnerListe, DescendsWithDepth)
{
    TTempOrdner ordner;
    ordner.Schreibe("a/b/c/x", "");
    ordner.Schreibe("a/.d/y", "");
    std::vector<std::string> eins;
    // At depth 1 only the top-level folder name is listed, as a bare name rather than a path.
    OrdnerListe(1, ordner.Pfad(), eins);
    EXPECT_EQ(eins, std::vector<std::string>{"a"});
    std::vector<std::string> drei;
    // At depth 3 the function descends a/b/c and appends each name on the way down. The hidden
    // ".d" is skipped below the top level too.
    OrdnerListe(3, ordner.Pfad(), drei);
    EXPECT_EQ(drei, (std::vector<std::string>{"a", "b", "c"}));
}

} // namespace

TEST_F(EditorTest, DisplayFlagsAreWrittenAsTrueAndFalse)
{
    // Without a settings file the defaults hold, and writing creates the file with all four keys.
    ed.ReadSettings();
    ed.WriteSettings();
    // A separate TIniFile reads the file from disk, which checks what WriteSettings actually
    // stored.
    TIniFile ini(ordner / "QVR.INI");
    EXPECT_EQ(ini.ReadString("TOOLTIPS", "Beschreibung", "?"), "false");
    EXPECT_EQ(ini.ReadString("TOOLTIPS", "Parameter", "?"), "false");
    EXPECT_EQ(ini.ReadString("TOOLTIPS", "Querverweis", "?"), "false");
    EXPECT_EQ(ini.ReadString("GRAPHIK", "Texte", "?"), "true");

    ed.TipParameter = true;
    ed.GrafikTexte = false;
    ed.WriteSettings();
    // The flags are flipped in memory after writing, so only ReadSettings from the file can bring
    // back true for TipParameter and false for GrafikTexte.
    ed.TipParameter = false;
    ed.GrafikTexte = true;
    ed.ReadSettings();
    EXPECT_FALSE(ed.TipBeschreibung);
    EXPECT_TRUE(ed.TipParameter);
    EXPECT_FALSE(ed.TipQuerverweis);
    EXPECT_FALSE(ed.GrafikTexte);
}

TEST(EditorSettings, UnwritableFileThrows)
{
    // The folder does not exist, so WriteSettings cannot create the settings file and must report
    // it as EQvrFehler.
    TEditor ed("/nonexistent-qvr-folder/");
    EXPECT_THROW(ed.WriteSettings(), EQvrFehler);
}
