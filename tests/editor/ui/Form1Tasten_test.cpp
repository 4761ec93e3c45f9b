/*
 * Tests of the main window's keyboard handling with the window shown and active. Keys are sent to
 * the window handle as the keyboard sends them. The mouse position alone decides where a key goes:
 * over the grid, a key picks a tool, places a module or acts through F1–F3, Del and Esc on the
 * cell under the mouse; elsewhere, it reaches the focused field. `UeberGrid` and `NebenGrid` move
 * the real cursor and process events before any key is sent. Further tests cover the key-to-code
 * mapping in `VirtuelleTaste` and the loop number, description and sampling time fields, including
 * how invalid entries turn red.
 */
#include "Bildflaeche.h"
#include "Cp1252.h"
#include "Datei.h"
#include "Hauptfenster.h"
#include "Module.h"
#include "UpDown.h"
#include "VirtuelleTaste.h"
#include "WireNetze.h"
#include "Zugriff.h"

#include <QCursor>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <QWindow>

using namespace qvr;

namespace {

// The base colour a field gets while its entry is not accepted, as tested by `IstRot`.
const QColor Rot{255, 0, 0};

// The window on the screen, the mouse over cell (5, 5) of the grid or elsewhere, and keys
// typed as the keyboard sends them: to the window first.
class Form1TastenTest : public test::THauptfensterTest
{
protected:
    void SetUp() override
    {
        THauptfensterTest::SetUp();
        // Shown first: a hidden window cannot become active.
        form->show();
        // Focus changes reach the fields of the active window only.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        UeberGrid();
    }

    void UeberGrid(int c = 5, int r = 5)
    {
        Maus(c, r);
        // Cells are 35 pixels wide, and the 10-pixel offset lands inside the cell. For example,
        // (5, 5) puts the cursor at (185, 185) in Image1.
        QCursor::setPos(form->Image1->mapToGlobal(QPoint(35 * c + 10, 35 * r + 10)));
        // The move reaches the grid now, as it would while the mouse goes there: it takes the
        // focus to the help memo before anything else happens.
        QCoreApplication::processEvents();
        // Fails the test early if the grid did not register the mouse.
        ASSERT_TRUE(form->OnImage());
    }
    void NebenGrid()
    {
        // Over edMesszeit, outside the grid, so keys reach the focused field.
        QCursor::setPos(form->edMesszeit->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::processEvents();
        ASSERT_FALSE(form->OnImage());
    }
    void Taste(Qt::Key taste, Qt::KeyboardModifiers mod = {})
    {
        // Sent to the window rather than a widget, so the window's own key handling sees the key
        // first.
        QTest::keyClick(form->windowHandle(), taste, mod);
    }
    void Tippe(QLineEdit* feld, const QString& text)
    {
        // All the text is selected so that typing replaces it. The mouse is then moved off the
        // grid, or the keys would go to the grid.
        feld->setFocus();
        feld->selectAll();
        NebenGrid();
        for (const QChar c : text) {
            QTest::keyClick(form->windowHandle(), c.toLatin1());
        }
    }
    QString Hilfe(char code) const
    {
        QStringList zeilen;
        // Help files are named after the module letter, for example modK.hlp for 'K'. Their lines
        // are converted from Cp1252 to UTF-8 before being joined.
        for (const auto& z : LiesZeilen(ordner / (std::string("mod") + code + ".hlp"))) {
            zeilen << QString::fromStdString(Cp1252NachUtf8(z));
        }
        return zeilen.join('\n');
    }
    static bool IstRot(const QLineEdit* feld) { return feld->palette().color(QPalette::Base) == Rot; }
};

TEST_F(Form1TastenTest, ALetterKeyPlacesItsModuleWithoutChangingTheMarkedTool)
{
    // Marks tool button 36, to check that a letter key does not change the marked button.
    form->ToolButton[36]->click();
    const QString hilfe = form->HelpMemo->toPlainText();
    // Shift+Q places a Q under the mouse at (5, 5) and opens its dialog. It also makes Q the
    // current tool, while button 36 stays marked and the help text stays unchanged.
    Taste(Qt::Key_Q, Qt::ShiftModifier);
    EXPECT_EQ(Zelle(5, 5).Typ, 'Q');
    EXPECT_EQ(dialoge.Protokoll, std::vector<QString>{"Modal: Modul Q"});
    EXPECT_EQ(Ed().Werkzeug, 'Q');
    EXPECT_EQ(form->MarkierterKnopf(), 36);
    EXPECT_TRUE(form->ToolButton[36]->isChecked());
    EXPECT_FALSE(form->ToolButton[8]->isChecked());
    EXPECT_EQ(form->HelpMemo->toPlainText(), hilfe);

    // The tool stays for later clicks.
    Maus(5, 8);
    form->Image1DblClick();
    EXPECT_EQ(Zelle(5, 8).Typ, 'Q');
}

TEST_F(Form1TastenTest, KeysOverTheGridDoNotReachTheFocusedField)
{
    form->edZeit->setFocus();
    Taste(Qt::Key_5); // the mode tool 5: an empty cell only marks the project changed
    // The digit went to the grid, not to edZeit.
    EXPECT_EQ(form->edZeit->text(), "10");
    EXPECT_TRUE(Ed().Modified);
    // Neither does the release of a key, nor a key that the grid does not use.
    Taste(Qt::Key_Plus);
    EXPECT_EQ(form->edZeit->text(), "10");

    NebenGrid();
    Taste(Qt::Key_5);
    EXPECT_EQ(form->edZeit->text(), "100"); // typed behind the 10, rounded down at once
    EXPECT_TRUE(Zelle(5, 5).IstLeer());
}

TEST_F(Form1TastenTest, TheDigitsOfTheKeypadAreNotTools)
{
    // The expected codes: the plain 7 gives the character code of '7', while the keypad 7 gives a
    // different code, so keypad digits never count as tools.
    EXPECT_EQ(VirtuelleTaste(Qt::Key_7, {}), 55);
    EXPECT_EQ(VirtuelleTaste(Qt::Key_7, Qt::KeypadModifier), 103);
    EXPECT_EQ(VirtuelleTaste(Qt::Key_Q, Qt::ShiftModifier), 81);
    EXPECT_EQ(VirtuelleTaste(Qt::Key_F3, {}), 114);
    EXPECT_EQ(VirtuelleTaste(Qt::Key_Delete, {}), 46);

    Ed().Werkzeug = 'E';
    // The keypad 9 leaves the tool as it is, while the 9 of the digit row chooses tool '9'.
    Taste(Qt::Key_9, Qt::KeypadModifier);
    EXPECT_EQ(Ed().Werkzeug, 'E');
    Taste(Qt::Key_9);
    EXPECT_EQ(Ed().Werkzeug, '9');
    EXPECT_EQ(Ed().Bereichswahl.BereichStatus(), 1);
}

TEST_F(Form1TastenTest, DigitsAreTheKeysOfTheDigitRowWhateverTheShiftStateAndLayout)
{
    // Qt names the character a key gives; the grid counts the key. Scan codes as X11 and
    // Wayland report them: 10 is the key "1", 16 the key "7", 19 the key "0".
    struct TFall
    {
        const char* was;
        int qtTaste;
        Qt::KeyboardModifiers mod;
        std::uint32_t scanCode;
        std::uint16_t code;
    };
    const TFall faelle[] = {
        {"Shift+1 gives \"!\"", Qt::Key_Exclam, Qt::ShiftModifier, 10, '1'},
        {"Shift+7 on a German layout gives \"/\"", Qt::Key_Slash, Qt::ShiftModifier, 16, '7'},
        {"the key 1 of a French layout gives \"&\"", Qt::Key_Ampersand, {}, 10, '1'},
        {"Shift+0 on a German layout gives \"=\"", Qt::Key_Equal, Qt::ShiftModifier, 19, '0'},
        {"a plain 7", Qt::Key_7, {}, 16, '7'},
        {"the keypad's 7", Qt::Key_7, Qt::KeypadModifier, 79, 103},
        {"a \"!\" elsewhere is no digit", Qt::Key_Exclam, Qt::ShiftModifier, 61, TasteOhneCode},
        {"Shift+Q", Qt::Key_Q, Qt::ShiftModifier, 24, 'Q'},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(VirtuelleTaste(fall.qtTaste, fall.mod, fall.scanCode), fall.code) << fall.was;
    }

    // Shift+1 over the grid chooses the tool "1", as the key 1 does.
    Ed().Werkzeug = 'E';
    // The event is built by hand so that it carries scan code 10 and the text "!", as the platform
    // would send them.
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_Exclam, Qt::ShiftModifier, 10, 0x21, 0, "!");
    QCoreApplication::sendEvent(form->windowHandle(), &druck);
    EXPECT_EQ(Ed().Werkzeug, '1');
}

TEST_F(Form1TastenTest, F3DeletesTheModuleUnderTheMouseAfterAQuestion)
{
    Taste(Qt::Key_F3);
    // F3 over an empty cell asks nothing, but it still switches the tool to '#'.
    EXPECT_TRUE(dialoge.Fragen().isEmpty());
    EXPECT_EQ(Ed().Werkzeug, '#');

    // An R module is three cells high, so one placed at row 3 also covers (5, 5) under the mouse.
    // The queued "yes" answers the delete question.
    Setze(5, 3, 'R');
    Antworte({true});
    Taste(Qt::Key_F3); // over its third cell
    EXPECT_EQ(dialoge.Fragen(), QStringList{"Modul löschen?"});
    EXPECT_TRUE(Zelle(5, 3).IstLeer());
    EXPECT_EQ(Ed().Werkzeug, '#');
}

TEST_F(Form1TastenTest, F2OpensTheDialogOfTheModuleUnderTheMouse)
{
    Taste(Qt::Key_F2);
    EXPECT_TRUE(dialoge.Protokoll.empty());
    // F2 over an empty cell opens no dialog, but the project still counts as changed.
    EXPECT_TRUE(Ed().Modified);

    TCell& z = Setze(5, 5, 'Z');
    z.Param[8] = 1;
    Taste(Qt::Key_F2);
    EXPECT_EQ(dialoge.Protokoll, std::vector<QString>{"Modal: Modul Z"});
    // The dialog opens on the module as it stands, without writing default parameters over it.
    EXPECT_EQ(z.Param[8], 1); // no defaults
}

TEST_F(Form1TastenTest, F1ShowsTheHelpOfTheModuleUnderTheMouse)
{
    Setze(5, 5, 'K');
    Taste(Qt::Key_F1);
    EXPECT_EQ(form->HelpMemo->toPlainText(), Hilfe('K'));
    EXPECT_FALSE(form->HelpMemo->toPlainText().isEmpty());
    UeberGrid(9, 9);
    Taste(Qt::Key_F1);
    // Over the empty cell (9, 9), F1 clears the help memo.
    EXPECT_TRUE(form->HelpMemo->toPlainText().isEmpty());
    EXPECT_TRUE(dialoge.Protokoll.empty());
}

TEST_F(Form1TastenTest, EscCancelsAWireInProgress)
{
    test::TZugriff::Verbindung(Ed()).BandX1 = 10;
    test::TZugriff::Verbindung(Ed()).BandY1 = 10;
    test::TZugriff::Verbindung(Ed()).BandX2 = 200;
    test::TZugriff::Verbindung(Ed()).BandY2 = 10;
    // States 2, 4, 10 and 0 are each set in turn, and in every one Esc returns the connection to
    // 0. The green pixel shows that the loop was redrawn.
    for (const std::uint8_t zustand : {2, 4, 10, 0}) {
        test::TZugriff::Verbindung(Ed()).VerbStatus = zustand;
        form->Image1->Canvas.setPixelColor(100, 100, Qt::green);
        Taste(Qt::Key_Escape);
        EXPECT_EQ(Ed().Verbindung.VerbStatus(), 0) << int(zustand);
        // The loop is redrawn in every case.
        EXPECT_EQ(form->Image1->Canvas.pixelColor(100, 100), QColor(Qt::white)) << int(zustand);
    }
    // Cancelling a wire is not a change to the project.
    EXPECT_FALSE(Ed().Modified);
}

TEST_F(Form1TastenTest, TheRubberBandIsErasedByDrawingItAgain)
{
    const QImage vorher = form->Image1->Canvas.copy();
    // The line is drawn with XOR, so drawing the same line twice restores every pixel.
    form->Image1->XorLinie(10, 10, 200, 10);
    EXPECT_NE(form->Image1->Canvas, vorher);
    EXPECT_NE(form->Image1->Canvas.pixelColor(100, 10), vorher.pixelColor(100, 10));
    form->Image1->XorLinie(10, 10, 200, 10);
    EXPECT_EQ(form->Image1->Canvas, vorher);
}

TEST_F(Form1TastenTest, DeleteEmptiesTheLoopAtOnce)
{
    Ed().AktRKreis = 2;
    Ed().QVR.Beschreibung(2) = "Kessel";
    Ed().QVR.Abtastzeit(2) = 300;
    Setze(2, 2, 'E');
    Setze(6, 2, 'A');
    test::Verbinde(Ed().QVR, 2, true, 1, 2, 2, 6, 2);
    // The occupancy and the routing are built before the redraw, so routing cell [15][12] holds
    // the wire.
    BildeBelegung(Ed());
    BildeWireArray(Ed());
    form->ZeichneAlles();
    ASSERT_EQ(form->edZeit->text(), "300");
    ASSERT_EQ(Ed().RoutingGrid[15][12].Zustand, TZustand::Wire);
    Ed().Modified = false;

    NebenGrid();
    // Del with the mouse off the grid leaves the loop alone.
    Taste(Qt::Key_Delete);
    EXPECT_EQ(Zelle(2, 2).Typ, 'E');

    UeberGrid();
    // Del over the grid empties loop 2 without asking. It frees the net, clears the routing and
    // resets the description to " " and the time to 10.
    Taste(Qt::Key_Delete);
    EXPECT_TRUE(dialoge.Fragen().isEmpty());
    EXPECT_TRUE(Ed().QVR.KreisLeer(2));
    EXPECT_FALSE(Netz(true, 1).InBenutzung());
    EXPECT_TRUE(Ed().Modified);
    EXPECT_EQ(form->RKBeschreibung->toPlainText(), " ");
    EXPECT_EQ(form->edZeit->text(), "10");
    EXPECT_EQ(Ed().RoutingGrid[15][12], TRoutingCell{});
}

TEST_F(Form1TastenTest, ArrowKeysLeaveTheFocusOnTheHelpMemo)
{
    form->HelpMemo->setFocus();
    for (const Qt::Key taste : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_PageDown}) {
        Taste(taste);
        EXPECT_EQ(form->focusWidget(), form->HelpMemo) << taste;
    }
    // Arrow key codes are taken by the grid while the mouse is over it, but Tab is not. Off the
    // grid, neither is taken.
    EXPECT_TRUE(form->CMDialogKey(40));
    EXPECT_FALSE(form->CMDialogKey(9)); // Tab
    NebenGrid();
    EXPECT_FALSE(form->CMDialogKey(40));
}

TEST_F(Form1TastenTest, TheLoopNumberChoosesTheLoopShown)
{
    Ed().QVR.Beschreibung(200) = "Letzter\r\nKreis";
    Ed().QVR.Abtastzeit(200) = 60;
    test::Setze(Ed().QVR, 200, 3, 3, 'E');
    test::Setze(Ed().QVR, 200, 6, 3, 'A');
    test::Verbinde(Ed().QVR, 200, true, 1, 3, 3, 6, 3);

    form->edNum->setText("200");
    EXPECT_EQ(Ed().AktRKreis, 200);
    EXPECT_FALSE(IstRot(form->edNum));
    // The stored "\r\n" is shown as a single line break.
    EXPECT_EQ(form->RKBeschreibung->toPlainText(), "Letzter\nKreis");
    EXPECT_EQ(form->edZeit->text(), "60");
    EXPECT_EQ(Ed().RoutingGrid[25][17].Zustand, TZustand::Wire); // loop 200's wire is routed
    EXPECT_EQ(form->UpDown1->Position(), 200);
    EXPECT_FALSE(Ed().Modified);

    // Each invalid entry follows a valid "200", so every one is a real change. An entry of 0, 201
    // or "x" turns the field red and falls back to loop 1.
    for (const char* text : {"0", "201", "x"}) {
        form->edNum->setText("200");
        form->edNum->setText(text);
        EXPECT_EQ(Ed().AktRKreis, 1) << text;
        EXPECT_TRUE(IstRot(form->edNum)) << text;
        EXPECT_EQ(form->edZeit->text(), "10");
    }
    form->edNum->setText("7");
    EXPECT_FALSE(IstRot(form->edNum));
    // Loop 7 is empty, so switching to it clears the routing of loop 200.
    EXPECT_EQ(Ed().RoutingGrid[25][17].Zustand, TZustand::Frei);
    EXPECT_FALSE(Ed().Modified);
}

TEST_F(Form1TastenTest, SwitchingLoopsDoesNotCountAsAChangeButTypingDoes)
{
    Ed().QVR.Beschreibung(2) = "Zweiter\r\n";
    Ed().QVR.Beschreibung(3) = "Dritter";
    Ed().QVR.Abtastzeit(3) = 20;
    form->edNum->setText("2");
    form->edNum->setText("3");
    form->edNum->setText("2");
    // Only switching between loops happened, so nothing counts as changed, and loop 2's "\r\n"
    // survives the round trip unchanged.
    EXPECT_FALSE(Ed().Modified);
    EXPECT_EQ(Ed().QVR.Beschreibung(2), "Zweiter\r\n");

    form->RKBeschreibung->moveCursor(QTextCursor::End);
    form->RKBeschreibung->insertPlainText("\u00e4");
    EXPECT_TRUE(Ed().Modified);
    // Typed text is stored in Cp1252, so "ä" becomes the byte 0xE4.
    EXPECT_EQ(Ed().QVR.Beschreibung(2), "Zweiter\r\n\xE4");
}

TEST_F(Form1TastenTest, TheSamplingTimeIsTakenInStepsOfTen)
{
    // A time below 10 turns the field red and is not stored.
    Tippe(form->edZeit, "5");
    EXPECT_TRUE(IstRot(form->edZeit));
    EXPECT_EQ(Ed().QVR.Abtastzeit(1), 10);
    EXPECT_FALSE(Ed().Modified);

    Tippe(form->edZeit, "37");
    // 37 is rounded down to 30 at once, then stored, which marks the project changed.
    EXPECT_EQ(form->edZeit->text(), "30");
    EXPECT_FALSE(IstRot(form->edZeit));
    EXPECT_EQ(Ed().QVR.Abtastzeit(1), 30);
    EXPECT_TRUE(Ed().Modified);

    // Leaving the field with a time below 10 stores 10.
    Tippe(form->edZeit, "5");
    // Moving the focus away makes the field give up its value.
    form->edNum->setFocus();
    EXPECT_EQ(form->edZeit->text(), "10");
    EXPECT_FALSE(IstRot(form->edZeit));
    EXPECT_EQ(Ed().QVR.Abtastzeit(1), 10);
    EXPECT_TRUE(dialoge.Protokoll.empty());
}

TEST_F(Form1TastenTest, ASamplingTimeThatIsNoNumberIsReportedAndNotStored)
{
    // Text that is not a number brings up an error message. The field keeps the text, but nothing
    // is stored.
    form->edZeit->setText("4x");
    EXPECT_EQ(dialoge.Fehlermeldungen(), QStringList{"'4x' ist kein gültiger Integerwert"});
    EXPECT_EQ(form->edZeit->text(), "4x");
    EXPECT_EQ(Ed().QVR.Abtastzeit(1), 10);
    EXPECT_FALSE(Ed().Modified);
}

} // namespace
