/*
 * Tests the helpers behind the module dialogs. They check number validation per number class and
 * unsigned parsing with its error text. They check the search for a tall module's head cell from
 * the current mouse row, and the conversion of threshold values between plain numbers and F or H
 * references. They also cover the project-wide constants, the per-letter function lists and the
 * storing of a time switch. Each fixture test starts from an empty project in a temporary folder,
 * with cells written straight into loop 2.
 */
#include "Moduleingabe.h"

#include "Editor.h"
#include "Fehler.h"
#include "TempOrdner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace qvr;

namespace {

// One case: the number class, the text handed to ZahlGueltig and whether it must be accepted.
struct TZahlFall
{
    TZahlKlasse Klasse;
    const char* Text;
    bool Gueltig;
};

class ZahlKlassen : public ::testing::TestWithParam<TZahlFall>
{
};

TEST_P(ZahlKlassen, AcceptOnlyNumbersOfTheirKind)
{
    const TZahlFall& fall = GetParam();
    // The text is printed in quotes on failure, so blank and empty texts stay visible.
    EXPECT_EQ(ZahlGueltig(fall.Klasse, fall.Text), fall.Gueltig) << "'" << fall.Text << "'";
}

// One-letter aliases keep each case of the table below short enough for three to a line.
constexpr auto R = TZahlKlasse::Real;
constexpr auto G = TZahlKlasse::Ganz;
constexpr auto U = TZahlKlasse::Vorzeichenlos;
constexpr auto S = TZahlKlasse::Schwelle;
constexpr auto N = TZahlKlasse::NichtNegativ;

// "1e999" fails because it overflows a double, and "-0" is refused as unsigned although it is
// zero. For a threshold, 32499 and -40000 pass while 32499.5 and 32500 fail, keeping typed numbers
// below the values GrenzAnzeige starts to read as references.
INSTANTIATE_TEST_SUITE_P(
    Texte, ZahlKlassen,
    ::testing::Values(
        // real: blanks around are allowed, a decimal comma and an empty text are not
        TZahlFall{R, "2.5", true}, TZahlFall{R, "  2.5  ", true}, TZahlFall{R, "-200", true},
        TZahlFall{R, "+3", true}, TZahlFall{R, "1E-5", true}, TZahlFall{R, "-2.5e+3", true},
        TZahlFall{R, "1,5", false}, TZahlFall{R, "", false}, TZahlFall{R, "   ", false},
        TZahlFall{R, "1.5.2", false}, TZahlFall{R, "1e", false}, TZahlFall{R, "e5", false},
        TZahlFall{R, "abc", false}, TZahlFall{R, "1e999", false},
        // integer: decimal digits only, inside the signed 32 bits
        TZahlFall{G, "-3", true}, TZahlFall{G, " +7 ", true}, TZahlFall{G, "2147483647", true},
        TZahlFall{G, "-2147483648", true}, TZahlFall{G, "2147483648", false}, TZahlFall{G, "2.5", false},
        TZahlFall{G, "1e3", false}, TZahlFall{G, "$1F", false}, TZahlFall{G, "0x10", false},
        TZahlFall{G, "-", false}, TZahlFall{G, "", false},
        // unsigned: decimal digits inside the unsigned 32 bits, no minus sign
        TZahlFall{U, "0", true}, TZahlFall{U, "60", true}, TZahlFall{U, " +7 ", true},
        TZahlFall{U, "4294967295", true}, TZahlFall{U, "4294967296", false}, TZahlFall{U, "-5", false},
        TZahlFall{U, "-0", false}, TZahlFall{U, "2.5", false}, TZahlFall{U, "+", false},
        TZahlFall{U, "$1F", false}, TZahlFall{U, "", false},
        // threshold: a plain number must stay below the references
        TZahlFall{S, "32499", true}, TZahlFall{S, "-40000", true}, TZahlFall{S, "32499.5", false},
        TZahlFall{S, "32500", false}, TZahlFall{S, "1,5", false},
        // non-negative
        TZahlFall{N, "0", true}, TZahlFall{N, "2", true}, TZahlFall{N, "-1", false},
        TZahlFall{N, "-0.001", false}, TZahlFall{N, "", false}));

// Each wrong text must throw EConvertError with the text quoted in its message; a call that
// returns reaches ADD_FAILURE. 4294967291 shows that a large value the field displays parses back
// unchanged.
TEST(Vorzeichenlos, OkTakesWhatTheFieldAcceptsAndRefusesTheRest)
{
    EXPECT_EQ(StrToVorzeichenlos("60"), 60u);
    EXPECT_EQ(StrToVorzeichenlos("4294967291"), 4294967291u) << "a value the field shows is stored again";
    for (const char* falsch : {"-5", "4294967296", "2.5", ""}) {
        try {
            StrToVorzeichenlos(falsch);
            ADD_FAILURE() << falsch;
        } catch (const EConvertError& fehler) {
            EXPECT_EQ(std::string(fehler.what()),
                      "'" + std::string(falsch) + "' ist kein gültiger Integerwert");
        }
    }
}

class ModulEingabeTest : public ::testing::Test
{
protected:
    // Each test starts on an empty project. The temporary folder is declared before the editor, so
    // its path exists when the editor is built from it.
    ModulEingabeTest() { ed.LeereProjekt(); }

    // A module of `hoehe` cells with its head cell at (spalte, zeile) of loop 2.
    void Platziere(char typ, int hoehe, int spalte, int zeile)
    {
        // Every cell gets the module's type and height and its 1-based part number, so part 1 is
        // the head. Platziere('J', 5, 3, 4) fills rows 4 to 8 with parts 1 to 5.
        for (int i = 0; i < hoehe; ++i) {
            TCell& zelle = ed.QVR.Zellen(2, spalte, zeile + i);
            zelle.Typ = typ;
            zelle.Hoehe = static_cast<std::uint8_t>(hoehe);
            zelle.Teil = static_cast<std::uint8_t>(i + 1);
        }
    }

    TTempOrdner ordner;
    TEditor ed{ordner.Pfad()};
};

TEST_F(ModulEingabeTest, DialogsOfTallModulesFindTheHeadCellAndLeaveTheCurrentRowAlone)
{
    Platziere('J', 5, 3, 4);
    Platziere('W', 5, 5, 10); // ends in the last row
    Platziere('D', 1, 7, 0);
    ed.AktRKreis = 2;
    struct TFall
    {
        char Typ;
        int Spalte, Zeile, Kopf;
    };
    // From row 7 of the J, part 4, the head is row 4; row 4 is its own head. Row 14 is the W's
    // fifth part, so its head is 10, and the one-cell D at row 0 is found in place. The current
    // row must be unchanged after each search.
    for (const TFall fall :
         {TFall{'J', 3, 7, 4}, TFall{'J', 3, 4, 4}, TFall{'W', 5, 14, 10}, TFall{'D', 7, 0, 0}}) {
        ed.AktSpalte = fall.Spalte;
        ed.AktZeile = fall.Zeile;
        EXPECT_EQ(ModulKopfzelle(ed, fall.Typ), &ed.QVR.Zellen(2, fall.Spalte, fall.Kopf))
            << fall.Typ << fall.Zeile;
        EXPECT_EQ(ed.AktZeile, fall.Zeile);
    }
}

TEST_F(ModulEingabeTest, TheWalkStopsAtTheTopRowAndSingleCellLettersDoNotWalk)
{
    // Broken cells claim to be lower parts up to the top of the grid.
    for (int zeile = 0; zeile <= 2; ++zeile) {
        ed.QVR.Zellen(1, 0, zeile).Teil = 3;
    }
    // The head search ends at row 0 instead of going above the grid, though the cells there claim
    // part 3.
    EXPECT_EQ(KopfZeile(ed.QVR, 1, 0, 2), 0);
    ed.AktSpalte = 0;
    ed.AktZeile = 2;
    // G is one cell high, so its current cell is returned whatever part number it carries.
    EXPECT_EQ(ModulKopfzelle(ed, 'G'), &ed.QVR.Zellen(1, 0, 2));
}

TEST_F(ModulEingabeTest, NoCellWhileTheMouseHasNotEnteredTheGrid)
{
    EXPECT_EQ(ModulKopfzelle(ed, 'A'), nullptr); // -1, -1 from start-up
    ed.AktSpalte = 15;
    ed.AktZeile = 0;
    // Column 15 lies just past the last column, so row 0 alone does not make a cell.
    EXPECT_EQ(ModulKopfzelle(ed, 'A'), nullptr);
}

TEST(GrenzAnzeige, ShowsNumbersAndReferencesAsTheRuntimeReadsThem)
{
    struct TFall
    {
        double Wert;
        TGrenzAnzeige Anzeige;
    };
    // Values up to 32500 stay numbers. Anything above is a reference: 32500.5 to 32600 name F 0 to
    // F 99, and from 32601 on H, e.g. 40000 gives H 7399. Infinity is clamped to the largest int.
    constexpr int groesster = std::numeric_limits<int>::max();
    for (const TFall& fall : {
             TFall{-100.0, {TGrenzQuelle::Zahl, 0, -100.0}},
             TFall{32500.0, {TGrenzQuelle::Zahl, 0, 32500.0}},
             TFall{32505.0, {TGrenzQuelle::F, 4, 0.0}},
             TFall{32600.0, {TGrenzQuelle::F, 99, 0.0}},
             TFall{32500.5, {TGrenzQuelle::F, 0, 0.0}},
             TFall{32601.0, {TGrenzQuelle::H, 0, 0.0}},
             TFall{32603.0, {TGrenzQuelle::H, 2, 0.0}},
             TFall{40000.0, {TGrenzQuelle::H, 7399, 0.0}},
             TFall{std::numeric_limits<double>::infinity(), {TGrenzQuelle::H, groesster, 0.0}},
         }) {
        EXPECT_EQ(GrenzAnzeige(fall.Wert), fall.Anzeige) << fall.Wert;
    }
    // NaN compares unequal to itself, so it is checked with isnan instead of in the table.
    EXPECT_TRUE(std::isnan(GrenzAnzeige(std::nan("")).Zahl));
}

TEST(GrenzReferenz, EveryEntryOfTheListsReadsBackAsTheSignalChosen)
{
    for (const auto& [quelle, anzahl] : {std::pair{TGrenzQuelle::F, 100}, std::pair{TGrenzQuelle::H, 256}}) {
        for (int eintrag = 0; eintrag < anzahl; ++eintrag) {
            // GrenzReferenz gives the stored value for F 0 to 99 and H 0 to 255. It must read back
            // through GrenzAnzeige as the same entry and through DekodiereGrenze as the 1-based
            // number.
            const auto wert = GrenzReferenz(quelle, eintrag);
            ASSERT_TRUE(wert.has_value());
            EXPECT_EQ(GrenzAnzeige(*wert), (TGrenzAnzeige{quelle, eintrag, 0.0}));
            EXPECT_EQ(DekodiereGrenze(*wert), (TGrenzwert{quelle, eintrag + 1, 0.0}));
        }
    }
    EXPECT_EQ(GrenzReferenz(TGrenzQuelle::F, 4), 32505.0);
    EXPECT_EQ(GrenzReferenz(TGrenzQuelle::H, 2), 32603.0);
}

TEST(GrenzReferenz, NoValueForAnEntryOutsideTheList)
{
    // F 101 would be stored as 32601, which names H 1.
    EXPECT_FALSE(GrenzReferenz(TGrenzQuelle::F, 100));
    EXPECT_FALSE(GrenzReferenz(TGrenzQuelle::H, 256));
    EXPECT_FALSE(GrenzReferenz(TGrenzQuelle::F, -1));
    // A plain number has no reference value, and neither has a negative entry.
    EXPECT_FALSE(GrenzReferenz(TGrenzQuelle::Zahl, 0));
}

TEST_F(ModulEingabeTest, AConstantTakesTheValueOfItsNumber)
{
    ed.Festwerte[1] = 11.0;
    ed.Festwerte[7] = 2.0;
    struct TFall
    {
        std::int32_t Nummer, NeueNummer;
        double Wert;
    };
    for (const TFall fall :
         {TFall{7, 7, 2.0}, TFall{256, 256, 0.0}, TFall{0, 1, 11.0}, TFall{300, 1, 11.0}}) {
        TFModul f{};
        f.Nummer = fall.Nummer;
        f.Wert = -5.0;
        FestwertZuNummer(ed, f);
        EXPECT_EQ(+f.Nummer, fall.NeueNummer) << fall.Nummer;
        EXPECT_EQ(+f.Wert, fall.Wert) << fall.Nummer;
    }
}

TEST_F(ModulEingabeTest, StoringAConstantSetsTheProjectWideValue)
{
    ed.Festwerte[1] = 11.0;
    TFModul f{};
    f.Nummer = 7;
    // The value goes both into the module and into the project-wide list under its number.
    SpeichereFestwert(ed, f, 3.5);
    EXPECT_EQ(+f.Wert, 3.5);
    EXPECT_EQ(ed.Festwerte[7], 3.5);

    // No signal chosen: the module falls back to F 1 and no value changes.
    f.Nummer = 0;
    // With no number, the module falls back to F 1 and takes its stored 11, and 9.0 is dropped.
    // Festwerte[0] and Festwerte[1] stay unchanged.
    SpeichereFestwert(ed, f, 9.0);
    EXPECT_EQ(+f.Nummer, 1);
    EXPECT_EQ(+f.Wert, 11.0);
    EXPECT_EQ(ed.Festwerte[1], 11.0);
    EXPECT_EQ(ed.Festwerte[0], 0.0);
}

TEST_F(ModulEingabeTest, FunctionListsAreTheLinesOfTheLettersItemFile)
{
    // Lines end in CR LF and hold a byte outside ASCII. Both line ends must be stripped and the
    // byte must come back unchanged. A letter without an item file throws EFOpenError.
    ordner.Schreibe("TItems.txt", "Taktgeber\r\nEinschaltverz\xF6gerung\r\n");
    EXPECT_EQ(FunktionslisteDatei('T'), "TItems.txt");
    EXPECT_EQ(LiesFunktionsliste(ordner.Pfad(), 'T'),
              (std::vector<std::string>{"Taktgeber", "Einschaltverz\xF6gerung"}));
    EXPECT_THROW(LiesFunktionsliste(ordner.Pfad(), 'J'), EFOpenError);
}

TEST_F(ModulEingabeTest, OkOfATimeSwitchNamesItsChannel)
{
    TCell& zelle = ed.QVR.Zellen(1, 2, 2);
    zelle.Fehler = -10;
    // The 24-character text is cut to 21 in both the cell and the channel's text list, and the
    // cell's error is cleared.
    SpeichereSchaltsignal(ed, zelle, 7, true, "Heizung Erdgeschoss Nord"); // 24 characters
    const TSModul& s = ModulSicht<TSModul>(zelle.Param);
    EXPECT_EQ(+s.Kanal, 7);
    EXPECT_EQ(+s.Invers, 1);
    EXPECT_EQ(zelle.Beschreibung.Text(), "Heizung Erdgeschoss N");
    EXPECT_EQ(ed.STexte[7], "Heizung Erdgeschoss N");
    EXPECT_EQ(+zelle.Fehler, 0);

    SpeichereSchaltsignal(ed, zelle, 40, false, "Licht");
    // s reads from the cell's parameters, so it shows the second store. Channel 40 is clamped to
    // 32, and the text is filed under 32.
    EXPECT_EQ(+s.Kanal, 32);
    EXPECT_EQ(+s.Invers, 0);
    EXPECT_EQ(ed.STexte[32], "Licht");
}

} // namespace
