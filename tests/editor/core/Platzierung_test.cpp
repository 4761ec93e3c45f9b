/*
 * Tests placing and removing modules in the grid of one loop. PasstModul checks a module letter's
 * columns, rows and left and right neighbours, and PlatziereModul writes only the type, height and
 * part index of each covered cell. LoescheModul, LoescheBereich and the wire helpers remove
 * modules together with every net end they hold. SchreibeVorgaben, BereiteFModulVor and
 * UebernimmFModul fill in record defaults, descriptions and shared constant values, and
 * LeereKreisAlsAenderung empties a whole loop. PlatzierungTest starts each test on an empty loop 4
 * with Modified cleared, and ModulLoeschenTest adds a small wired network on top of it.
 */
#include "Platzierung.h"

#include "Cp1252.h"
#include "Editor.h"
#include "EditorKreis.h"
#include "ModulInfo.h"
#include "Module.h"
#include "TestProjekt.h"
#include "WireNetze.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace qvr;

namespace {

// Every test works on this loop; the cases using Kreis + 1 show that another loop has a separate
// grid.
constexpr int Kreis = 4;

// An empty project with loop 4 current.
class PlatzierungTest : public test::TEditorKreisTest
{
protected:
    // Modified starts false so that each test can tell whether an operation marked the project as
    // changed.
    PlatzierungTest() : TEditorKreisTest(Kreis) { ed.Modified = false; }

    // Wires net number w, analog or digital, from the source cell (qc, qr) to the target cell (zc,
    // zr) in loop Kreis.
    void Verbinde(bool analog, int w, int qc, int qr, int zc, int zr)
    {
        test::Verbinde(ed.QVR, Kreis, analog, w, qc, qr, zc, zr);
    }
    bool Leer(int c, int r) { return Zelle(c, r).IstLeer(); }
};

// From the cases, E fits in columns 0 and 13 but not 14, A fits in column 14, and D fits in
// neither edge column. A module must also end by row 14: R is three cells high, so at row 12 it
// covers rows 12 to 14, while at row 13 it would reach row 15.
TEST_F(PlatzierungTest, ColumnsAndRowsOfThePlacementClasses)
{
    struct TFall
    {
        char Typ;
        int Spalte, Zeile;
        bool Passt;
    };
    const TFall faelle[] = {
        {'E', 14, 5, false}, {'E', 13, 5, true},  {'E', 0, 5, true},   {'A', 14, 5, true},
        {'A', 0, 14, true},  {'D', 0, 5, false},  {'D', 14, 5, false}, {'D', 13, 14, true},
        {'B', 1, 13, true},  {'B', 1, 14, false}, {'R', 5, 12, true},  {'R', 5, 13, false},
        {'N', 5, 11, true},  {'N', 5, 12, false}, {'J', 5, 10, true},  {'W', 5, 11, false},
        {'R', 5, -1, false},
    };
    for (const TFall& f : faelle) {
        EXPECT_EQ(PasstModul(ed.QVR, Kreis, f.Typ, f.Spalte, f.Zeile), f.Passt)
            << f.Typ << " " << f.Spalte << "," << f.Zeile;
    }
    // '*' and '3' are not module letters, so they fit nowhere.
    EXPECT_FALSE(PasstModul(ed.QVR, Kreis, '*', 5, 5));
    EXPECT_FALSE(PasstModul(ed.QVR, Kreis, '3', 5, 5));
}

TEST_F(PlatzierungTest, EveryCellAndItsNeighboursMustBeEmpty)
{
    Setze(6, 3, 'A');
    EXPECT_FALSE(PasstModul(ed.QVR, Kreis, 'D', 5, 3)); // the right-hand neighbour holds a module
    EXPECT_FALSE(PasstModul(ed.QVR, Kreis, 'D', 7, 3)); // the left-hand one
    EXPECT_FALSE(PasstModul(ed.QVR, Kreis, 'D', 6, 3)); // the cell itself
    // Only the cells to the left and right count as neighbours. D at 5,4 touches the A at 6,3 only
    // diagonally.
    EXPECT_TRUE(PasstModul(ed.QVR, Kreis, 'D', 5, 4));  // diagonal neighbours do not count
    // A B module whose second cell has an occupied neighbour.
    EXPECT_FALSE(PasstModul(ed.QVR, Kreis, 'B', 5, 2));
    EXPECT_FALSE(PasstModul(ed.QVR, Kreis, 'B', 6, 2)); // its second cell would lie on the A
    // This B covers 5,4 and 5,5, and neither cell sits beside the A at 6,3.
    EXPECT_TRUE(PasstModul(ed.QVR, Kreis, 'B', 5, 4));

    // Columns 0 and 14 have a neighbour on one side only.
    Setze(13, 8, 'A');
    // The left neighbour 13,8 is taken. Column 14 has no right neighbour to check.
    EXPECT_FALSE(PasstModul(ed.QVR, Kreis, 'A', 14, 8));
    EXPECT_TRUE(PasstModul(ed.QVR, Kreis, 'A', 14, 9));
    Setze(1, 8, 'A');
    // The E's only neighbour, 1,8, holds the A placed just above.
    EXPECT_FALSE(PasstModul(ed.QVR, Kreis, 'E', 0, 8));
    EXPECT_TRUE(PasstModul(ed.QVR, Kreis, 'E', 0, 7));
}

// Placing leaves the description and Param bytes of covered cells untouched and does not set
// Modified. Teil counts 1, 2, 3 from the top cell down.
TEST_F(PlatzierungTest, PlacingWritesLetterHeightAndIndexOnly)
{
    Zelle(5, 13).Beschreibung.Setze("alt");
    Zelle(5, 13).Param[0] = 0x5A;
    EXPECT_EQ(PlatziereModul(ed.QVR, Kreis, 'R', 5, 12), TPlatzierung::Gesetzt);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Zelle(5, 12 + i).Typ, 'R');
        EXPECT_EQ(Zelle(5, 12 + i).Hoehe, 3);
        EXPECT_EQ(Zelle(5, 12 + i).Teil, i + 1);
    }
    EXPECT_EQ(Zelle(5, 13).Beschreibung.Text(), "alt");
    EXPECT_EQ(Zelle(5, 13).Param[0], 0x5A);
    EXPECT_FALSE(ed.Modified);
}

TEST_F(PlatzierungTest, PlacingRefusesWhatDoesNotFitAndWritesNothing)
{
    Setze(6, 3, 'A');
    const TCell vorher = Zelle(5, 3);
    // PasstNicht marks a module letter that does not fit here, and KeinModul marks anything that
    // is not a module letter.
    EXPECT_EQ(PlatziereModul(ed.QVR, Kreis, 'D', 5, 3), TPlatzierung::PasstNicht);
    EXPECT_EQ(PlatziereModul(ed.QVR, Kreis, 'E', 14, 0), TPlatzierung::PasstNicht);
    EXPECT_EQ(PlatziereModul(ed.QVR, Kreis, 'W', 5, 11), TPlatzierung::PasstNicht);
    EXPECT_EQ(PlatziereModul(ed.QVR, Kreis, '3', 5, 3), TPlatzierung::KeinModul);
    EXPECT_EQ(PlatziereModul(ed.QVR, Kreis, LeereZelle, 5, 3), TPlatzierung::KeinModul);
    // Compares the whole cell byte for byte, so a refused placement leaves no partial write
    // behind.
    EXPECT_EQ(std::memcmp(&Zelle(5, 3), &vorher, sizeof(TCell)), 0);
    EXPECT_TRUE(Leer(14, 0));
    EXPECT_TRUE(Leer(5, 11));
    // Another loop is another grid.
    EXPECT_EQ(PlatziereModul(ed.QVR, Kreis + 1, 'D', 5, 3), TPlatzierung::Gesetzt);
    EXPECT_EQ(ed.QVR.Zellen(Kreis + 1, 5, 3).Typ, 'D');
}

// E 1 -> R setpoint, E 2 -> R actual value, I -> R reset, R -> A and R -> G.
class ModulLoeschenTest : public PlatzierungTest
{
protected:
    ModulLoeschenTest()
    {
        Setze(1, 2, 'E');
        Setze(1, 4, 'E');
        Setze(1, 6, 'I');
        TCell& r = Setze(4, 2, 'R');
        r.Beschreibung.Setze("Regler");
        r.Param[0] = 1;
        r.Fehler = -10;
        Setze(8, 2, 'A');
        Setze(8, 6, 'G');
        Verbinde(true, 1, 1, 2, 4, 2);
        Verbinde(true, 2, 1, 4, 4, 3);
        Verbinde(false, 1, 1, 6, 4, 4);
        Verbinde(true, 3, 4, 2, 8, 2);
        Verbinde(true, 3, 4, 2, 8, 6);
    }
};

TEST_F(ModulLoeschenTest, ClickedOnItsThirdCellTheWholeModuleAndEveryWireOfItGo)
{
    // The click lands on the R's third cell, and the whole three-cell module goes.
    LoescheModul(ed, 4, 4);
    for (int r = 2; r <= 4; ++r) {
        const TCell& z = Zelle(4, r);
        EXPECT_TRUE(z.IstLeer()) << r;
        EXPECT_EQ(z.Hoehe, 0);
        EXPECT_EQ(z.Fehler, 0);
        EXPECT_TRUE(z.Beschreibung.Leer());
        EXPECT_EQ(z.XE + z.XA + z.YE + z.YA, 0);
    }
    EXPECT_EQ(Zelle(4, 2).Param[0], 0);
    // Every net the module was part of is released, and the other ends know it.
    for (const auto& [analog, w] : {std::pair{true, 1}, {true, 2}, {true, 3}, {false, 1}}) {
        EXPECT_FALSE(Netz(analog, w).InBenutzung()) << analog << w;
    }
    // The far ends lose their pin numbers as well: the E's XA, the I's YA, and the XE of the A and
    // the G.
    EXPECT_EQ(Zelle(1, 2).XA, 0);
    EXPECT_EQ(Zelle(1, 4).XA, 0);
    EXPECT_EQ(Zelle(1, 6).YA, 0);
    EXPECT_EQ(Zelle(8, 2).XE, 0);
    EXPECT_EQ(Zelle(8, 6).XE, 0);
    EXPECT_FALSE(Leer(1, 2));
    EXPECT_FALSE(Leer(8, 6));
    // Placing never sets Modified, so this comes only from the wire removals.
    EXPECT_TRUE(ed.Modified); // by the removals of the wires
}

TEST_F(ModulLoeschenTest, AModuleWiredToItselfIsDeletedCleanly)
{
    Setze(11, 10, 'H');
    // Net 9 runs from the H's output back into its own input, so both ends of the net lie in the
    // cell being deleted.
    Verbinde(true, 9, 11, 10, 11, 10);
    LoescheModul(ed, 11, 10);
    EXPECT_TRUE(Leer(11, 10));
    EXPECT_FALSE(Netz(true, 9).InBenutzung());
    EXPECT_EQ(Zelle(11, 10).XA, 0);
}

TEST_F(ModulLoeschenTest, WireNumbersThatNameNoNetAreClearedWithoutTouchingOtherNets)
{
    // 65537 cut to 16 bits would name net 1.
    Zelle(8, 2).XA = 65537;
    LoescheModul(ed, 8, 2);
    EXPECT_TRUE(Leer(8, 2));
    EXPECT_EQ(Zelle(8, 2).XA, 0);
    // Net 1, from the E into the R, is still in use after the bogus number is cleared.
    EXPECT_TRUE(Netz(true, 1).InBenutzung());
    EXPECT_EQ(Zelle(4, 2).XE, 1);
}

TEST_F(ModulLoeschenTest, AnAreaDeletesTheModulesWhoseHeadCellLiesInIt)
{
    // Columns 3 to 8, rows 3 to 6: the R's head lies above it, the G's head inside it.
    Setze(6, 5, 'N'); // rows 5 to 8, down below the area
    // The corners are given in reverse order. SortiereBereich swaps each pair so that 8,6 and 3,3
    // become 3,3 and 8,6.
    TBereich bereich;
    bereich.BereichSpalte1 = 8;
    bereich.BereichZeile1 = 6;
    bereich.BereichSpalte2 = 3;
    bereich.BereichZeile2 = 3;
    SortiereBereich(bereich);
    EXPECT_EQ(bereich.BereichSpalte1, 3);
    EXPECT_EQ(bereich.BereichZeile1, 3);
    EXPECT_EQ(bereich.BereichSpalte2, 8);
    EXPECT_EQ(bereich.BereichZeile2, 6);

    // Returns true because at least one head cell lies inside: the G at 8,6 and the N at 6,5. The
    // N goes whole even though it reaches down to row 8. The R's head at row 2 is outside, so the
    // R stays even though its rows 3 and 4 are inside.
    EXPECT_TRUE(LoescheBereich(ed, bereich));
    for (int r = 2; r <= 4; ++r) {
        EXPECT_EQ(Zelle(4, r).Typ, 'R') << r;
    }
    EXPECT_TRUE(Leer(8, 6));
    for (int r = 5; r <= 8; ++r) {
        EXPECT_TRUE(Leer(6, r)) << r;
    }
    EXPECT_FALSE(Leer(8, 2)); // beside the area
    // The R's output now feeds the A only; the wires of the rest stay.
    EXPECT_EQ(Zelle(4, 2).XA, 3);
    EXPECT_EQ(Netz(true, 3).Ziel[0], (TWirePunkt{8, 2}));
    EXPECT_TRUE(Netz(true, 3).Ziel[1].IstFrei());
    EXPECT_TRUE(ed.Modified);
    // The routing grid has been rebuilt without the deleted modules.
    EXPECT_EQ(ed.RoutingGrid[30][25].Zustand, TZustand::Frei);
    EXPECT_EQ(ed.RoutingGrid[20][10].Zustand, TZustand::Modul);
}

TEST_F(ModulLoeschenTest, AnAreaWithoutAHeadCellChangesNothing)
{
    TBereich bereich;
    // A single column 4, rows 3 to 14, covers the R's lower two cells but not its head, so nothing
    // is deleted and the call returns false.
    bereich.BereichSpalte1 = bereich.BereichSpalte2 = 4;
    bereich.BereichZeile1 = 3;
    bereich.BereichZeile2 = 14;
    EXPECT_FALSE(LoescheBereich(ed, bereich));
    EXPECT_EQ(Zelle(4, 3).Typ, 'R');
    EXPECT_FALSE(ed.Modified);
}

TEST_F(ModulLoeschenTest, PinWiresOfOneSide)
{
    for (const auto& [x, eingang] :
         {std::pair{0, true}, {16, true}, {17, false}, {34, false}, {35 + 16, true}, {35 + 17, false}}) {
        EXPECT_EQ(AmEingang(x), eingang) << x;
    }
    // The input side takes only this cell's branch out of the net.
    LoescheEingangsWires(ed, 8, 6);
    EXPECT_EQ(Zelle(8, 6).XE, 0);
    EXPECT_TRUE(Netz(true, 3).InBenutzung());
    EXPECT_EQ(Zelle(8, 2).XE, 3);
    // The output side dissolves the whole net.
    LoescheAusgangsWires(ed, 4, 2);
    EXPECT_FALSE(Netz(true, 3).InBenutzung());
    EXPECT_EQ(Zelle(8, 2).XE, 0);
    EXPECT_EQ(Zelle(4, 2).XA, 0);
    // The inputs of the R are still connected.
    EXPECT_EQ(Zelle(4, 2).XE, 1);
    EXPECT_EQ(Zelle(4, 4).YE, 1);
}

TEST_F(PlatzierungTest, DefaultsClearEveryPinAndKeepReservedBytesAndTheStateIndex)
{
    // The loop relies on ModulInfo returning a record for every letter from A to Z. Filling Param
    // with 0xAB first shows which bytes SchreibeVorgaben writes: each pin's integer becomes 0,
    // while the SpeicherOffset integer and the last Param byte keep the fill.
    for (char typ = 'A'; typ <= 'Z'; ++typ) {
        TCell& z = Zelle(7, 7);
        z.Typ = typ;
        std::memset(z.Param, 0xAB, sizeof(z.Param));
        SchreibeVorgaben(ed, z);
        const TModulInfo* info = ModulInfo(typ);
        for (const TPinInfo& pin : info->Pins) {
            EXPECT_EQ(test::ParamInt(z, pin.Offset), 0) << typ << " " << pin.Name;
        }
        if (info->SpeicherOffset >= 0) {
            EXPECT_EQ(static_cast<std::uint32_t>(test::ParamInt(z, info->SpeicherOffset)), 0xABABABABu)
                << typ;
        }
        // Behind the record nothing is touched.
        EXPECT_EQ(z.Param[ParamGroesse - 1], 0xAB) << typ;
    }
    // Reserved bytes inside a record stay too.
    TCell& e = Zelle(7, 7);
    // The E record shows that reserved bytes inside a record also keep the fill, while Nummer and
    // Skalierung receive their defaults.
    e.Typ = 'E';
    std::memset(e.Param, 0xAB, sizeof(e.Param));
    SchreibeVorgaben(ed, e);
    const auto modul = LiesModul<TEModul>(e.Param);
    EXPECT_EQ(modul.Reserviert1[0], 0xAB);
    EXPECT_EQ(modul.Nummer, 1);
    EXPECT_EQ(modul.Skalierung, 1.0);
}

TEST_F(PlatzierungTest, DefaultsOfSomeRecords)
{
    TCell& z = Zelle(7, 7);
    z.Typ = 'J';
    SchreibeVorgaben(ed, z);
    const auto j = LiesModul<TJModul>(z.Param);
    EXPECT_EQ(j.Laufzeit, 100u);
    EXPECT_EQ(j.MaxDiff, 10.0);
    EXPECT_EQ(j.Abtastzeit, -10.0); // negative, not 10

    z.Typ = 'W';
    SchreibeVorgaben(ed, z);
    const auto w = LiesModul<TWModul>(z.Param);
    EXPECT_EQ(w.Kanal, 1);
    EXPECT_EQ(w.MaxOptZeit, 240);
    EXPECT_EQ(w.AuslegungMin, -10.0);
    EXPECT_EQ(w.Komfort, 2.0);

    z.Typ = 'Z';
    // Param is filled with ones first, so Invers reading 0 proves that it was written.
    std::memset(z.Param, 1, sizeof(z.Param));
    SchreibeVorgaben(ed, z);
    const auto zp = LiesModul<TZModul>(z.Param);
    EXPECT_EQ(zp.Invers, 0);
    EXPECT_EQ(zp.Einschaltpunkt, 55.0);
    EXPECT_EQ(zp.Ausschaltpunkt, 45.0);
}

TEST_F(PlatzierungTest, DescriptionsOfNewModules)
{
    ed.ATexte.Setze(1, "Pumpe");
    ed.ITexte.Setze(1, "St\xF6rung");
    ed.FTexte.Setze(1, "Festwert 1");
    struct TFall
    {
        char Typ;
        const char* Vorher;
        std::string Nachher; // code page 1252
    };
    const TFall faelle[] = {
        {'A', "alt", "Pumpe"},
        {'I', "", "St\xF6rung"},
        {'F', "alt", "Festwert 1"},
        {'S', "alt", "Schaltuhr"},
        {'B', "eigener Text", "eigener Text"},
        {'B', "", "Berechnung"},
        {'J', "", "Z\xE4hler/Klappe"},
        {'W', "", "Restw\xE4rme"},
        {'X', "", "Exclusiv Oder"},
    };
    for (const TFall& f : faelle) {
        TCell& z = Zelle(7, 7);
        z.Typ = f.Typ;
        z.Beschreibung.Setze(f.Vorher);
        SchreibeVorgaben(ed, z);
        EXPECT_EQ(z.Beschreibung.Text(), f.Nachher) << f.Typ << " " << f.Vorher;
    }
    // Once STexte[1] has a text, an S takes it instead of the fixed name.
    ed.STexte.Setze(1, "Nacht");
    TCell& s = Zelle(7, 7);
    s.Typ = 'S';
    SchreibeVorgaben(ed, s);
    EXPECT_EQ(s.Beschreibung.Text(), "Nacht");
}

TEST_F(PlatzierungTest, AConstantTakesTheSharedValueOfItsNumber)
{
    ed.Festwerte[1] = 3.5;
    ed.Festwerte[7] = 12.5;
    ed.FTexte.Setze(1, "Sollwert");

    TCell& neu = Setze(2, 2, 'F');
    std::memset(neu.Param, 0x11, sizeof(neu.Param));
    // With true, a new F gets number 1, the shared value Festwerte[1], Out set to 0, and the
    // FTexte[1] description, whatever filled Param before.
    BereiteFModulVor(ed, neu, true);
    auto f = LiesModul<TFModul>(neu.Param);
    EXPECT_EQ(f.Nummer, 1);
    EXPECT_EQ(f.Wert, 3.5);
    EXPECT_EQ(f.Out, 0);
    EXPECT_EQ(neu.Beschreibung.Text(), "Sollwert");

    struct TFall
    {
        std::int32_t Nummer;
        std::int32_t NummerDanach;
        double Wert;
    };
    for (const TFall& fall :
         {TFall{7, 7, 12.5}, TFall{256, 256, 0.0}, TFall{0, 1, 3.5}, TFall{257, 1, 3.5}}) {
        f.Nummer = fall.Nummer;
        f.Wert = -1.0;
        SchreibeModul(neu.Param, f);
        BereiteFModulVor(ed, neu, false);
        const auto danach = LiesModul<TFModul>(neu.Param);
        EXPECT_EQ(danach.Nummer, fall.NummerDanach) << fall.Nummer;
        EXPECT_EQ(danach.Wert, fall.Wert) << fall.Nummer;
    }
}

TEST_F(PlatzierungTest, AfterTheDialogEveryConstantOfTheNumberTakesItsValue)
{
    TCell& hier = Setze(2, 2, 'F');
    // A second F with the same number sits in loop 150, far from loop 4.
    TCell& anderswo = test::Setze(ed.QVR, 150, 9, 9, 'F');
    TFModul f{};
    f.Nummer = 7;
    f.Wert = 1.0;
    SchreibeModul(anderswo.Param, f);
    // The dialog chose F 7 and set its value.
    f.Wert = 12.5;
    SchreibeModul(hier.Param, f);
    ed.Festwerte[7] = 12.5;
    // Every F with number 7, in any loop, receives the value the dialog set.
    UebernimmFModul(ed, hier);
    EXPECT_EQ(LiesModul<TFModul>(anderswo.Param).Wert, 12.5);

    // A number that names no constant falls back to F 1.
    ed.Festwerte[1] = 2.0;
    f.Nummer = 300;
    SchreibeModul(hier.Param, f);
    UebernimmFModul(ed, hier);
    EXPECT_EQ(LiesModul<TFModul>(hier.Param).Nummer, 1);
    EXPECT_EQ(LiesModul<TFModul>(hier.Param).Wert, 2.0);
}

TEST_F(ModulLoeschenTest, EmptyingTheLoopLeavesOtherLoopsAndTheLabels)
{
    // Gives the loop a description, a sampling time, a second loop and a label, then builds the
    // routing grid, so each can be checked after emptying.
    ed.QVR.Beschreibung(Kreis) = "Heizkreis\r\n";
    ed.QVR.Abtastzeit(Kreis) = 500;
    test::Setze(ed.QVR, Kreis + 1, 3, 3, 'E');
    ed.Texte = {"x||=40402"};
    BildeBelegung(ed);
    BildeWireArray(ed);
    ASSERT_EQ(ed.RoutingGrid[12][12].Zustand, TZustand::Wire);

    // Empties loop 4 as a change, which sets Modified. The description returns to " ", the
    // sampling time to 10, every net is freed down to the digital nets' last target slot, and the
    // routing cells return to their defaults. Loop 5 and the labels stay.
    LeereKreisAlsAenderung(ed, Kreis);
    EXPECT_TRUE(ed.Modified);
    EXPECT_TRUE(ed.QVR.KreisLeer(Kreis));
    EXPECT_EQ(ed.QVR.Beschreibung(Kreis), " ");
    EXPECT_EQ(ed.QVR.Abtastzeit(Kreis), 10);
    EXPECT_EQ(Zelle(4, 2).XA + Zelle(4, 2).XE, 0);
    for (int w = 1; w <= WiresProKreis; ++w) {
        EXPECT_FALSE(Netz(true, w).InBenutzung());
        EXPECT_TRUE(Netz(false, w).Ziel[ZieleProWire - 1].IstFrei());
    }
    EXPECT_EQ(ed.RoutingGrid[12][12], TRoutingCell{});
    EXPECT_EQ(ed.RoutingGrid[20][10], TRoutingCell{});
    EXPECT_EQ(ed.QVR.Zellen(Kreis + 1, 3, 3).Typ, 'E');
    EXPECT_EQ(ed.Texte.size(), 1u);

    // A module placed in a formerly wired cell starts unconnected.
    ASSERT_TRUE(PasstModul(ed.QVR, Kreis, 'A', 8, 2));
    // The old wire numbers are gone, so a module placed where the A stood starts with XE 0.
    EXPECT_EQ(PlatziereModul(ed.QVR, Kreis, 'A', 8, 2), TPlatzierung::Gesetzt);
    EXPECT_EQ(Zelle(8, 2).XE, 0);
}

TEST_F(PlatzierungTest, TheCellUnderTheMouse)
{
    // Row -1 and column 15 both lie outside the 15 by 15 grid, so AktZelle returns nullptr for
    // them, while 3,14 is a valid cell.
    EXPECT_EQ(AktZelle(ed), nullptr); // the mouse has not entered the grid yet
    ed.AktSpalte = 3;
    ed.AktZeile = -1;
    EXPECT_EQ(AktZelle(ed), nullptr);
    ed.AktZeile = 14;
    EXPECT_EQ(AktZelle(ed), &Zelle(3, 14));
    ed.AktSpalte = 15;
    EXPECT_EQ(AktZelle(ed), nullptr);
}

} // namespace
