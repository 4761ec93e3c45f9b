/*
 * Drives the editor's area selection on loop 2 through clicks and answers. The first click marks a
 * corner, the second chooses the area from both corners in either order and asks a question, and
 * the answer deletes the cells inside or keeps everything. Every path shown ends with no
 * selection. The fixture's D lies inside each area used, and the R's head lies in row 1, above the
 * rows chosen in the first test.
 */
#include "Bereichswahl.h"

#include "Editor.h"
#include "EditorKreis.h"

#include <gtest/gtest.h>

using namespace qvr;

namespace {

constexpr int Kreis = 2;

// Loop 2 current, with a D at (3, 4) and an R whose head lies at (6, 1).
class BereichswahlTest : public test::TEditorKreisTest
{
protected:
    BereichswahlTest() : TEditorKreisTest(Kreis)
    {
        Setze(3, 4, 'D');
        Setze(6, 1, 'R');
        // Clears the flag that placing the cells set, so the tests can see whether a deletion sets
        // it again.
        ed.Modified = false;
    }

    bool Leer(int c, int r) const { return ed.QVR.Zellen(Kreis, c, r).IstLeer(); }
};

TEST_F(BereichswahlTest, TwoCornersInAnyOrderChooseTheAreaAndAYesDeletesIt)
{
    TBereichsAutomat& wahl = ed.Bereichswahl;
    EXPECT_EQ(wahl.Klick(7, 6), TBereichsKlick::Zeichnen);
    EXPECT_EQ(wahl.BereichStatus(), bereich::ErsteEcke);
    EXPECT_EQ(wahl.Bereich().BereichSpalte1, 7);
    EXPECT_EQ(wahl.Bereich().BereichZeile1, 6);

    EXPECT_EQ(wahl.Klick(2, 2), TBereichsKlick::Fragen);
    EXPECT_EQ(wahl.BereichStatus(), bereich::Gewaehlt);
    // The corners (7, 6) and (2, 2) are sorted, so corner 1 holds the smaller column and row and
    // corner 2 the larger.
    EXPECT_EQ(wahl.Bereich().BereichSpalte1, 2);
    EXPECT_EQ(wahl.Bereich().BereichZeile1, 2);
    EXPECT_EQ(wahl.Bereich().BereichSpalte2, 7);
    EXPECT_EQ(wahl.Bereich().BereichZeile2, 6);
    EXPECT_TRUE(ed.QVR.Zellen(Kreis, 3, 4).Typ == 'D'); // nothing goes before the answer

    EXPECT_TRUE(wahl.Beantworte(ed, true));
    EXPECT_EQ(wahl.BereichStatus(), bereich::Keiner);
    EXPECT_TRUE(Leer(3, 4));
    EXPECT_FALSE(Leer(6, 1)); // its head lies above the area
    EXPECT_TRUE(ed.Modified);
}

TEST_F(BereichswahlTest, ANoKeepsEverythingAndEndsTheSelection)
{
    TBereichsAutomat& wahl = ed.Bereichswahl;
    wahl.Klick(0, 0);
    wahl.Klick(14, 14);
    EXPECT_FALSE(wahl.Beantworte(ed, false));
    EXPECT_EQ(wahl.BereichStatus(), bereich::Keiner);
    EXPECT_FALSE(Leer(3, 4));
    EXPECT_FALSE(Leer(6, 1));
    EXPECT_FALSE(ed.Modified);
}

TEST_F(BereichswahlTest, ASelectionLeftOverIsDroppedByTheNextClickAndByATool)
{
    TBereichsAutomat& wahl = ed.Bereichswahl;
    wahl.Klick(0, 0);
    wahl.Klick(14, 14); // the question never answered
    // A click while the question is still open only drops the selection and reports Nichts; the
    // next click on the same cell starts a new one.
    EXPECT_EQ(wahl.Klick(3, 4), TBereichsKlick::Nichts);
    EXPECT_EQ(wahl.BereichStatus(), bereich::Keiner);
    EXPECT_EQ(wahl.Klick(3, 4), TBereichsKlick::Zeichnen);
    wahl.Abbrechen();
    EXPECT_EQ(wahl.BereichStatus(), bereich::Keiner);
    EXPECT_FALSE(Leer(3, 4));
}

} // namespace
