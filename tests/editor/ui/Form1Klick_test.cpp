/*
 * Tests of the main window's grid clicks. Each test sets the mouse cell with Maus, then applies a
 * tool letter with Klick. The letters cover placing modules, editing with '+', deleting a module
 * with '#', deleting an area with '9', deleting pin wires with '1', labelling with '7' and
 * connecting with '0'. Dialog answers and dialog actions are queued before the click, because the
 * dialog runs modally inside it. The dialog recorder's Protokoll and Fragen then show what was
 * opened or asked. Form1LoeschenTest starts every test from the same small wired loop, so
 * deletions can be checked against existing nets.
 */
#include "Bildflaeche.h"
#include "Gitterbild.h"
#include "Hauptfenster.h"
#include "Module.h"
#include "Zugriff.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <vector>

using namespace qvr;

namespace {

using Form1KlickTest = test::THauptfensterTest;

// Builds the single protocol entry expected when the dialog of a module letter opens, for example
// 'A' gives "Modal: Modul A".
std::vector<QString> Modal(char buchstabe)
{
    return {QString("Modal: Modul ") + buchstabe};
}

// The new module's number is expected to be 1 and its text "Pumpe" from ATexte entry 1, despite
// the 9 left in the first parameter byte, so placement overwrites the whole parameter block with
// defaults.
TEST_F(Form1KlickTest, ALetterToolPlacesTheModuleWithItsDefaultsAndOpensItsDialog)
{
    Ed().ATexte.Setze(1, "Pumpe");
    Zelle(14, 6).Param[0] = 9; // a left-over of an earlier module
    Maus(14, 6);
    Klick('A');
    EXPECT_EQ(dialoge.Protokoll, Modal('A'));
    const TCell& a = Zelle(14, 6);
    EXPECT_EQ(a.Typ, 'A');
    EXPECT_EQ(a.Teil, 1);
    EXPECT_EQ(a.Beschreibung.Text(), "Pumpe");
    EXPECT_EQ(LiesModul<TAModul>(a.Param).Nummer, 1);
    EXPECT_TRUE(Ed().Modified);
    // Routed with the module as an obstacle, and drawn.
    EXPECT_EQ(Ed().RoutingGrid[70][30].Zustand, TZustand::Modul);
    // The routing grid is read at five times the cell coordinates: cell 14,6 is checked at 70,30,
    // and the Form1LoeschenTest cell 4,2 at 20,10.
    EXPECT_GT(test::BemaltePixel(form->Image1->Canvas, 14, 6), 50);
}

// Every case reports a change but leaves its cell empty and opens no dialog. The 'D' case at 5,8
// fails only because the 'A' placed at 6,8 is next to it.
TEST_F(Form1KlickTest, AModuleThatDoesNotFitOnlyMarksTheProjectChanged)
{
    struct TFall
    {
        char Werkzeug;
        int Spalte, Zeile;
    };
    // E in column 14; R with its head in row 13; a D beside a module; no module tool at all.
    Setze(6, 8, 'A');
    for (const TFall& f : {TFall{'E', 14, 3}, TFall{'R', 3, 13}, TFall{'D', 5, 8}, TFall{'2', 2, 2},
                           TFall{'3', 2, 2}, TFall{'5', 2, 2}, TFall{0, 2, 2}}) {
        Ed().Modified = false;
        Maus(f.Spalte, f.Zeile);
        Klick(f.Werkzeug);
        EXPECT_TRUE(Ed().Modified) << f.Werkzeug;
        EXPECT_TRUE(Zelle(f.Spalte, f.Zeile).IstLeer()) << f.Werkzeug;
    }
    EXPECT_TRUE(dialoge.Protokoll.empty());
    EXPECT_TRUE(Ed().QVR.Zellen(1, 3, 14).IstLeer());

    // On an occupied cell nothing happens at all.
    Ed().Modified = false;
    Maus(6, 8);
    // The 'Q' click lands on the existing 'A', so neither the flag nor the cell type may change.
    Klick('Q');
    EXPECT_FALSE(Ed().Modified);
    EXPECT_EQ(Zelle(6, 8).Typ, 'A');
}

// No Maus call has happened yet, so there is no current cell for either a placing tool or the edit
// tool.
TEST_F(Form1KlickTest, NothingHappensBeforeTheMouseEnteredTheGrid)
{
    Klick('A');
    Klick('+');
    EXPECT_FALSE(Ed().Modified);
    EXPECT_TRUE(dialoge.Protokoll.empty());
}

// Constant 1 already holds 3.5, and another F at 2,10 already carries number 7, so the dialog's
// renumbering must reach that other cell too.
TEST_F(Form1KlickTest, ANewConstantSharesTheValueItsDialogSets)
{
    Ed().Festwerte[1] = 3.5;
    TCell& anderes = Setze(2, 10, 'F');
    TFModul sieben{};
    sieben.Nummer = 7;
    SchreibeModul(anderes.Param, sieben);

    // The action runs while the F dialog is open. It checks the defaults the new cell got, then
    // mimics the dialog changing the number to 7 and the value to 12.5.
    dialoge.ModalAktionen.push_back([this](QDialog&) {
        // What the dialog sees, and what it chooses: F 7 with the value 12.5.
        auto f = LiesModul<TFModul>(Zelle(4, 4).Param);
        EXPECT_EQ(f.Nummer, 1);
        EXPECT_EQ(f.Wert, 3.5);
        f.Nummer = 7;
        f.Wert = 12.5;
        SchreibeModul(Zelle(4, 4).Param, f);
        Ed().Festwerte[7] = 12.5;
    });
    Maus(4, 4);
    Klick('F');
    EXPECT_EQ(dialoge.Protokoll, Modal('F'));
    // The other F 7 now carries 12.5, so every F of a number is updated to the value set in the
    // dialog.
    EXPECT_EQ(LiesModul<TFModul>(anderes.Param).Wert, 12.5);
    // The description stays the default one for number 1, even though the dialog renumbered the
    // cell to 7.
    EXPECT_EQ(Zelle(4, 4).Beschreibung.Text(), "Festwert 1");
}

TEST_F(Form1KlickTest, EditOpensTheDialogOfThePlacedModuleWithoutDefaults)
{
    TCell& b = Setze(3, 3, 'B');
    b.Beschreibung.Setze("Mischer");
    b.Param[0] = 4; // Funktion
    // The dialog is the B's own, even though the mouse is on its second cell. Param[0] keeps its 4
    // afterwards, so editing does not reload defaults.
    Maus(3, 4);     // its second cell: the dialog works on the cell under the mouse
    Klick('+');
    EXPECT_EQ(dialoge.Protokoll, Modal('B'));
    EXPECT_EQ(b.Param[0], 4);
    EXPECT_TRUE(Ed().Modified);

    // An empty cell: no dialog, but the project counts as changed.
    dialoge.Protokoll.clear();
    Ed().Modified = false;
    Maus(8, 8);
    Klick('+');
    EXPECT_TRUE(dialoge.Protokoll.empty());
    EXPECT_TRUE(Ed().Modified);
}

// With DebugModus set, '+' on the R head, on the V and on the empty cell at column 9 opens no
// dialog. Placing still works but applies no defaults.
TEST_F(Form1KlickTest, WhileAttachedEditingTouchesNeitherParametersNorTheChangeFlag)
{
    Ed().DebugModus = true;
    TCell& r = Setze(3, 3, 'R');
    Setze(6, 3, 'V');
    for (const int spalte : {3, 6, 9}) {
        Maus(spalte, 3);
        Klick('+');
    }
    // A module placed now gets no defaults.
    Maus(9, 9);
    Klick('R');
    EXPECT_EQ(Zelle(9, 9).Typ, 'R');
    EXPECT_EQ(LiesModul<TRModul>(Zelle(9, 9).Param).PBand, 0.0);
    EXPECT_TRUE(Zelle(9, 9).Beschreibung.Leer());
    EXPECT_TRUE(dialoge.Protokoll.empty());
    EXPECT_TRUE(r.Beschreibung.Leer());
    // Only the placement itself marked the project changed.
    Ed().Modified = false;
    Maus(3, 3);
    Klick('+');
    // Editing the R placed earlier leaves the flag false after it was reset, so while attached
    // only placing sets it.
    EXPECT_FALSE(Ed().Modified);
}

// E -> R setpoint, E -> R actual value, I -> R reset, R -> A.
class Form1LoeschenTest : public test::THauptfensterTest
{
protected:
    // Places two E cells, an I, an R and an A, then draws the four wires listed above the class.
    // Every test in this fixture therefore starts with R's inputs and its output in use.
    void SetUp() override
    {
        THauptfensterTest::SetUp();
        Setze(1, 2, 'E');
        Setze(1, 4, 'E');
        Setze(1, 6, 'I');
        Setze(4, 2, 'R');
        Setze(8, 2, 'A');
        test::Verbinde(Ed().QVR, 1, true, 1, 1, 2, 4, 2);
        test::Verbinde(Ed().QVR, 1, true, 2, 1, 4, 4, 3);
        test::Verbinde(Ed().QVR, 1, false, 1, 1, 6, 4, 4);
        test::Verbinde(Ed().QVR, 1, true, 3, 4, 2, 8, 2);
    }
};

TEST_F(Form1LoeschenTest, DeletingAModuleAsksFirst)
{
    // The first answer, No, must leave the R in place and the project unchanged. The second
    // answer, Yes, clears all three R cells, frees its net and the A's input, and frees the
    // routing grid under the R.
    Maus(4, 4); // the third cell of the R
    Antworte({false});
    Klick('#');
    EXPECT_EQ(dialoge.Fragen(), QStringList{"Modul löschen?"});
    EXPECT_EQ(Zelle(4, 2).Typ, 'R');
    EXPECT_FALSE(Ed().Modified);

    Antworte({true});
    Klick('#');
    for (int r = 2; r <= 4; ++r) {
        EXPECT_TRUE(Zelle(4, r).IstLeer()) << r;
    }
    EXPECT_FALSE(Netz(false, 1).InBenutzung());
    EXPECT_EQ(Zelle(8, 2).XE, 0);
    EXPECT_TRUE(Ed().Modified);
    EXPECT_EQ(Ed().RoutingGrid[20][10].Zustand, TZustand::Frei);

    // An empty cell asks nothing.
    Klick('#');
    // Two questions in total means the third '#', on the now empty cell, asked nothing.
    EXPECT_EQ(dialoge.Fragen().size(), 2);
}

TEST_F(Form1LoeschenTest, AnAreaIsChosenByTwoClicksAndDeletedAfterAQuestion)
{
    // The first corner alone sets BereichStatus to 1, with no question. The pixel at 35 times the
    // cell coordinates is the corner of the 8,4 cell.
    Maus(8, 4);
    Klick('9');
    EXPECT_EQ(Ed().Bereichswahl.BereichStatus(), 1);
    EXPECT_TRUE(dialoge.Protokoll.empty());
    // The first corner is framed in blue hatching.
    EXPECT_EQ(form->Image1->Canvas.pixelColor(35 * 8, 35 * 4), QColor(Qt::black));

    Maus(3, 2);
    Antworte({false});
    Klick('9');
    EXPECT_EQ(dialoge.Fragen(), QStringList{"Bereich löschen?"});
    EXPECT_EQ(Ed().Bereichswahl.BereichStatus(), 0);
    // The corners were chosen as 8,4 and then 3,2, yet Spalte1 is 3 and Zeile2 is 4, so the area
    // is stored normalised: smallest column first, largest row last.
    EXPECT_EQ(Ed().Bereichswahl.Bereich().BereichSpalte1, 3);
    EXPECT_EQ(Ed().Bereichswahl.Bereich().BereichZeile2, 4);
    EXPECT_EQ(Zelle(4, 2).Typ, 'R');
    EXPECT_FALSE(Ed().Modified);

    // The mouse is still on 3,2, so this click starts a new area there, and 8,4 ends it. The E at
    // 1,2 lies outside the area and survives, but its output count XA drops to 0 because its wire
    // led into the deleted R.
    Klick('9');
    Maus(8, 4);
    Antworte({true});
    Klick('9');
    EXPECT_TRUE(Zelle(4, 2).IstLeer());
    EXPECT_TRUE(Zelle(8, 2).IstLeer());
    EXPECT_EQ(Zelle(1, 2).Typ, 'E');
    EXPECT_EQ(Zelle(1, 2).XA, 0);
    EXPECT_TRUE(Ed().Modified);
    EXPECT_EQ(Ed().Bereichswahl.BereichStatus(), 0);
}

TEST_F(Form1LoeschenTest, ADoubleClickWithTheAreaToolDeletesTheModuleOfThatCell)
{
    // Showing the window creates its native window, which windowHandle needs for QTest. The click
    // point is the middle of the A cell (35 pixels per cell, plus 17), mapped from Image1 into
    // window coordinates.
    form->show();
    Maus(8, 2);
    Ed().Werkzeug = '9';
    Antworte({true});
    const QPoint mitte = form->Image1->mapTo(form.get(), QPoint(35 * 8 + 17, 35 * 2 + 17));
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, mitte);
    EXPECT_EQ(dialoge.Fragen(), QStringList{"Bereich löschen?"});
    EXPECT_TRUE(Zelle(8, 2).IstLeer());
    EXPECT_EQ(Ed().Bereichswahl.BereichStatus(), 0);
    EXPECT_EQ(Zelle(4, 2).Typ, 'R');
}

// The started area survives a click on ToolButton 39 but not on ToolButton 33.
TEST_F(Form1LoeschenTest, ChoosingAnotherToolDropsAStartedArea)
{
    Maus(1, 1);
    Klick('9');
    ASSERT_EQ(Ed().Bereichswahl.BereichStatus(), 1);
    form->ToolButton[39]->click(); // the constants keep it
    EXPECT_EQ(Ed().Bereichswahl.BereichStatus(), 1);
    form->ToolButton[33]->click();
    EXPECT_EQ(Ed().Bereichswahl.BereichStatus(), 0);
    // Left over from an unfinished confirmation: the next click starts afresh.
    test::TZugriff::BereichStatus(Ed()) = 2;
    Klick('9');
    EXPECT_EQ(Ed().Bereichswahl.BereichStatus(), 0);
    EXPECT_TRUE(dialoge.Fragen().isEmpty());
}

// The third argument of Maus is the pixel offset within the cell. An offset of 16 counts as the
// input side and 17 as the output side.
TEST_F(Form1LoeschenTest, ThePinWireToolWorksOnTheSideOfTheCellUnderTheMouse)
{
    // 16 pixels into the R's second cell: its input.
    Maus(4, 3, 16);
    Antworte({false});
    Klick('1');
    EXPECT_EQ(dialoge.Fragen(), QStringList{"Verbindungen dieses Eingangs löschen?"});
    EXPECT_TRUE(Ed().Modified); // also after No
    // After No, the project is still marked changed, but the second R cell's XE keeps its 2.
    EXPECT_EQ(Zelle(4, 3).XE, 2);

    Antworte({true});
    Klick('1');
    // After Yes, only this input's wire goes: its net is no longer in use, while the head cell's
    // own input count XE stays 1.
    EXPECT_EQ(Zelle(4, 3).XE, 0);
    EXPECT_FALSE(Netz(true, 2).InBenutzung());
    EXPECT_EQ(Zelle(4, 2).XE, 1);

    // 17 pixels into the head cell: the output, with every input its net feeds.
    Maus(4, 2, 17);
    Antworte({true});
    Klick('1');
    EXPECT_EQ(dialoge.Fragen().back(), "Verbindungen dieses Ausgangs löschen?");
    // Deleting the head's output also clears the A's input it fed, and frees the routing grid
    // along that wire.
    EXPECT_EQ(Zelle(8, 2).XE, 0);
    EXPECT_EQ(Zelle(4, 2).XE, 1); // its input stays
    EXPECT_EQ(Ed().RoutingGrid[30][12].Zustand, TZustand::Frei);
}

// AktRKreis is 3 and the cell is column 4, row 12, and the stored entry ends in "30412". The '='
// of the typed text is stored as '~'.
TEST_F(Form1KlickTest, TheTextToolLabelsTheCellUnderTheMouse)
{
    Ed().AktRKreis = 3;
    Maus(4, 12);
    dialoge.ModalAktionen.push_back([this](QDialog&) {
        form10->edText->setText("a=b");
        form10->btOk->click();
    });
    Klick('7');
    EXPECT_EQ(dialoge.Protokoll, std::vector<QString>{"Modal: Text"});
    EXPECT_EQ(Ed().Texte, std::vector<std::string>{"a~b||=30412"});
}

TEST_F(Form1KlickTest, TheConnectToolMarksTheProjectChanged)
{
    Maus(2, 2);
    Klick('0');
    EXPECT_TRUE(Ed().Modified);
}

// A green marker pixel shows whether MouseUp redrew the canvas. With 'A' it stays green, with '+'
// it is painted over.
TEST_F(Form1KlickTest, ReleasingTheMouseRedrawsOnlyWithTheEditTool)
{
    QImage& bild = form->Image1->Canvas;
    Maus(5, 5);
    for (const auto& [werkzeug, neu] : {std::pair{'A', false}, {'+', true}}) {
        bild.setPixelColor(100, 100, Qt::green);
        Ed().Werkzeug = werkzeug;
        form->Image1MouseUp();
        EXPECT_EQ(bild.pixelColor(100, 100) != QColor(Qt::green), neu) << werkzeug;
    }
    // With AktSpalte at -1, MouseUp does not redraw, even though '+' is still the tool from the
    // last loop pass.
    Ed().AktSpalte = -1;
    bild.setPixelColor(100, 100, Qt::green);
    form->Image1MouseUp();
    EXPECT_EQ(bild.pixelColor(100, 100), QColor(Qt::green));
}

} // namespace
