#include "Verbindung.h"

#include "Editor.h"
#include "EditorKreis.h"
#include "TempOrdner.h"
#include "TestProjekt.h"
#include "WireNetze.h"
#include "Zugriff.h"

#include <gtest/gtest.h>

using namespace qvr;

namespace {

using test::Mitte;

constexpr int Kreis = 3;

// An empty project with loop 3 current and the connect tool chosen.
class VerbindungTest : public test::TGridMausTest
{
protected:
    VerbindungTest() : TGridMausTest(Kreis, '0') { ed.Modified = false; }

    // Modules stand on the routing grid the way placement leaves them.
    void Belege() { BildeBelegung(ed); }

    // The mouse moves to cell (c, r) and the connect tool clicks there.
    void Klick(int c, int r)
    {
        Maus(c, r);
        ed.Verbindung.Klick();
    }
    // A whole connection: source click, a move, target click, the move that enters it.
    TMausSchritt Verbinde(int qc, int qr, int zc, int zr)
    {
        Klick(qc, qr);
        Klick(zc, zr);
        return Maus(zc, zr);
    }

    int Ziele(const TWire& netz) const
    {
        int n = 0;
        for (const TWirePunkt& z : netz.Ziel) {
            n += z.IstFrei() ? 0 : 1;
        }
        return n;
    }
};

TEST(VerfolgeMaus, FollowsTheCellUnderTheMouseInsideTheGridOnly)
{
    TTempOrdner ordner;
    TEditor ed(ordner.Pfad());
    struct TFall
    {
        std::int32_t X, Y;
        bool Neu;
        std::int32_t Spalte, Zeile;
    };
    const TFall faelle[] = {
        {0, 0, true, 0, 0},       {34, 34, false, 0, 0},     {35, 34, true, 1, 0},
        {524, 524, true, 14, 14}, {525, 100, false, 14, 14}, {100, 525, false, 14, 14},
        {-1, 0, false, 14, 14},   {70, 105, true, 2, 3},
    };
    for (const TFall& f : faelle) {
        EXPECT_EQ(VerfolgeMaus(ed, f.X, f.Y), f.Neu) << f.X << "," << f.Y;
        EXPECT_EQ(ed.MausX, f.X);
        EXPECT_EQ(ed.MausY, f.Y);
        EXPECT_EQ(ed.AktSpalte, f.Spalte) << f.X << "," << f.Y;
        EXPECT_EQ(ed.AktZeile, f.Zeile);
        EXPECT_EQ(ed.ZellX, 35 * f.Spalte);
        EXPECT_EQ(ed.ZellY, 35 * f.Zeile);
    }
    // Over the window beside the grid: coming back counts as entering, even the same cell.
    VerlasseGrid(ed);
    EXPECT_EQ(ed.ZellX, -1);
    EXPECT_EQ(ed.ZellY, -1);
    EXPECT_EQ(ed.AktSpalte, 2);
    EXPECT_TRUE(VerfolgeMaus(ed, 71, 106));
}

TEST_F(VerbindungTest, NextWireNumberIsTheLowestFreeNetOfItsKind)
{
    EXPECT_EQ(GetNextXNr(ed), 1);
    EXPECT_EQ(GetNextYNr(ed), 1);
    for (int w = 1; w <= 100; ++w) {
        Netz(true, w).Quelle = {0, 0};
    }
    EXPECT_EQ(GetNextXNr(ed), 0);
    EXPECT_EQ(GetNextYNr(ed), 1);
    Netz(true, 37).Quelle = {-1, -1};
    Netz(true, 80).Quelle = {-1, -1};
    EXPECT_EQ(GetNextXNr(ed), 37);
    // Another loop's nets do not count.
    ed.AktRKreis = Kreis + 1;
    EXPECT_EQ(GetNextXNr(ed), 1);
}

TEST_F(VerbindungTest, AWireFromEToAStepByStep)
{
    Setze(0, 0, 'E');
    Setze(2, 1, 'A');
    Belege();

    Klick(0, 0);
    EXPECT_EQ(ed.Verbindung.VerbStatus(), verb::QuelleGewaehlt);
    EXPECT_EQ(ed.Verbindung.Daten().VerbNetz, 1);
    EXPECT_TRUE(ed.Verbindung.Daten().VerbAnalog);
    EXPECT_EQ(ed.Verbindung.Daten().QuellX, 4);
    EXPECT_EQ(ed.Verbindung.Daten().QuellY, 2);
    EXPECT_EQ(ed.Verbindung.Daten().QuellPixelX, 35);
    EXPECT_EQ(ed.Verbindung.Daten().QuellPixelY, 18);

    // The first move draws the band from the source to the mouse.
    TMausSchritt s = ed.Verbindung.Schritt(60, 40, false);
    EXPECT_EQ(ed.Verbindung.VerbStatus(), verb::Gummiband);
    EXPECT_FALSE(s.Loeschen);
    EXPECT_EQ(s.Zeichnen, (TBandLinie{35, 18, 60, 40}));
    EXPECT_FALSE(s.NeuZeichnen);
    // Every further move erases the last band and draws the next.
    s = ed.Verbindung.Schritt(80, 50, false);
    EXPECT_EQ(s.Loeschen, (TBandLinie{35, 18, 60, 40}));
    EXPECT_EQ(s.Zeichnen, (TBandLinie{35, 18, 80, 50}));
    EXPECT_EQ(ed.Verbindung.VerbStatus(), verb::Gummiband);

    // The target is accepted by the click but entered only at the next move.
    Klick(2, 1);
    EXPECT_EQ(ed.Verbindung.VerbStatus(), verb::ZielAngenommen);
    EXPECT_EQ(ed.Verbindung.Daten().ZielX, 10);
    EXPECT_EQ(ed.Verbindung.Daten().ZielY, 7);
    EXPECT_FALSE(Netz(true, 1).InBenutzung());
    EXPECT_EQ(Zelle(2, 1).XE, 0);
    EXPECT_FALSE(ed.Modified);

    s = ed.Verbindung.Schritt(300, 300, false);
    EXPECT_EQ(ed.Verbindung.VerbStatus(), verb::Leerlauf);
    EXPECT_EQ(s.Loeschen, (TBandLinie{35, 18, Mitte(2), Mitte(1)}));
    EXPECT_FALSE(s.Zeichnen);
    EXPECT_TRUE(s.NeuZeichnen);
    EXPECT_TRUE(ed.Modified);
    // Both sides of the connection.
    EXPECT_EQ(Netz(true, 1).Quelle, (TWirePunkt{0, 0}));
    EXPECT_EQ(Netz(true, 1).Ziel[0], (TWirePunkt{2, 1}));
    EXPECT_EQ(Ziele(Netz(true, 1)), 1);
    EXPECT_EQ(Zelle(0, 0).XA, 1);
    EXPECT_EQ(Zelle(2, 1).XE, 1);
    EXPECT_EQ(Zelle(2, 1).YE, 0);
    EXPECT_FALSE(Netz(false, 1).InBenutzung());
    // The new branch lies on the grid as re-routing the loop lays it.
    const TRoutingGrid verlegt = ed.RoutingGrid;
    EXPECT_EQ(verlegt[5][2].Links, 1);
    BildeBelegung(ed);
    BildeWireArray(ed);
    EXPECT_TRUE(verlegt == ed.RoutingGrid);
}

TEST_F(VerbindungTest, AnOutputThatDrivesANetAddsInputsToItUpToTwenty)
{
    Setze(0, 0, 'E');
    Setze(0, 14, 'I');
    Setze(2, 14, 'Q');
    for (int r = 0; r < 14; ++r) {
        Setze(2, r, 'A');
        Setze(4, r, 'H');
    }
    Belege();
    Verbinde(0, 0, 2, 0);
    Verbinde(0, 14, 2, 14); // digital net 1 beside it
    Verbinde(0, 0, 2, 1);
    EXPECT_EQ(Netz(true, 1).Ziel[1], (TWirePunkt{2, 1}));
    EXPECT_EQ(Zelle(2, 1).XE, 1);
    EXPECT_EQ(GetNextXNr(ed), 2);
    for (int r = 2; r < 14; ++r) {
        Verbinde(0, 0, 2, r);
    }
    for (int r = 0; r < 6; ++r) {
        Verbinde(0, 0, 4, r);
    }
    EXPECT_EQ(Ziele(Netz(true, 1)), 20);
    EXPECT_EQ(Zelle(4, 5).XE, 1);

    // The 21st input is accepted by the click and dropped at the move, with no redraw.
    ed.Modified = false;
    Klick(0, 0);
    Klick(4, 6);
    EXPECT_EQ(ed.Verbindung.VerbStatus(), verb::ZielAngenommen);
    const TMausSchritt s = Maus(4, 6);
    EXPECT_EQ(ed.Verbindung.VerbStatus(), verb::Leerlauf);
    EXPECT_FALSE(s.NeuZeichnen);
    EXPECT_TRUE(s.Loeschen); // the band goes all the same
    EXPECT_EQ(Zelle(4, 6).XE, 0);
    EXPECT_EQ(Ziele(Netz(true, 1)), 20);
    EXPECT_FALSE(ed.Modified);

    // A freed entry is used by the next connection.
    LoescheXE(ed, 1, 2, 3);
    Verbinde(0, 0, 4, 6);
    EXPECT_EQ(Netz(true, 1).Ziel[3], (TWirePunkt{4, 6}));
    EXPECT_EQ(Zelle(4, 6).XE, 1);
}

TEST_F(VerbindungTest, TheTargetIsAcceptedOnlyAtAFreeInputOfTheSameKind)
{
    Setze(0, 0, 'E'); // analog source
    Setze(0, 6, 'I'); // digital source
    Setze(3, 0, 'R'); // analog inputs in cells 1 and 2, digital reset in cell 3
    Setze(6, 0, 'C'); // analog input in cell 1 only
    Setze(9, 0, 'Q'); // digital input
    Setze(9, 2, 'A'); // analog input, taken below
    Setze(6, 6, 'F');
    Setze(9, 6, 'V');
    Setze(12, 6, 'S');
    Setze(3, 8, 'E');
    Setze(6, 8, 'I');
    Zelle(9, 2).XE = 7;

    struct TFall
    {
        int QuelleZeile; // 0: E, 6: I
        int C, R;
        std::uint8_t Status;
    };
    const TFall faelle[] = {
        {0, 3, 0, verb::ZielAngenommen},
        {0, 3, 1, verb::ZielAngenommen},
        {0, 3, 2, verb::Abbruch}, // E to the reset input of R: digital
        {0, 6, 1, verb::Abbruch}, // a cell of C without input
        {0, 9, 0, verb::Abbruch}, // analog to digital
        {0, 9, 2, verb::Abbruch}, // the input already has a wire
        {6, 9, 0, verb::ZielAngenommen},
        {6, 3, 2, verb::ZielAngenommen},
        {6, 3, 0, verb::Abbruch}, // digital to analog
        // Signal inputs and empty cells leave the band running, whatever the source.
        {0, 6, 6, verb::Gummiband},
        {0, 9, 6, verb::Gummiband},
        {0, 12, 6, verb::Gummiband},
        {0, 3, 8, verb::Gummiband},
        {6, 6, 8, verb::Gummiband},
        {6, 5, 5, verb::Gummiband},
    };
    for (const TFall& f : faelle) {
        Klick(0, f.QuelleZeile);
        Maus(1, 1);
        ASSERT_EQ(ed.Verbindung.VerbStatus(), verb::Gummiband);
        Klick(f.C, f.R);
        EXPECT_EQ(ed.Verbindung.VerbStatus(), f.Status) << f.QuelleZeile << ": " << f.C << "," << f.R;
        // Whatever happened, Esc ends it with nothing entered.
        ed.Verbindung.BrichAb();
    }
    for (int c = 0; c < AnzahlSpalten; ++c) {
        for (int r = 0; r < AnzahlZeilen; ++r) {
            EXPECT_EQ(Zelle(c, r).XE + Zelle(c, r).YE + Zelle(c, r).XA + Zelle(c, r).YA,
                      c == 9 && r == 2 ? 7 : 0);
        }
    }
}

TEST_F(VerbindungTest, ARefusedTargetIsCancelledAtTheNextMove)
{
    Setze(0, 0, 'E');
    Setze(3, 0, 'R');
    Belege();
    Klick(0, 0);
    Klick(3, 2); // the reset input
    EXPECT_EQ(ed.Verbindung.VerbStatus(), verb::Abbruch);
    const TMausSchritt s = Maus(5, 5);
    EXPECT_EQ(ed.Verbindung.VerbStatus(), verb::Leerlauf);
    EXPECT_EQ(s.Loeschen, (TBandLinie{35, 18, Mitte(3), Mitte(2)}));
    EXPECT_FALSE(s.Zeichnen);
    EXPECT_FALSE(s.NeuZeichnen);
    EXPECT_FALSE(Netz(true, 1).InBenutzung());
    EXPECT_EQ(Zelle(3, 2).YE, 0);
    // The next click chooses a source again.
    Klick(0, 0);
    EXPECT_EQ(ed.Verbindung.VerbStatus(), verb::QuelleGewaehlt);
}

TEST_F(VerbindungTest, AnInputWithAWireRefusesASecondUntilItIsFreed)
{
    Setze(0, 0, 'E');
    Setze(0, 2, 'E');
    Setze(3, 0, 'A');
    Belege();
    Verbinde(0, 0, 3, 0);
    Klick(0, 2);
    Klick(3, 0);
    EXPECT_EQ(ed.Verbindung.VerbStatus(), verb::Abbruch);
    Maus(3, 0);
    EXPECT_EQ(Zelle(3, 0).XE, 1);

    LoescheXE(ed, 1, 3, 0); // the pin-wire tool on the input side
    EXPECT_EQ(Zelle(0, 0).XA, 0);
    Verbinde(0, 2, 3, 0);
    // The released net 1 is the lowest free one again.
    EXPECT_EQ(Zelle(3, 0).XE, 1);
    EXPECT_EQ(Zelle(0, 2).XA, 1);
    EXPECT_EQ(Netz(true, 1).Quelle, (TWirePunkt{0, 2}));
}

TEST_F(VerbindungTest, ClicksOnCellsWithoutOutputOrWithoutAFreeNetChooseNoSource)
{
    Setze(0, 0, 'E');
    Setze(0, 2, 'I');
    Setze(3, 0, 'R');
    Setze(6, 0, 'A'); // an output that feeds nothing is still an output
    struct TFall
    {
        int C, R;
        std::uint8_t Status;
    };
    const TFall faelle[] = {
        {5, 5, verb::Leerlauf},       // empty
        {3, 1, verb::Leerlauf},       // second cell of R: no output
        {3, 0, verb::QuelleGewaehlt}, // R's output
        {6, 0, verb::QuelleGewaehlt},
    };
    for (const TFall& f : faelle) {
        test::TZugriff::Verbindung(ed).VerbStatus = verb::Leerlauf;
        Klick(f.C, f.R);
        EXPECT_EQ(ed.Verbindung.VerbStatus(), f.Status) << f.C << "," << f.R;
    }

    // All 100 analog nets in use: an unconnected analog output does nothing, a digital one works.
    for (int w = 1; w <= 100; ++w) {
        Netz(true, w).Quelle = {14, 14};
    }
    test::TZugriff::Verbindung(ed).VerbStatus = verb::Leerlauf;
    Klick(0, 0);
    EXPECT_EQ(ed.Verbindung.VerbStatus(), verb::Leerlauf);
    Klick(0, 2);
    EXPECT_EQ(ed.Verbindung.VerbStatus(), verb::QuelleGewaehlt);
    EXPECT_FALSE(ed.Verbindung.Daten().VerbAnalog);
    EXPECT_EQ(ed.Verbindung.Daten().VerbNetz, 1);
}

TEST_F(VerbindungTest, ADoubleClickOnHConnectsItsOutputToItsOwnInput)
{
    Setze(5, 5, 'H');
    Belege();
    Maus(5, 5);
    ed.Verbindung.Klick();
    ed.Verbindung.Klick();
    EXPECT_EQ(ed.Verbindung.VerbStatus(), verb::ZielAngenommen);
    const TMausSchritt s = Maus(5, 5);
    // No band was drawn between the two clicks, so none is erased.
    EXPECT_FALSE(s.Loeschen);
    EXPECT_TRUE(s.NeuZeichnen);
    EXPECT_EQ(Netz(true, 1).Quelle, (TWirePunkt{5, 5}));
    EXPECT_EQ(Netz(true, 1).Ziel[0], (TWirePunkt{5, 5}));
    EXPECT_EQ(Zelle(5, 5).XA, 1);
    EXPECT_EQ(Zelle(5, 5).XE, 1);
}

TEST_F(VerbindungTest, EscBetweenTheTargetClickAndTheMoveDiscardsTheConnection)
{
    Setze(0, 0, 'E');
    Setze(2, 0, 'A');
    Klick(0, 0);
    Maus(1, 0);
    Klick(2, 0);
    ASSERT_EQ(ed.Verbindung.VerbStatus(), verb::ZielAngenommen);
    EXPECT_EQ(ed.Verbindung.BrichAb(), (TBandLinie{35, 18, Mitte(2), Mitte(0)}));
    EXPECT_EQ(ed.Verbindung.VerbStatus(), verb::Leerlauf);
    const TMausSchritt s = Maus(2, 0);
    EXPECT_FALSE(s.Loeschen || s.Zeichnen || s.NeuZeichnen);
    EXPECT_FALSE(Netz(true, 1).InBenutzung());
    EXPECT_EQ(Zelle(2, 0).XE, 0);
    // Nothing to end: nothing to erase.
    EXPECT_FALSE(ed.Verbindung.BrichAb());
}

TEST_F(VerbindungTest, OnlyABandOnThePictureIsErased)
{
    Setze(5, 5, 'Z'); // analog input, digital output in one cell
    Setze(0, 0, 'E');
    Setze(2, 0, 'A');
    // A double click: source and refused target without a move between them.
    Maus(5, 5);
    ed.Verbindung.Klick();
    ed.Verbindung.Klick();
    ASSERT_EQ(ed.Verbindung.VerbStatus(), verb::Abbruch);
    EXPECT_FALSE(Maus(5, 5).Loeschen);

    // A redraw of the loop takes the band with it.
    Klick(0, 0);
    Maus(1, 1);
    test::TZugriff::Verbindung(ed).BandSichtbar = false;
    const TMausSchritt s = Maus(1, 2);
    EXPECT_FALSE(s.Loeschen);
    EXPECT_EQ(s.Zeichnen, (TBandLinie{35, 18, Mitte(1), Mitte(2)}));

    // The connect tool's button ends a connection without erasing its band; the next band
    // erases it first.
    Klick(2, 0);
    test::TZugriff::Verbindung(ed).VerbStatus = verb::Leerlauf;
    Klick(0, 0);
    EXPECT_EQ(Maus(3, 3).Loeschen, (TBandLinie{35, 18, Mitte(2), Mitte(0)}));
}

TEST_F(VerbindungTest, ATargetWithoutASourceIsNeverEntered)
{
    // A target click in a state that no source click led to (the move tool's drag was
    // switched to the connect tool): the wire number names no net.
    Setze(2, 0, 'Q');
    VerfolgeMaus(ed, Mitte(2), Mitte(0));
    test::TZugriff::Verbindung(ed).VerbStatus = verb::Ziehen;
    ed.Verbindung.Klick();
    ASSERT_EQ(ed.Verbindung.VerbStatus(), verb::ZielAngenommen);
    const TMausSchritt s = Maus(2, 0);
    EXPECT_EQ(ed.Verbindung.VerbStatus(), verb::Leerlauf);
    EXPECT_FALSE(s.NeuZeichnen);
    EXPECT_EQ(Zelle(2, 0).YE, 0);
}

TEST_F(VerbindungTest, StatesWithoutAMeaningDoNothing)
{
    for (std::uint8_t status = 5; status <= 9; ++status) {
        test::TZugriff::Verbindung(ed).VerbStatus = status;
        const TMausSchritt s = Maus(status, 1);
        EXPECT_EQ(ed.Verbindung.VerbStatus(), status);
        EXPECT_FALSE(s.Loeschen || s.Zeichnen || s.NeuZeichnen);
    }
}

} // namespace
