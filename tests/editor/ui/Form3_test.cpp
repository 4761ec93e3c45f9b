/*
 * Tests the signal editor window, a table of number, signal name and description for one of eight
 * signal groups chosen with radio buttons. The fixture gives a fresh project texts and names for
 * every signal number, then shows the form modally through a helper that runs an action while it
 * is open. Typed descriptions reach the editor's text tables when the group changes or the window
 * closes, cut to 20 characters. WaehleZumDruck picks a group for printing without showing the
 * window and without writing anything back.
 */
#include "Form3.h"

#include "Datei.h"
#include "Editor.h"
#include "ModalAktion.h"
#include "SkriptDialoge.h"
#include "TempOrdner.h"
#include "Zahlen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace qvr;

namespace {

class Form3Test : public ::testing::Test
{
protected:
    Form3Test()
    {
        ed.LeereProjekt();
        for (int n = 1; n <= AnzahlSignale; ++n) {
            ed.ETexte.Setze(n, "Eingang " + IntToStr(n));
            ed.ITexte.Setze(n, "Meldung " + IntToStr(n));
            ed.INamen.Setze(n, "Name " + IntToStr(n));
        }
    }

    int Oeffne(const std::function<void(TForm3&)>& aktion) { return test::Oeffne(dialoge, form, aktion); }
    static QString Zelle(const TForm3& f, int zeile, int spalte)
    {
        // Rows are counted from 1 as in the grid, so Zelle(f, 12, 1) reads model index (11, 1).
        return f.Modell->index(zeile - 1, spalte).data().toString(); // the heading row is the header
    }
    // Clicks the button with that id so the group change runs as a user would trigger it.
    static void Klicke(TForm3& f, int gruppe) { f.Gruppen->button(gruppe)->click(); }

    TTempOrdner ordner;
    TEditor ed{ordner.Pfad()};
    TSkriptDialoge dialoge;
    // Built last, after ed, which it is constructed from.
    TForm3 form{ed};
};

} // namespace

TEST_F(Form3Test, WindowGridAndGroups)
{
    EXPECT_EQ(form.windowTitle(), "Signaleditor");
    EXPECT_EQ(form.size(), QSize(567, 623));
    EXPECT_EQ(form.sgEdit->geometry(), QRect(8, 8, 385, 573));
    EXPECT_EQ(form.sgEdit->columnWidth(0), 32);
    EXPECT_EQ(form.sgEdit->columnWidth(1), 147);
    EXPECT_EQ(form.sgEdit->columnWidth(2), 182);
    EXPECT_EQ(form.sgEdit->verticalHeader()->defaultSectionSize(), 18);
    EXPECT_EQ(form.RadioGroup1->title(), "Signal Gruppe");
    // 8 pixels wider than drawn for a narrower font, so that every item shows whole.
    EXPECT_EQ(form.RadioGroup1->geometry(), QRect(400, 34, 156, 201));
    EXPECT_EQ(form.btOK->text(), "OK");
    EXPECT_EQ(form.btOK->geometry(), QRect(448, 552, 57, 25));
    const char* gruppen[] = {"analoger Ausgang",     "analoger Eingang",        "analoger Festwert",
                             "analoges Hilfssignal", "digtaler Eingang",        "digitaler Merker",
                             "digitaler Ausgang",    "analoges internes Signal"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(form.Gruppen->button(i)->text(), gruppen[i]);
    }
    // No group is chosen before the first opening.
    EXPECT_EQ(form.ItemIndex(), -1);
}

TEST_F(Form3Test, FirstOpeningShowsTheHeadingsAndNoSignals)
{
    Oeffne([](TForm3& f) {
        EXPECT_EQ(f.Modell->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Nr.");
        EXPECT_EQ(f.Modell->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Signal");
        EXPECT_EQ(f.Modell->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "Beschreibung");
        // Before a group is chosen the table has 31 empty rows under the headings.
        EXPECT_EQ(f.Modell->rowCount(), 31);
        EXPECT_EQ(Zelle(f, 1, 0), "");
        EXPECT_EQ(f.ItemIndex(), -1);
    });
}

TEST_F(Form3Test, ChoosingAGroupFillsTheTableAndOnlyDescriptionsTakeInput)
{
    Oeffne([](TForm3& f) {
        Klicke(f, 4); // "digtaler Eingang"
        // The digital input group fills 256 rows numbered 1 to 256 with names and messages.
        ASSERT_EQ(f.Modell->rowCount(), 256);
        EXPECT_EQ(Zelle(f, 1, 0), "1");
        EXPECT_EQ(Zelle(f, 256, 0), "256");
        EXPECT_EQ(Zelle(f, 12, 1), "Name 12");
        EXPECT_EQ(Zelle(f, 12, 2), "Meldung 12");
        EXPECT_FALSE(f.Modell->flags(f.Modell->index(0, 0)) & Qt::ItemIsEditable);
        EXPECT_FALSE(f.Modell->flags(f.Modell->index(0, 1)) & Qt::ItemIsEditable);
        EXPECT_TRUE(f.Modell->flags(f.Modell->index(0, 2)) & Qt::ItemIsEditable);
        // The name column refuses edits through the model as well as through the flags.
        EXPECT_FALSE(f.Modell->setData(f.Modell->index(0, 1), "nein", Qt::EditRole));
        Klicke(f, 0); // "analoger Ausgang": no names
        // Switching to analog outputs leaves the name column empty.
        EXPECT_EQ(Zelle(f, 12, 1), "");
        Klicke(f, 7);
        // The internal analog group holds 9216 rows.
        EXPECT_EQ(f.Modell->rowCount(), 9216);
    });
}

TEST_F(Form3Test, TypedDescriptionsAreCutAndWrittenBackWhenTheGroupChangesAndOnClosing)
{
    Oeffne([](TForm3& f) {
        Klicke(f, 1); // E
        // The cell editor opens as soon as the cell becomes the current one.
        f.sgEdit->setCurrentIndex(f.Modell->index(2, 2));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        // Selects the old text "Eingang 3" so the typed text replaces it instead of being
        // appended.
        editor->selectAll();
        QTest::keyClicks(editor, "Aussentemperatur Nord-West");
        // Changing the group while the cell editor is open must commit its text.
        Klicke(f, 0); // A
        f.sgEdit->setCurrentIndex(f.Modell->index(0, 2));
        editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, "Pumpe");
        // closed by the close box with the cell editor still open
    });
    // Model row 2 is signal 3, and the 26 typed characters are cut to 20.
    EXPECT_EQ(ed.ETexte[3], "Aussentemperatur Nor");
    EXPECT_EQ(ed.ATexte[1], "Pumpe");
    // The row next to the edited one keeps its text.
    EXPECT_EQ(ed.ETexte[4], "Eingang 4");
}

TEST_F(Form3Test, ReopeningShowsTheLastGroupWithTheTablesAsTheyAreNow)
{
    ed.ETexte.Setze(5, std::string(21, 'x'));
    Oeffne([](TForm3& f) { Klicke(f, 1); });
    // A text longer than 20 is written back cut even though nobody typed in it.
    EXPECT_EQ(ed.ETexte[5], std::string(20, 'x')); // shown with 20, written back so
    ed.ETexte.Setze(6, "anderes Projekt");
    Oeffne([](TForm3& f) {
        // The group chosen last is selected again, and its table is rebuilt from the project's
        // current texts.
        EXPECT_EQ(f.ItemIndex(), 1);
        EXPECT_EQ(Zelle(f, 6, 2), "anderes Projekt");
    });
    EXPECT_EQ(ed.ETexte[6], "anderes Projekt");
}

TEST_F(Form3Test, SelectingForPrintingWritesNothingBack)
{
    ed.ITexte.Setze(2, std::string(21, 'i'));
    Oeffne([](TForm3& f) { Klicke(f, 1); });
    // The printed signal lists select their groups while the window stays hidden.
    ed.ETexte.Setze(1, "geaendert");
    // Group 4 is chosen directly, with no dialog and while the window is hidden.
    form.WaehleZumDruck(4);
    EXPECT_EQ(form.ItemIndex(), 4);
    EXPECT_EQ(Zelle(form, 1, 2), "Meldung 1");
    EXPECT_EQ(form.Modell->index(1, 2).data().toString(), QString(21, 'i')); // not cut for paper
    // The E text changed after closing survives, so choosing for print does not write the old
    // table back.
    EXPECT_EQ(ed.ETexte[1], "geaendert");
    EXPECT_EQ(ed.ITexte[2], std::string(21, 'i'));
    // The editor opens on the group printed last.
    Oeffne([](TForm3& f) { EXPECT_EQ(f.ItemIndex(), 4); });
}
