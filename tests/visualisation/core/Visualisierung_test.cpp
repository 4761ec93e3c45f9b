// One redraw's figures and controls over a process image in memory, and the operator's writes.
#include "Visualisierung.h"

#include "Fehler.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qvr;
using namespace qvr::pano;

namespace {

// Fixture for the visualisation without a window. Each test adds its elements with Neu and only
// then calls Pano, which builds the TVisualisierung over `pa` and `liste`. Redraws fill `bild`.
class VisualisierungTest : public ::testing::Test
{
protected:
    // Adds an element as the settings file would give it; buttons and edit fields are numbered.
    TVar& Neu(char objekt, char variable = '#', int nummer = 1)
    {
        // Anzahl is pre-incremented and then used as the index, so the new element goes into the
        // slot after the current count. With Anzahl starting at 0, the first element lands at
        // Var[1].
        TVar& var = liste.Var[static_cast<std::size_t>(++liste.Anzahl)];
        var.Objekt = objekt;
        var.Variable = variable;
        var.Nummer = nummer;
        // '*' is the condition the tests use for an element that shows on every redraw. Tests that
        // want a condition overwrite Event, EventVar, Varnum and Wert afterwards.
        var.Event = '*';
        if (objekt == 'S') {
            // Buttons and edit fields each get their own running number in Bedienelement. The
            // counts are kept in liste.Knoepfe and liste.Eingaben, so the first 'I' is edit field
            // 1 even when buttons came before it.
            var.Bedienelement = ++liste.Knoepfe;
        } else if (objekt == 'I') {
            var.Bedienelement = ++liste.Eingaben;
        }
        return var;
    }
    TVisualisierung& Pano(char dezimal = '.')
    {
        // Each call replaces the previous object. `dezimal` is the separator that EditEnter
        // accepts: with ',' the text "12,5" is taken and "12.5" is refused.
        pano = std::make_unique<TVisualisierung>(pa, liste, dezimal);
        return *pano;
    }

    // `pa` is bound to the block `abbild` owns. This works only because `abbild` is declared, and
    // so initialised, before `pa`.
    std::unique_ptr<TProzessabbild> abbild = std::make_unique<TProzessabbild>();
    TProzessabbild& pa = *abbild;
    TElementListe liste;
    std::unique_ptr<TVisualisierung> pano;
    TBildAufbau bild;
};

TEST_F(VisualisierungTest, RedrawPaintsVisibleElementsInOrderWithTheirValues)
{
    // A bar on E5. The test expects its right edge to equal the value of E5 here: 40, and later
    // 50.
    Neu('b', 'E', 5).Param = {0, 0, 100, 10};
    TVar& versteckt = Neu('E');
    // Shown only while A2 < 20. With A2 at 20 it stays hidden; with A2 at 19.5 it is drawn.
    versteckt.Event = '<';
    versteckt.EventVar = 'A';
    versteckt.Varnum = 2;
    versteckt.Wert = 20.0;
    // A number on A2 with one decimal: 20.0 is shown as "20.0", 19.5 as "19.5".
    Neu('V', 'A', 2).Param = {0, 12, 6, 1};
    Neu('Z'); // never drawn
    // Colour 0 means "none", so this text adds no figure.
    Neu('T').Farbe = 0;
    pa.E[5] = 40.0;
    pa.A[2] = 20.0;

    // A2 = 20 fails '<', 'Z' is never drawn and the text has no colour. That leaves two figures:
    // the bar, then the number.
    Pano().Aufbau(bild);
    ASSERT_EQ(bild.Figuren.size(), 2u);
    EXPECT_EQ(bild.Figuren[0].Rahmen.Rechts, 40);
    EXPECT_EQ(bild.Figuren[1].Text, "20.0");

    pa.A[2] = 19.5; // now the ellipse shows, between the bar and the number
    pa.E[5] = 50.0;
    // `bild` is reused, and the count of 3 (not 2 + 3) shows that each redraw refills the figure
    // list rather than appending to it.
    pano->Aufbau(bild);
    ASSERT_EQ(bild.Figuren.size(), 3u);
    EXPECT_EQ(bild.Figuren[0].Rahmen.Rechts, 50);
    EXPECT_EQ(bild.Figuren[1].Art, TFigurArt::Ellipse);
    EXPECT_EQ(bild.Figuren[2].Text, "19.5");
}

TEST_F(VisualisierungTest, ControlsShowWhileTheirConditionHolds)
{
    TVar& knopf = Neu('S', 'M', 1);
    // With '=' on I3, the button is hidden while I3 is 0 and shown at 1. The edit field with '#'
    // on the same signal does the opposite.
    knopf.Event = '=';
    knopf.EventVar = 'I';
    knopf.Varnum = 3;
    TVar& feld = Neu('I', 'F', 1);
    feld.Event = '#';
    feld.EventVar = 'I';
    feld.Varnum = 3;
    Pano().Aufbau(bild);
    EXPECT_FALSE(bild.KnopfSichtbar[1]);
    EXPECT_TRUE(bild.EingabeSichtbar[1]);
    pa.I[3] = 1;
    pano->Aufbau(bild);
    EXPECT_TRUE(bild.KnopfSichtbar[1]);
    EXPECT_FALSE(bild.EingabeSichtbar[1]);
    // Controls only set their visibility flags; they add no figures.
    EXPECT_TRUE(bild.Figuren.empty());
}

TEST_F(VisualisierungTest, AButtonTogglesItsMarker)
{
    Neu('S', 'M', 5);
    // Each click flips M5 and the button's pressed state together: the first click gives 1 and
    // pressed, the second 0 and released.
    Pano().ButtonClick(1);
    EXPECT_EQ(pa.M[5], 1);
    EXPECT_TRUE(pano->Knoepfe().Gedrueckt(1));
    pano->ButtonClick(1);
    EXPECT_EQ(pa.M[5], 0);
    EXPECT_FALSE(pano->Knoepfe().Gedrueckt(1));
}

TEST_F(VisualisierungTest, PressingASecondButtonLeavesTheFirstSignalAndTheRedrawShowsTheLaterOne)
{
    Neu('S', 'M', 1);
    Neu('S', 'M', 2);
    Pano().ButtonClick(1);
    // The second click sets M2 but leaves M1 at 1. Only the button clicked last shows pressed.
    pano->ButtonClick(2);
    EXPECT_EQ(pa.M[1], 1);
    EXPECT_EQ(pa.M[2], 1);
    EXPECT_FALSE(pano->Knoepfe().Gedrueckt(1));
    EXPECT_TRUE(pano->Knoepfe().Gedrueckt(2));

    // The redraw takes each button from its signal, in element order.
    pa.M[2] = 0;
    pano->Aufbau(bild);
    EXPECT_TRUE(pano->Knoepfe().Gedrueckt(1));
    EXPECT_FALSE(pano->Knoepfe().Gedrueckt(2));
    // With both signals at 1, the later button wins on the redraw.
    pa.M[2] = 1;
    pano->Aufbau(bild);
    EXPECT_FALSE(pano->Knoepfe().Gedrueckt(1));
    EXPECT_TRUE(pano->Knoepfe().Gedrueckt(2));
}

TEST_F(VisualisierungTest, AButtonWithoutADigitalSignalTogglesButWritesNothingAndKeepsItsState)
{
    Neu('S', 'F', 1);
    // F is not a digital signal, and Q 300 is written nowhere. The test checks Q[0] so a number
    // beyond the signals cannot end up at index 0.
    Neu('S', 'Q', 300);
    Pano().ButtonClick(1);
    EXPECT_EQ(pa.F[1], 0.0);
    EXPECT_TRUE(pano->Knoepfe().Gedrueckt(1));
    pano->Aufbau(bild);
    EXPECT_TRUE(pano->Knoepfe().Gedrueckt(1)) << "the redraw leaves it as it is";
    pano->ButtonClick(2);
    EXPECT_TRUE(pano->Knoepfe().Gedrueckt(2));
    EXPECT_EQ(pa.Q[0], 0);
}

TEST_F(VisualisierungTest, EditFieldsWriteOnEnter)
{
    Neu('I', 'Q', 7);
    Neu('I', 'V', 9216);
    Neu('I', 'E', 300);
    Neu('I', 'f', 1);
    TVisualisierung& p = Pano(',');
    // For a digital signal, "3" writes 1 and "-1" writes 0.
    p.EditEnter(1, "3");
    EXPECT_EQ(pa.Q[7], 1);
    p.EditEnter(1, "-1");
    EXPECT_EQ(pa.Q[7], 0);
    p.EditEnter(2, "12,5");
    EXPECT_EQ(pa.V[9216], 12.5);
    // E 300 writes nothing, and E[0] stays 0.
    p.EditEnter(3, "1");
    EXPECT_EQ(pa.E[0], 0.0);
    // The lowercase variable letter 'f' reaches F1. Spaces around the number are accepted.
    p.EditEnter(4, " 55,5 ");
    EXPECT_EQ(pa.F[1], 55.5);

    // Each rejected text throws EConvertError quoting the text. "12.5" fails because this object
    // was built with ','.
    for (const char* falsch : {"warm", "", "12.5", "1,2,3"}) {
        try {
            p.EditEnter(4, falsch);
            ADD_FAILURE() << falsch << " was taken";
        } catch (const EConvertError& fehler) {
            EXPECT_EQ(std::string(fehler.what()),
                      std::string("'") + falsch + "' ist kein gültiger Gleitkommawert");
        }
        EXPECT_EQ(pa.F[1], 55.5) << "nothing is written";
    }
}

TEST_F(VisualisierungTest, WritesComeOnlyFromTheirOwnKind)
{
    Neu('I', 'M', 1);
    Neu('S', 'M', 2);
    // Element 1 is an edit field on M1 and element 2 a button on M2. The test expects a click
    // numbered 1 to leave M1 at 0, an Enter numbered 2 to leave M2 at 0, and the numbers 7 and 0
    // to press nothing.
    Pano().ButtonClick(1);
    EXPECT_EQ(pa.M[1], 0);
    pano->EditEnter(2, "1");
    EXPECT_EQ(pa.M[2], 0);
    pano->ButtonClick(7);
    pano->EditEnter(0, "1");
    EXPECT_FALSE(pano->Knoepfe().Gedrueckt(1));
}

TEST_F(VisualisierungTest, TheConfirmedTimeProgramAsksTheRuntimeToWriteItsTable)
{
    // Confirming the time program leaves cmdWriteRegelfile in the command word of the image.
    Pano().ZeitprogrammBestaetigt();
    EXPECT_EQ(pa.Kommando, cmdWriteRegelfile);
}

} // namespace
