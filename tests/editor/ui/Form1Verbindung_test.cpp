#include "Form1.h"

#include "Bildflaeche.h"
#include "Hauptfenster.h"
#include "Module.h"
#include "Verbindung.h"
#include "WireNetze.h"

#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace qvr;

namespace {

// The middle of cell (c, r) on the grid picture.
QPoint Mitte(int c, int r)
{
    return {35 * c + 17, 35 * r + 17};
}

// The main window with an E module (analog input 5) at column 1, row 2 and an A module at
// column 5, row 4, the connect tool chosen; the mouse is driven by real mouse events.
class Form1VerbindungTest : public test::THauptfensterTest
{
protected:
    void SetUp() override
    {
        THauptfensterTest::SetUp();
        TEModul e{};
        e.Nummer = 5;
        e.Skalierung = 1.0;
        SchreibeModul(Setze(1, 2, 'E').Param, e);
        Zelle(1, 2).Beschreibung.Setze("Vorlauf");
        Setze(5, 4, 'A');
        BildeBelegung(Ed());
        BildeWireArray(Ed());
        form->ZeichneAlles();
        form->ToolButton[24]->click();
        dialoge.Protokoll.clear();
        Ed().Modified = false;
    }

    void Bewege(QPoint p, Qt::MouseButtons knoepfe = Qt::NoButton)
    {
        // A synthetic move carries the buttons it is given, as the platform's would.
        QMouseEvent event(QEvent::MouseMove, QPointF(p), form->Image1->mapToGlobal(QPointF(p)), Qt::NoButton,
                          knoepfe, Qt::NoModifier);
        QApplication::sendEvent(form->Image1, &event);
    }
    void Klicke(QPoint p)
    {
        Bewege(p);
        QTest::mouseClick(form->Image1, Qt::LeftButton, Qt::NoModifier, p);
    }

    const QImage& Bild() const { return form->Image1->Canvas; }
};

TEST_F(Form1VerbindungTest, AWireFromAnEOutputToAnAInputDrawnWithTheMouse)
{
    Klicke(Mitte(1, 2));
    EXPECT_EQ(Ed().AktSpalte, 1);
    EXPECT_EQ(Ed().AktZeile, 2);
    EXPECT_EQ(Ed().Verbindung.VerbStatus(), verb::QuelleGewaehlt);

    // The rubber band runs from the right edge of E, 18 pixels below its top, to the mouse.
    const QImage ohneBand = Bild().copy();
    Bewege({200, 88});
    EXPECT_EQ(Ed().Verbindung.VerbStatus(), verb::Gummiband);
    EXPECT_NE(Bild().pixelColor(150, 88), ohneBand.pixelColor(150, 88));
    Bewege({210, 150});
    // Moved on: the old band is gone, the new one drawn.
    EXPECT_EQ(Bild().pixelColor(150, 88), ohneBand.pixelColor(150, 88));
    EXPECT_NE(Bild().pixelColor(70, 88), ohneBand.pixelColor(70, 88));

    Klicke(Mitte(5, 4));
    EXPECT_EQ(Ed().Verbindung.VerbStatus(), verb::ZielAngenommen);
    EXPECT_EQ(Zelle(5, 4).XE, 0);
    Bewege(Mitte(6, 4));
    EXPECT_EQ(Ed().Verbindung.VerbStatus(), verb::Leerlauf);

    // Both sides of the connection, and the wire routed on the grid and drawn.
    EXPECT_EQ(Netz(true, 1).Quelle, (TWirePunkt{1, 2}));
    EXPECT_EQ(Netz(true, 1).Ziel[0], (TWirePunkt{5, 4}));
    EXPECT_EQ(Zelle(1, 2).XA, 1);
    EXPECT_EQ(Zelle(5, 4).XE, 1);
    EXPECT_TRUE(Ed().Modified);
    EXPECT_EQ(Ed().RoutingGrid[10][12].Links, 1);  // leaves the output cell
    EXPECT_EQ(Ed().RoutingGrid[24][22].Rechts, 1); // enters the input cell
    int drahtKacheln = 0;
    for (int x = 10; x < 25; ++x) {
        for (int y = 10; y < 25; ++y) {
            if (Ed().RoutingGrid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)].Zustand ==
                TZustand::Wire) {
                ++drahtKacheln;
                EXPECT_NE(Bild().copy(7 * x, 7 * y, 7, 7), ohneBand.copy(7 * x, 7 * y, 7, 7))
                    << x << "," << y;
            }
        }
    }
    EXPECT_GE(drahtKacheln, 10);
    EXPECT_TRUE(dialoge.Protokoll.empty());
}

TEST_F(Form1VerbindungTest, EscBeforeTheMoveLeavesNoConnectionAndNoBand)
{
    const QImage vorher = Bild().copy();
    Klicke(Mitte(1, 2));
    Bewege({200, 88});
    Klicke(Mitte(5, 4));
    ASSERT_EQ(Ed().Verbindung.VerbStatus(), verb::ZielAngenommen);
    form->VerbindungAbbrechen();
    EXPECT_EQ(Ed().Verbindung.VerbStatus(), verb::Leerlauf);
    EXPECT_EQ(Bild(), vorher);
    Bewege(Mitte(6, 4));
    EXPECT_FALSE(Netz(true, 1).InBenutzung());
    EXPECT_EQ(Bild(), vorher);
}

TEST_F(Form1VerbindungTest, TheMoveToolDragsAModuleWithItsWire)
{
    Klicke(Mitte(1, 2));
    Klicke(Mitte(5, 4));
    Bewege(Mitte(5, 4));
    ASSERT_EQ(Zelle(5, 4).XE, 1);

    form->ToolButton[26]->click();
    QTest::mousePress(form->Image1, Qt::LeftButton, Qt::NoModifier, Mitte(5, 4));
    Bewege(Mitte(5, 4) + QPoint(1, 0), Qt::LeftButton);
    EXPECT_EQ(Ed().Verbindung.VerbStatus(), verb::Ziehen);
    Bewege(Mitte(8, 9), Qt::LeftButton);
    // Outside the grid while the button is held: the module stays.
    Bewege({600, 100}, Qt::LeftButton);
    QTest::mouseRelease(form->Image1, Qt::LeftButton, Qt::NoModifier, Mitte(8, 9));
    Bewege(Mitte(8, 9));
    EXPECT_EQ(Ed().Verbindung.VerbStatus(), verb::Leerlauf);

    EXPECT_TRUE(Zelle(5, 4).IstLeer());
    EXPECT_EQ(Zelle(8, 9).Typ, 'A');
    EXPECT_EQ(Zelle(8, 9).XE, 1);
    EXPECT_EQ(Netz(true, 1).Ziel[0], (TWirePunkt{8, 9}));
    EXPECT_EQ(Ed().RoutingGrid[39][47].Rechts, 1); // the wire enters the module where it stands
    EXPECT_EQ(Ed().RoutingGrid[24][22].Zustand, TZustand::Frei);
}

TEST_F(Form1VerbindungTest, TheTooltipFollowsTheCellUnderTheMouse)
{
    Ed().TipBeschreibung = true;
    Ed().TipQuerverweis = true;
    Bewege(Mitte(1, 2));
    EXPECT_EQ(form->Image1->toolTip(), "Vorlauf\n  R1: Z3 S2");
    // A without a description: the cross references follow a line break.
    Bewege(Mitte(5, 4));
    EXPECT_EQ(form->Image1->toolTip(), "\n  R1: Z5 S6");

    // Within the cell the tip is not built again; over the window beside the grid and back
    // into the same cell it is.
    Ed().TipQuerverweis = false;
    Zelle(5, 4).Fehler = -1;
    Ed().Fehlertexte = {"", "Ausgang doppelt"};
    Bewege(Mitte(5, 4) + QPoint(1, 1));
    EXPECT_EQ(form->Image1->toolTip(), "\n  R1: Z5 S6");
    QMouseEvent daneben(QEvent::MouseMove, QPointF(900, 300),
                        form->centralWidget()->mapToGlobal(QPointF(900, 300)), Qt::NoButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(form->centralWidget(), &daneben);
    EXPECT_EQ(Ed().ZellX, -1);
    Bewege(Mitte(5, 4));
    EXPECT_EQ(form->Image1->toolTip(), "Ausgang doppelt");
    Bewege(Mitte(9, 9));
    EXPECT_EQ(form->Image1->toolTip(), "");
}

} // namespace
