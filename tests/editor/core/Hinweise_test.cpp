/*
 * Checks the hover hints of the circuit grid. ParameterZeilen formats each module letter's
 * parameters, GetQVW lists every cell that uses a signal across all loops, and GridHinweis joins
 * description, parameter lines, cross references and error text as the three tip flags choose. The
 * fixture works on loop 3 and loads four error texts, so codes -1 to -3 resolve to "eins" to
 * "drei".
 */
#include "Hinweise.h"

#include "Editor.h"
#include "EditorKreis.h"
#include "Module.h"
#include "TestProjekt.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qvr;

namespace {

constexpr int Kreis = 3;

class HinweiseTest : public test::TEditorKreisTest
{
protected:
    // Index i of Fehlertexte is the text for code -i; index 0 is never shown.
    HinweiseTest() : TEditorKreisTest(Kreis) { ed.Fehlertexte = {"", "eins", "zwei", "drei"}; }

    // Places a cell of the record's type letter and writes the record into its parameter bytes;
    // returns the cell so tests can add a description or error code.
    template <ModulRecord T> TCell& Modul(int kreis, int c, int r, const T& record)
    {
        TCell& zelle = test::Setze(ed.QVR, kreis, c, r, T::Typ);
        SchreibeModul(zelle.Param, record);
        return zelle;
    }

    void Flags(bool beschreibung, bool parameter, bool querverweis)
    {
        ed.TipBeschreibung = beschreibung;
        ed.TipParameter = parameter;
        ed.TipQuerverweis = querverweis;
    }
};

TEST_F(HinweiseTest, ParameterLinesByLetter)
{
    struct TFall
    {
        const char* Name;
        std::function<void(TCell&)> Fuelle;
        const char* Text;
    };
    // Builds a filler that takes the type letter from the record type and copies the record into
    // the cell. This lets one table hold records of different types.
    const auto mit = [](auto record) {
        return [record](TCell& zelle) {
            zelle.Typ = decltype(record)::Typ;
            SchreibeModul(zelle.Param, record);
        };
    };
    // Lines are joined by "\n\r" and real values get two decimals, e.g. 123.456 gives 123.46. D
    // and J print values above 2^31 as unsigned, and H and W give no lines at all.
    const TFall faelle[] = {
        {"E: five significant digits, two decimals", mit(TEModul{1, {}, 1.5, 123.456, 0, {}}),
         "Skalierung: 1.50\n\rOffset: 123.46"},
        {"A", mit(TAModul{1, {}, 12345.678, -0.004, 0, 0}), "Skalierung: 12346.00\n\rOffset: 0.00"},
        {"B", mit(TBModul{3, {}, 2.0, 0, 0, 0, {}}), "Funktion: 3\n\rSkalierung: 2.00"},
        {"C", mit(TCModul{-200, -190, -100, -90, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0}),
         "x1a: -200.00\n\rya1: -190.00\n\rxe1: -100.00\n\rye1: -90.00\n\rxa2: 1.00\n\rya2: 2.00\n\r"
         "xe2: 3.00\n\rye2: 4.00\n\rxa3: 5.00\n\rya3: 6.00\n\rxe3: 7.00\n\rye3: 8.00"},
        {"D: seconds unsigned", mit(TDModul{1, 2, 0, 0, 4000000000u, 0}),
         "Funktion: 1\n\rAnzahl: 2\n\rSek: 4000000000"},
        {"F", mit(TFModul{4, {}, 12.5, 0, {}}), "Wert: 12.50"},
        {"G: references to H and F", mit(TGModul{32605.0, 32510.0, 0, 0}), "min: H5\n\rmax: F10"},
        {"G: numbers", mit(TGModul{20.5, -3.0, 0, 0}), "min: 20.50\n\rmax: -3.00"},
        {"J", mit(TJModul{2, 3000000000u, 10.0, -10.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}}),
         "Funktion: 2\n\rPar1: 3000000000\n\rPar2: 10.00\n\rPar3: -10.00"},
        {"K", mit(TKModul{-200, -200, -100, -100, 0, 0, 100, 100, 200, 250.25, 0, 0}),
         "x1: -200.00\n\ry1: -200.00\n\rx2: -100.00\n\ry2: -100.00\n\rx3: 0.00\n\ry3: 0.00\n\r"
         "x4: 100.00\n\ry4: 100.00\n\rx5: 200.00\n\ry5: 250.25"},
        {"L", mit(TLModul{5, 1, {}, 0, 0, 0}), "Funktion: 5"},
        {"N", mit(TNModul{20, 40, 60, 80, 2, 0, 0, 0, 0, 0, 0}),
         "Punkt1: 20.00\n\rPunkt2: 40.00\n\rPunkt3: 60.00\n\rPunkt4: 80.00\n\rHysterese: 2.00"},
        {"P", mit(TPModul{0, {}, 30, 0, 0, 0}), "Dauer: 30"},
        {"R", mit(TRModul{10, 200, 50, 1, 0, 0, 0, 0, 0, {}}),
         "P-Band: 10.00\n\rTn: 200.00\n\rTv: 50.00\n\rVerst\xe4rkung: 1.00"},
        {"T: the function without its sign", mit(TTModul{-2, 0, {}, 100, -5, 0, 0, 0}),
         "Funktion: 2\n\rPar1: 100\n\rPar2: -5"},
        {"Y: the output's wire", mit(TYModul{0, 0, 0, 17}), "H17"},
        {"Z: 32600 is not above 32600", mit(TZModul{0, {}, 32600.0, 32500.0, 0, 0, 0, {}}),
         "ein: F100\n\raus: 32500.00"},
        {"Z: just above the H base", mit(TZModul{0, {}, 32600.5, 55.0, 0, 0, 0, {}}),
         "ein: H0\n\raus: 55.00"},
        {"H", mit(THModul{1, 0, 0}), ""},
        {"W", mit(TWModul{}), ""},
    };
    for (const TFall& f : faelle) {
        // Each case starts from a zeroed cell, so no bytes are left over from the previous record.
        TCell zelle{};
        f.Fuelle(zelle);
        EXPECT_EQ(ParameterZeilen(zelle), f.Text) << f.Name;
    }
}

TEST_F(HinweiseTest, CrossReferencesListEveryModuleOfTheSignalInProjectOrder)
{
    // Entries read "R<loop>: Z<row+1> S<column+1>". For example, the module in loop 3 at column 0,
    // row 1 is listed as "R3: Z2 S1".
    Modul(17, 3, 4, TEModul{256, {}, 1, 0, 0, {}});
    Modul(3, 0, 1, TEModul{256, {}, 1, 0, 0, {}});
    Modul(200, 14, 14, TEModul{-256, {}, 1, 0, 0, {}}); // the number counts without its sign
    Modul(3, 0, 0, TEModul{255, {}, 1, 0, 0, {}});
    Modul(5, 2, 2, TAModul{256, {}, 1, 0, 0, 0}); // another kind
    Modul(1, 7, 7, TVModul{9000, {}, 1, 0, 0, {}});
    Modul(2, 1, 9, TVModul{9000, {}, 1, 0, 0, {}});

    // Entries come out in ascending loop order, whatever order the modules were placed in, and
    // each one starts with two spaces.
    EXPECT_EQ(GetQVW(ed.QVR, 'E', 256), "  R3: Z2 S1  R17: Z5 S4  R200: Z15 S15");
    EXPECT_EQ(GetQVW(ed.QVR, 'E', 255), "  R3: Z1 S1");
    EXPECT_EQ(GetQVW(ed.QVR, 'A', 256), "  R5: Z3 S3");
    EXPECT_EQ(GetQVW(ed.QVR, 'V', 9000), "  R1: Z8 S8  R2: Z10 S2");
    EXPECT_EQ(GetQVW(ed.QVR, 'E', 1), "");
    EXPECT_EQ(GetQVW(ed.QVR, 'Q', 256), "");
}

TEST_F(HinweiseTest, TheFlagsChooseThePartsOfTheHint)
{
    // The A module numbered -7 counts as 7. Its own cell (R3: Z1 S2) appears in its cross
    // references together with the one in loop 1; the module numbered 8 does not.
    TCell& a = Modul(Kreis, 1, 0, TAModul{-7, {}, 1, 0, 0, 0});
    a.Beschreibung.Setze("Pumpe");
    Modul(1, 5, 2, TAModul{7, {}, 1, 0, 0, 0});
    Modul(Kreis, 1, 4, TAModul{8, {}, 1, 0, 0, 0});

    struct TFall
    {
        bool Beschreibung, Parameter, Querverweis;
        std::int16_t Fehler;
        std::string Text;
    };
    const char* qvw = "  R1: Z3 S6  R3: Z1 S2";
    const std::string alle = std::string("Pumpe\n\rSkalierung: 1.00\n\rOffset: 0.00\n\r") + qvw;
    // The parts that are switched on are joined by "\n\r" in the order description, parameters,
    // cross references, error text. A code with no entry in the error texts (-9, 5) adds nothing.
    const TFall faelle[] = {
        {false, false, false, 0, ""},
        {false, false, true, 0, "\n\r  R1: Z3 S6  R3: Z1 S2"}, // begins with the line break
        {true, false, false, 0, "Pumpe"},
        {false, true, false, 0, "Skalierung: 1.00\n\rOffset: 0.00"},
        {true, true, false, 0, "Pumpe\n\rSkalierung: 1.00\n\rOffset: 0.00"},
        {true, false, true, 0, "Pumpe\n\r  R1: Z3 S6  R3: Z1 S2"},
        {true, true, true, 0, alle},
        {true, true, true, -3, alle + "\n\rdrei"},
        {false, false, false, -3, "drei"},
        {true, false, false, -1, "Pumpe\n\reins"},
        {false, false, false, -9, ""}, // no such entry in the error texts
        {false, false, false, 5, ""},
    };
    for (const TFall& f : faelle) {
        Flags(f.Beschreibung, f.Parameter, f.Querverweis);
        a.Fehler = f.Fehler;
        // Column 1, row 0 of loop 3 is the A module placed above.
        EXPECT_EQ(GridHinweis(ed, 1, 0), f.Text)
            << f.Beschreibung << f.Parameter << f.Querverweis << " " << f.Fehler;
    }
}

TEST_F(HinweiseTest, LowerCellsAndEmptyCellsShowTheErrorTextAtMost)
{
    TCell& r = Modul(Kreis, 4, 3, TRModul{10, 200, 50, 1, 0, 0, 0, 0, 0, {}});
    r.Beschreibung.Setze("Regler");
    TCell& s = Modul(Kreis, 8, 8, TSModul{3, 0, {}, 0});
    s.Beschreibung.Setze("Nacht");
    Flags(true, true, true);

    // Cell (4,4) lies under the R module's head. It shows nothing of the module, only an error
    // text once its own code is set.
    EXPECT_EQ(GridHinweis(ed, 4, 4), "");
    ed.QVR.Zellen(Kreis, 4, 4).Fehler = -2;
    EXPECT_EQ(GridHinweis(ed, 4, 4), "zwei");
    EXPECT_EQ(GridHinweis(ed, 4, 3),
              "Regler\n\rP-Band: 10.00\n\rTn: 200.00\n\rTv: 50.00\n\rVerst\xe4rkung: 1.00");
    // An empty cell with no error code gives an empty hint.
    EXPECT_EQ(GridHinweis(ed, 9, 9), "");
    // The time switch has no cross references and no parameter lines.
    EXPECT_EQ(GridHinweis(ed, 8, 8), "Nacht");
    Flags(false, false, true);
    // With only cross references switched on, the time switch has nothing to show.
    EXPECT_EQ(GridHinweis(ed, 8, 8), "");
}

} // namespace
