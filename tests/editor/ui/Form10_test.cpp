/*
 * Drives the text tool dialog on cell (4, 12) of loop 3 through a scripted modal run and checks
 * how it edits the editor's list of encoded labels. Opening takes the cell's first entry out of
 * ed.Texte and fills the three fields from it. Ok re-encodes the fields and appends them at the
 * end, or adds nothing when all three are empty. Closing without Ok returns the entry to its old
 * place. Lines are stored in code page 1252.
 */
#include "Form10.h"

#include "Dialoge.h"
#include "Editor.h"
#include "SkriptDialoge.h"
#include "TempOrdner.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

using namespace qvr;

namespace {

// The text tool on cell (4, 12) of loop 3.
class Form10Test : public ::testing::Test
{
protected:
    // Kreis, Spalte and Zeile are set before any Oeffne call, so every run edits the entry with
    // key 30412.
    Form10Test()
    {
        form.Kreis = 3;
        form.Spalte = 4;
        form.Zeile = 12;
    }

    // Queues the action to run inside the modal loop, then shows the form modally and returns its
    // result. That result is mrOk after Ok and mrNone when the action closes nothing.
    int Oeffne(std::function<void(TForm10&)> aktion)
    {
        // The dynamic_cast to a reference throws std::bad_cast if the modal dialog is not a
        // TForm10.
        dialoge.ModalAktionen.push_back([aktion](QDialog& d) { aktion(dynamic_cast<TForm10&>(d)); });
        return dialoge.ZeigeModal(form);
    }
    static QStringList Felder(const TForm10& f)
    {
        return {f.edText->text(), f.edText1->text(), f.edText2->text()};
    }

    TTempOrdner ordner;
    TEditor ed{ordner.Pfad()};
    TSkriptDialoge dialoge;
    // Members are built in declaration order, so the editor gets an existing temporary folder and
    // the form is built last from that editor.
    TForm10 form{ed};
};

TEST_F(Form10Test, NewLabelIsAppendedWithItsKey)
{
    ed.Texte = {"x||=10101"};
    const int ergebnis = Oeffne([](TForm10& f) {
        EXPECT_EQ(Felder(f), (QStringList{"", "", ""}));
        f.edText->setText("a=b");
        f.btOk->click();
    });
    EXPECT_EQ(ergebnis, mrOk);
    // 'a=b' typed into the first field is stored as 'a~b||=30412' behind the existing entry for
    // another cell.
    EXPECT_EQ(ed.Texte, (std::vector<std::string>{"x||=10101", "a~b||=30412"}));
    EXPECT_EQ(dialoge.Protokoll, (std::vector<QString>{"Modal: Text"}));
}

TEST_F(Form10Test, ReopeningShowsTheLinesAndOkMovesTheEntryToTheEnd)
{
    ed.Texte = {"x|y~z|a~b=30412", "w||=10101"};
    Oeffne([this](TForm10& f) {
        EXPECT_EQ(Felder(f), (QStringList{"x", "y=z", "a=b"}));
        // While the dialog is open, the cell's entry is absent from the list and the label exists
        // only in the form.
        EXPECT_EQ(ed.Texte, (std::vector<std::string>{"w||=10101"})); // taken out while open
        f.btOk->click();
    });
    // Ok writes the unchanged label back at the end, so it now stands behind 'w||=10101'.
    EXPECT_EQ(ed.Texte, (std::vector<std::string>{"w||=10101", "x|y~z|a~b=30412"}));
}

TEST_F(Form10Test, DelEmptiesTheFieldsAndOkThenRemovesTheLabel)
{
    ed.Texte = {"alt|zwei|drei=30412"};
    Oeffne([](TForm10& f) {
        // Del only empties the fields and keeps the dialog open. The removal happens on Ok,
        // because an all-empty label is not stored.
        f.btDel->click();
        EXPECT_EQ(Felder(f), (QStringList{"", "", ""}));
        EXPECT_TRUE(f.isVisible());
        f.btOk->click();
    });
    EXPECT_TRUE(ed.Texte.empty());

    // Clearing the only non-empty field by hand has the same effect as Del.
    ed.Texte = {"alt||=30412"};
    Oeffne([](TForm10& f) {
        f.edText->clear();
        f.btOk->click();
    });
    EXPECT_TRUE(ed.Texte.empty());
}

TEST_F(Form10Test, ClosingWithoutOkKeepsTheLabelWhereItStood)
{
    ed.Texte = {"a||=10101", "alt||=30412", "b||=10102"};
    const int ergebnis = Oeffne([](TForm10& f) { f.edText->setText("neu"); });
    // The typed 'neu' is dropped and the old entry returns to index 1, between its neighbours.
    EXPECT_EQ(ergebnis, mrNone);
    EXPECT_EQ(ed.Texte, (std::vector<std::string>{"a||=10101", "alt||=30412", "b||=10102"}));
}

TEST_F(Form10Test, OnlyTheFirstOfTwoEntriesOfTheCellIsLoaded)
{
    ed.Texte = {"erst||=30412", "zweit||=30412"};
    Oeffne([](TForm10& f) {
        EXPECT_EQ(f.edText->text(), "erst");
        f.btOk->click();
    });
    // 'zweit' stayed in the list throughout, so Ok appends 'erst' behind it.
    EXPECT_EQ(ed.Texte, (std::vector<std::string>{"zweit||=30412", "erst||=30412"}));
}

TEST_F(Form10Test, LinesAreStoredInCodePage1252)
{
    Oeffne([](TForm10& f) {
        f.edText->setText("Wärme");
        f.edText2->setText("°C");
        f.btOk->click();
    });
    // 'ä' is stored as the single byte E4 and '°' as B0, as code page 1252 has them, not as UTF-8.
    EXPECT_EQ(ed.Texte, (std::vector<std::string>{"W\xE4rme||\xB0"
                                                  "C=30412"}));
    // Reopening turns the bytes back into the same characters in the first and third fields.
    Oeffne([](TForm10& f) { EXPECT_EQ(Felder(f), (QStringList{"Wärme", "", "°C"})); });
}

} // namespace
