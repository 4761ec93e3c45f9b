/*
 * Checks the cross-reference list. Querverweisliste gives three head lines and then, for each
 * listed kind and number in use, one line naming the loops and cell positions where it is placed.
 * TSignalVerwendung collects those places in one pass over the project, and the random test checks
 * it against GetQVW, which is asked about one signal at a time. The fixture starts each test from
 * an empty project in a temporary folder, and Setze places a module head with its record number.
 */
#include "Querverweis.h"

#include "Editor.h"
#include "Hinweise.h"
#include "ModulInfo.h"
#include "TempOrdner.h"
#include "TestProjekt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace qvr;

namespace {

// Variables in the random project are drawn only within this distance of either end of their
// range, so the middle numbers need no per-signal scan.
constexpr std::int32_t VariablenRand = 200;

class QuerverweisTest : public ::testing::Test
{
protected:
    QuerverweisTest() { ed.LeereProjekt(); }

    void Setze(int kreis, int spalte, int zeile, char typ, std::int32_t nummer)
    {
        // Places a module head of letter typ at the given loop, column and row, with nummer as its
        // record number.
        test::SetzeKopf(ed.QVR, kreis, spalte, zeile, typ, nummer);
    }

    TTempOrdner ordner;
    TEditor ed{ordner.Pfad()};
};

} // namespace

TEST_F(QuerverweisTest, ProjectWithoutModulesGivesTheHeadLinesOnly)
{
    // The literal is split so the hex escape ends after FC; written as one piece, the following d
    // would be read as part of the escape.
    SetzeFeld(ed.Projektdaten, FeldProjektname,
              "Schule S\xFC"
              "d");
    EXPECT_EQ(Querverweisliste(ed), (std::vector<std::string>{"Projekt: Schule S\xFC"
                                                              "d",
                                                              "Querverweisliste", " "}));
    SetzeFeld(ed.Projektdaten, FeldProjektname, "");
    // An empty project name still gives the label with its trailing space.
    EXPECT_EQ(Querverweisliste(ed).front(), "Projekt: ");
}

TEST_F(QuerverweisTest, SmallProjectLineForLine)
{
    Setze(7, 0, 0, 'E', 5);
    Setze(3, 3, 1, 'E', 5);
    Setze(1, 2, 2, 'F', 1);
    Setze(2, 4, 4, 'A', 2);
    Setze(2, 6, 0, 'V', 9000);
    Setze(4, 1, 1, 'I', 3);
    Setze(4, 1, 2, 'M', -4); // taken by its absolute value
    Setze(5, 0, 0, 'H', 256);
    Setze(5, 0, 1, 'Q', 1);
    Setze(6, 0, 0, 'E', 300); // outside the kind: no line
    Setze(6, 0, 1, 'S', 1);   // time channels are not listed
    Setze(6, 0, 2, 'R', 5);   // nor other modules whose record starts with a number
    // Each line is kind and number, then per loop "R" loop, "Z" row + 1 and "S" column + 1: E5 at
    // loop 3, column 3, row 1 gives "R3: Z2 S4", and loop 3 is listed before loop 7 though placed
    // after it. Kinds follow the order of QuerverweisArten, not the alphabet.
    EXPECT_EQ(Querverweisliste(ed), (std::vector<std::string>{
                                        "Projekt: ",
                                        "Querverweisliste",
                                        " ",
                                        "E5:   R3: Z2 S4  R7: Z1 S1",
                                        "A2:   R2: Z5 S5",
                                        "I3:   R4: Z2 S2",
                                        "Q1:   R5: Z2 S1",
                                        "M4:   R4: Z3 S2",
                                        "H256:   R5: Z1 S1",
                                        "V9000:   R2: Z1 S7",
                                        "F1:   R1: Z3 S3",
                                    }));
}

TEST_F(QuerverweisTest, OnePassGivesTheTextsOfTheSignalByItself)
{
    // A full project of signal modules with numbers in and out of range, also negative ones, and
    // of other modules. The variables use the low and the high end of their numbers, so that the
    // per-signal scans compared with stay few enough for a quick test.
    std::mt19937 zufall(14);
    const std::string buchstaben = "EAIQMHVFSRB";
    std::uniform_int_distribution<std::size_t> welcher(0, buchstaben.size() - 1);
    std::uniform_int_distribution<std::int32_t> klein(-20, 280);
    std::uniform_int_distribution<std::int32_t> variable(-VariablenRand, 2 * VariablenRand);
    const auto vNummer = [&] {
        const std::int32_t n = variable(zufall);
        // Draws from -200 to 400 and moves the upper part to the top of the range: 201 becomes
        // AnzahlVariablen - 199 and 400 becomes AnzahlVariablen.
        return n > VariablenRand ? AnzahlVariablen - 2 * VariablenRand + n : n;
    };
    for (int kreis = 1; kreis <= AnzahlRegelkreise; ++kreis) {
        for (int spalte = 0; spalte < AnzahlSpalten; ++spalte) {
            for (int zeile = 0; zeile < AnzahlZeilen; ++zeile) {
                const char typ = buchstaben[welcher(zufall)];
                Setze(kreis, spalte, zeile, typ, typ == 'V' ? vNummer() : klein(zufall));
            }
        }
    }
    // Betrag counts a negative record number under its absolute value, as Querverweisliste does in
    // the small project above.
    const TSignalVerwendung verwendung(ed.QVR, QuerverweisArten, TNummernRegel::Betrag);
    std::vector<std::string> erwartet{"Projekt: ", "Querverweisliste", " "};
    for (const char art : QuerverweisArten) {
        const int anzahl = art == 'V' ? AnzahlVariablen : AnzahlSignale;
        for (int n = 1; n <= anzahl; ++n) {
            // Numbers between the two drawn ends are never placed, so the one-pass result must be
            // empty there and the slow per-signal scan is skipped.
            if (art == 'V' && n > VariablenRand && n <= AnzahlVariablen - VariablenRand) {
                ASSERT_TRUE(verwendung.Orte(art, n).empty()) << n; // no module has these numbers
                continue;
            }
            const std::string text = GetQVW(ed.QVR, art, n);
            ASSERT_EQ(QuerverweisText(verwendung.Orte(art, n)), text) << art << n;
            if (!text.empty()) {
                erwartet.push_back(art + std::to_string(n) + ": " + text);
            }
        }
    }
    // The random project is required to give a long list, so the final comparison covers many
    // lines and not just the head.
    EXPECT_GT(erwartet.size(), 2000u);
    EXPECT_EQ(Querverweisliste(ed), erwartet);
}

TEST(Querverweisarten, AreTheLettersWhoseModulesListTheirCrossReferences)
{
    std::string mitQuerverweis;
    for (char typ = 'A'; typ <= 'Z'; ++typ) {
        if (ModulInfo(typ)->Querverweis) {
            mitQuerverweis += typ;
        }
    }
    // Sorted, the listed kinds must equal the letters from A to Z whose module info marks
    // Querverweis; as each letter is added once, a duplicate in QuerverweisArten would also fail.
    std::string arten(QuerverweisArten);
    std::sort(arten.begin(), arten.end());
    EXPECT_EQ(arten, mitQuerverweis);
}

TEST_F(QuerverweisTest, ExactNumbersAndTheKindsAskedFor)
{
    Setze(1, 0, 0, 'S', 32);
    Setze(1, 0, 1, 'S', -32);
    Setze(1, 0, 2, 'E', 32);
    // Genau matches the record number as written, so S -32 is not counted under 32; Betrag below
    // counts both.
    const TSignalVerwendung genau(ed.QVR, "S", TNummernRegel::Genau);
    ASSERT_EQ(genau.Orte('S', 32).size(), 1u);
    EXPECT_EQ(genau.Orte('S', 32)[0], (TZellOrt{1, 0, 0}));
    EXPECT_TRUE(genau.Orte('E', 32).empty()); // not asked for
    EXPECT_TRUE(genau.Orte('S', 33).empty()); // beyond the 32 channels
    EXPECT_TRUE(genau.Orte('S', 0).empty());
    EXPECT_TRUE(genau.Orte('*', 1).empty());
    const TSignalVerwendung betrag(ed.QVR, "S", TNummernRegel::Betrag);
    EXPECT_EQ(betrag.Orte('S', 32).size(), 2u);
}
