/*
 * Tests the dialogs of the calculating, logic and controller modules on a DialogTest fixture that
 * places modules, selects cells and opens a form with a scripted action. The cases check that each
 * dialog loads its fields from the module record and stores them on "Ok" in field order until one
 * fails to parse. Such failures are reported as error messages, and the record stays untouched
 * where nothing may be stored. Further cases cover the function list of B, loaded from BItems.txt,
 * and the limit dialog G, whose limits are a plain number or a reference chosen from a list. They
 * also cover modules several cells tall, which are edited in their head cell.
 */
#include "Logikdialoge.h"
#include "Quellwahl.h"
#include "Rechendialoge.h"
#include "Reglerdialoge.h"

#include "DialogHilfe.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <memory>

using namespace qvr;
using qvr::test::DialogTest;

namespace {

class FunktionslisteTest : public DialogTest
{
protected:
    TForm_B form{ed, dialoge};
};

TEST_F(FunktionslisteTest, TheListIsTheItemFileAndSelectsTheFunction)
{
    TCell& zelle = Platziere('B', 4, 2);
    TBModul& b = Modul<TBModul>(zelle);
    b.Funktion = 2;
    b.Skalierung = 1.0;
    zelle.Beschreibung.Setze("Berechnung");
    // Before any opening the combo holds the six entries the form is built with; opening replaces
    // them with the lines of BItems.txt.
    EXPECT_EQ(Eintraege(*form.cbFunction), (QStringList{"+", "-", "*", "/", "Min", "Max"}));
    Oeffne<TForm_B>(form, [&](TForm_B& f) {
        EXPECT_EQ(Eintraege(*f.cbFunction), (QStringList{"Addition", "Subtraktion", "Multiplikation"}));
        EXPECT_EQ(f.cbFunction->currentIndex(), 2);
        EXPECT_EQ(f.edDesc->text(), "Berechnung");
        // Opening puts the focus on the description.
        EXPECT_TRUE(f.edDesc->hasFocus());
        f.cbFunction->setCurrentIndex(1);
        f.edScale->setText("-0.25");
        f.edDesc->selectAll();
        QTest::keyClicks(f.edDesc, "Vorlauf minus Ruecklauf"); // 23 typed, 20 taken
        f.btOk->click();
    });
    EXPECT_EQ(+b.Funktion, 1);
    EXPECT_EQ(+b.Skalierung, -0.25);
    // The description takes at most 20 characters, so only the first 20 of "Vorlauf minus
    // Ruecklauf" survive.
    EXPECT_EQ(zelle.Beschreibung.Text(), "Vorlauf minus Rueckl");
}

TEST_F(FunktionslisteTest, TypedTextChoosesTheEntryItNamesOrNone)
{
    TCell& zelle = Platziere('B', 4, 2);
    struct TFall
    {
        const char* Text;
        std::int32_t Funktion;
    };
    // Text that names an entry stores that entry's index; text naming no entry, or no text at all,
    // stores -1.
    for (const TFall fall : {TFall{"Subtraktion", 1}, TFall{"Division", -1}, TFall{"", -1}}) {
        Oeffne<TForm_B>(form, [&](TForm_B& f) {
            f.cbFunction->setEditText(fall.Text);
            f.btOk->click();
        });
        EXPECT_EQ(+Modul<TBModul>(zelle).Funktion, fall.Funktion) << fall.Text;
    }
    // A function code beyond the file's lines selects nothing.
    Modul<TBModul>(zelle).Funktion = 7;
    Oeffne<TForm_B>(form, [](TForm_B& f) { EXPECT_EQ(f.cbFunction->currentIndex(), -1); });
}

TEST_F(FunktionslisteTest, AnItemFileThatCannotBeReadEndsTheOpening)
{
    TCell& zelle = Platziere('B', 4, 2);
    Modul<TBModul>(zelle).Skalierung = 3.0;
    // The close box leaves "5" in the edit while the record keeps 3.0.
    Oeffne<TForm_B>(form, [](TForm_B& f) { f.edScale->setText("5"); });
    // Without the item file the next opening fails while loading it.
    std::filesystem::remove(ordner / "BItems.txt");
    const TCell vorher = zelle;
    Oeffne<TForm_B>(form, [](TForm_B& f) {
        // The failed opening stops before the record is loaded, so the edit still shows the text
        // of the previous opening.
        EXPECT_EQ(f.edScale->text(), "5"); // not loaded from the record
        // "Ok" is disabled, and the click below stores nothing, as the byte comparison checks.
        EXPECT_FALSE(f.btOk->isEnabled());
        f.btOk->click();
    });
    ASSERT_EQ(dialoge.Fehlermeldungen().size(), 1);
    EXPECT_TRUE(dialoge.Fehlermeldungen()[0].startsWith("Datei "))
        << dialoge.Fehlermeldungen()[0].toStdString();
    EXPECT_TRUE(dialoge.Fehlermeldungen()[0].contains("BItems.txt"));
    EXPECT_TRUE(GleicheBytes(zelle, vorher));
}

// Every dialog of a module that covers several cells edits its head cell from any of its cells.
TEST_F(DialogTest, TallModulesAreEditedInTheirHeadCell)
{
    // Held through the shared base TModulForm, so the loop reaches Typ, edDesc and btOk alike for
    // every letter.
    std::vector<std::unique_ptr<TModulForm>> formen;
    formen.push_back(std::make_unique<TForm_B>(ed, dialoge));
    formen.push_back(std::make_unique<TForm_C>(ed, dialoge));
    formen.push_back(std::make_unique<TForm_J>(ed, dialoge));
    formen.push_back(std::make_unique<TForm_L>(ed, dialoge));
    formen.push_back(std::make_unique<TForm_N>(ed, dialoge));
    formen.push_back(std::make_unique<TForm_O>(ed, dialoge));
    formen.push_back(std::make_unique<TForm_R>(ed, dialoge));
    formen.push_back(std::make_unique<TForm_U>(ed, dialoge));
    formen.push_back(std::make_unique<TForm_W>(ed, dialoge));
    formen.push_back(std::make_unique<TForm_X>(ed, dialoge));
    formen.push_back(std::make_unique<TForm_Y>(ed, dialoge));
    int spalte = 1;
    for (const auto& form : formen) {
        const char typ = form->Typ();
        SCOPED_TRACE(typ);
        // Each module gets its own column with its head at row 9; the bottom cell of its height is
        // then selected before opening.
        TCell& kopf = Platziere(typ, spalte, 9);
        kopf.Beschreibung.Setze("alt");
        kopf.Fehler = -10;
        const int hoehe = ModulInfo(typ)->Hoehe;
        // A module of height h covers rows 9 to 9 + h - 1, so this is its last cell.
        TCell& unten = Zelle(spalte, 9 + hoehe - 1);
        const TCell untenVorher = unten;
        Waehle(spalte, 9 + hoehe - 1);
        Oeffne<TModulForm>(*form, [](TModulForm& f) {
            EXPECT_EQ(f.edDesc->text(), "alt");
            f.edDesc->setText("neu");
            f.btOk->click();
            // The dialog hides itself once "Ok" has stored everything.
            EXPECT_FALSE(f.isVisible());
        });
        EXPECT_EQ(kopf.Beschreibung.Text(), "neu");
        // "Ok" clears the head cell's error mark of -10.
        EXPECT_EQ(+kopf.Fehler, 0);
        EXPECT_TRUE(GleicheBytes(unten, untenVorher));
        // Editing the head cell leaves the selection on the cell the dialog was opened from.
        EXPECT_EQ(ed.AktZeile, 9 + hoehe - 1);
        spalte += 1;
    }
}

TEST_F(DialogTest, CascadeStoresItsSegmentsInOrder)
{
    TForm_C form{ed, dialoge};
    TCell& zelle = Platziere('C', 3, 0);
    TCModul& c = Modul<TCModul>(zelle);
    c.StartX1 = -200.0;
    c.EndeY3 = 200.0;
    Oeffne<TForm_C>(form, [](TForm_C& f) {
        // Record values are shown without trailing zeros, so -200.0 appears as "-200".
        EXPECT_EQ(f.edXA1->text(), "-200");
        EXPECT_EQ(f.edYE3->text(), "200");
        EXPECT_EQ(f.edXA2->toolTip(), "Startpunkt");
        f.edXA2->setText("0");
        f.edYA2->setText("0");
        f.edXE2->setText("100");
        f.edYE2->setText("50");
        f.edYA3->setText("zehn"); // stops "Ok" behind sequence 2
        f.btOk->click();
    });
    // Sequence 2, which lies before the failing field, is stored; sequence 1 keeps its value, and
    // exactly one error is reported.
    EXPECT_EQ(+c.StartX2, 0.0);
    EXPECT_EQ(+c.StartY2, 0.0);
    EXPECT_EQ(+c.EndeX2, 100.0);
    EXPECT_EQ(+c.EndeY2, 50.0);
    EXPECT_EQ(+c.StartX1, -200.0);
    EXPECT_EQ(+zelle.Fehler, 0);
    EXPECT_EQ(dialoge.Fehlermeldungen().size(), 1);
}

TEST_F(DialogTest, AveragingShowsItsSampleTimeUnsignedAndRefusesANegativeOne)
{
    TForm_D form{ed, dialoge};
    TCell& zelle = Platziere('D', 3, 0);
    TDModul& d = Modul<TDModul>(zelle);
    d.Funktion = 1;
    d.Anzahl = 80;
    d.Abtastzeit = 60;
    Oeffne<TForm_D>(form, [](TForm_D& f) {
        EXPECT_EQ(f.cbFunction->currentText(), "Maximum");
        // The record's 80 appears as 50, the spin box's maximum.
        EXPECT_EQ(f.spAnzahl->value(), 50);
        EXPECT_EQ(f.edAZeit->text(), "60");
        for (const char* falsch : {"2.5", "-5"}) {
            f.edAZeit->setText(falsch);
            // A fraction and a negative number both mark the field red.
            EXPECT_TRUE(Rot(*f.edAZeit)) << falsch;
        }
        f.spAnzahl->setValue(12);
        f.btOk->click(); // "-5" does not fit the field
        // A field that fails to parse keeps the dialog open.
        EXPECT_TRUE(f.isVisible());
    });
    EXPECT_EQ(dialoge.Fehlermeldungen(), QStringList{"'-5' ist kein gültiger Integerwert"});
    EXPECT_EQ(+d.Anzahl, 12) << "the fields before it are stored";
    // The sample time keeps 60 because its own field failed.
    EXPECT_EQ(+d.Abtastzeit, 60u);

    // A record that holds a value beyond the signed range (written by an older editor) opens
    // with it, not red, and "Ok" stores it again: other changes to the module can be stored.
    d.Abtastzeit = 4294967291u;
    Oeffne<TForm_D>(form, [](TForm_D& f) {
        EXPECT_EQ(f.edAZeit->text(), "4294967291");
        EXPECT_FALSE(Rot(*f.edAZeit));
        f.spAnzahl->setValue(5);
        f.btOk->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(+d.Anzahl, 5);
    EXPECT_EQ(+d.Abtastzeit, 4294967291u);
    // Still only the one error from the first opening.
    EXPECT_EQ(dialoge.Fehlermeldungen().size(), 1);
}

TEST_F(DialogTest, TheSampleCountTakesOneTypedCharacter)
{
    TForm_D form{ed, dialoge};
    Platziere('D', 3, 0);
    Oeffne<TForm_D>(form, [](TForm_D& f) {
        f.spAnzahl->setFocus();
        f.spAnzahl->selectAll();
        QTest::keyClicks(f.spAnzahl, "34");
        // The spin box accepts one typed character, so "34" leaves "3".
        EXPECT_EQ(f.spAnzahl->text(), "3");
        f.spAnzahl->setValue(49);
        f.spAnzahl->stepUp();
        f.spAnzahl->stepUp();
        // Two steps up from 49 stop at the maximum, 50.
        EXPECT_EQ(f.spAnzahl->value(), 50);
        EXPECT_EQ(f.spAnzahl->text(), "50");
        // A text that is no whole number yields the minimum when the edit is left.
        f.spAnzahl->selectAll();
        QTest::keyClick(f.spAnzahl, Qt::Key_Backspace);
        f.spAnzahl->interpretText();
        // 1 is the spin box's minimum.
        EXPECT_EQ(f.spAnzahl->value(), 1);
    });
}

class GrenzwertTest : public DialogTest
{
protected:
    GrenzwertTest()
    {
        // The lower limit is a plain number and the upper one a reference, so the dialog shows one
        // of each kind.
        TCell& zelle = Platziere('G', 5, 5);
        Modul<TGModul>(zelle).Untergrenze = -100.0;
        Modul<TGModul>(zelle).Obergrenze = 32505.0; // F 5
    }
    TGModul& G() { return Modul<TGModul>(Zelle(5, 5)); }

    TForm_G form{ed, dialoge};
};

TEST_F(GrenzwertTest, OpeningShowsNumbersInTheEditAndReferencesInTheList)
{
    Oeffne<TForm_G>(form, [](TForm_G& f) {
        // Source 0 shows the number edit and hides the list; source 1 shows the list of fixed
        // values.
        EXPECT_EQ(f.rgQuelle->ItemIndex(), 0);
        EXPECT_TRUE(f.edMin->isVisible());
        EXPECT_FALSE(f.cbMin->isVisible());
        EXPECT_EQ(f.edMin->text(), "-100");
        EXPECT_EQ(f.rgQuelle1->ItemIndex(), 1);
        EXPECT_FALSE(f.edMax->isVisible());
        EXPECT_TRUE(f.cbMax->isVisible());
        EXPECT_EQ(f.cbMax->count(), 100); // F 1..100, all a reference can name
        EXPECT_EQ(f.cbMax->currentText(), "Festwert 5");
    });
}

TEST_F(GrenzwertTest, ChoosingHAndAnEntryStoresTheReference)
{
    Oeffne<TForm_G>(form, [](TForm_G& f) {
        f.rgQuelle1->Item(2)->click();
        // The list of the second source offers 256 entries.
        EXPECT_EQ(f.cbMax->count(), 256);
        EXPECT_EQ(f.cbMax->currentIndex(), 0); // a new source starts at its first signal
        f.cbMax->setCurrentIndex(2);
        f.btOk->click();
    });
    // Entry 2 of that source stores 32603.0, and the lower limit stays untouched.
    EXPECT_EQ(+G().Obergrenze, 32603.0);
    EXPECT_EQ(+G().Untergrenze, -100.0);
    Oeffne<TForm_G>(form, [](TForm_G& f) {
        // Reopening recovers both source and entry from the stored value alone.
        EXPECT_EQ(f.rgQuelle1->ItemIndex(), 2);
        EXPECT_EQ(f.cbMax->currentIndex(), 2);
    });
}

TEST_F(GrenzwertTest, BackToZahlShowsTheEditWithItsText)
{
    Oeffne<TForm_G>(form, [](TForm_G& f) {
        f.edMin->setText("-80");
        f.rgQuelle->Item(1)->click();
        EXPECT_TRUE(f.cbMin->isVisible());
        EXPECT_FALSE(f.edMin->isVisible());
        f.rgQuelle->Item(0)->click();
        EXPECT_TRUE(f.edMin->isVisible());
        EXPECT_FALSE(f.cbMin->isVisible());
        // Switching to the list and back keeps the text typed into the edit.
        EXPECT_EQ(f.edMin->text(), "-80");
        f.btOk->click();
    });
    EXPECT_EQ(+G().Untergrenze, -80.0);
}

TEST_F(GrenzwertTest, APlainLimitIsNotBounded)
{
    Oeffne<TForm_G>(form, [](TForm_G& f) {
        f.edMin->setText("40000");
        // A plain number is not held to a range, so 40000 is neither marked red nor refused.
        EXPECT_FALSE(Rot(*f.edMin));
        f.btOk->click();
    });
    EXPECT_EQ(+G().Untergrenze, 40000.0);
    // The record holds only the number, and on reopening 40000 selects source item 2 rather than
    // the number edit.
    Oeffne<TForm_G>(form, [](TForm_G& f) { EXPECT_EQ(f.rgQuelle->ItemIndex(), 2); });
}

TEST_F(GrenzwertTest, TypedTextThatNamesNoSignalKeepsTheStoredLimit)
{
    Oeffne<TForm_G>(form, [](TForm_G& f) {
        f.cbMax->setEditText("Festwert 150");
        f.edMin->setText("-90");
        f.btOk->click();
    });
    // The list names fixed values 1 to 100 only, so "Festwert 150" matches no entry: the upper
    // limit stays, while the lower one is still stored.
    EXPECT_EQ(+G().Obergrenze, 32505.0);
    EXPECT_EQ(+G().Untergrenze, -90.0);
    Oeffne<TForm_G>(form, [](TForm_G& f) {
        f.cbMax->setEditText("Festwert 9");
        f.btOk->click();
    });
    // Typed text that matches an entry stores that entry as if it had been chosen.
    EXPECT_EQ(+G().Obergrenze, 32509.0);
}

TEST_F(GrenzwertTest, TheDescriptionIsStoredBeforeALimitThatFails)
{
    Oeffne<TForm_G>(form, [](TForm_G& f) {
        f.edDesc->setText("Begrenzung Vorlauf");
        f.edMin->setText("1,5");
        // A comma is not taken as a decimal point, so "1,5" marks the field red.
        EXPECT_TRUE(Rot(*f.edMin));
        f.btOk->click();
    });
    EXPECT_EQ(Zelle(5, 5).Beschreibung.Text(), "Begrenzung Vorlauf");
    // The description is stored even though the limit after it fails and keeps -100.
    EXPECT_EQ(+G().Untergrenze, -100.0);
}

TEST_F(DialogTest, CharacteristicAndCamSwitchStoreTheirPoints)
{
    TForm_K formK{ed, dialoge};
    TCell& k = Platziere('K', 3, 0);
    Oeffne<TForm_K>(formK, [](TForm_K& f) {
        EXPECT_EQ(f.edX[4]->toolTip(), "fünfter Punkt");
        for (std::size_t i = 0; i < 5; ++i) {
            // Point i (zero-based) gets X = 10·(i+1) and Y = -i, so the third point holds Y3 = -2
            // and the fifth holds X5 = 50 and Y5 = -4.
            f.edX[i]->setText(QString::number(10 * (i + 1)));
            f.edY[i]->setText(QString::number(-static_cast<int>(i)));
        }
        f.btOk->click();
    });
    EXPECT_EQ(+Modul<TKModul>(k).X1, 10.0);
    EXPECT_EQ(+Modul<TKModul>(k).Y3, -2.0);
    EXPECT_EQ(+Modul<TKModul>(k).X5, 50.0);
    EXPECT_EQ(+Modul<TKModul>(k).Y5, -4.0);

    TForm_N formN{ed, dialoge};
    TCell& n = Platziere('N', 6, 0);
    Modul<TNModul>(n).Hysterese = 2.0;
    Oeffne<TForm_N>(formN, [](TForm_N& f) {
        EXPECT_EQ(f.edHyst->text(), "2");
        // Edit index 3 is the fourth point, Punkt4.
        f.edX[3]->setText("80");
        f.edHyst->setText("0.5");
        f.btOk->click();
    });
    EXPECT_EQ(+Modul<TNModul>(n).Punkt4, 80.0);
    EXPECT_EQ(+Modul<TNModul>(n).Hysterese, 0.5);
}

// O, U and X: the box "Ausgang invers" is the record's invert flag.
TEST_F(DialogTest, GatesKeepTheirInvertFlag)
{
    TForm_O o{ed, dialoge};
    TForm_U u{ed, dialoge};
    TForm_X x{ed, dialoge};
    TForm_L l{ed, dialoge};
    int spalte = 1;
    for (TModulForm* form : std::initializer_list<TModulForm*>{&o, &u, &x, &l}) {
        SCOPED_TRACE(form->Typ());
        TCell& zelle = Platziere(form->Typ(), spalte, 0);
        spalte += 2;
        // The flag lies at byte 0 of O, U and X and at byte 4 of L.
        const std::size_t flag = form->Typ() == 'L' ? 4 : 0;
        // L names its box differently from O, U and X.
        auto* box = form->findChild<QCheckBox*>(form->Typ() == 'L' ? "Inv" : "cbInv1");
        ASSERT_NE(box, nullptr);
        Oeffne<TModulForm>(*form, [box](TModulForm& f) {
            EXPECT_FALSE(box->isChecked());
            box->setChecked(true);
            f.btOk->click();
        });
        // Reading the raw parameter byte checks that the tick lands at the flag's offset within
        // the record.
        EXPECT_EQ(zelle.Param[flag], 1);
        // Reopening shows the stored flag ticked.
        Oeffne<TModulForm>(*form, [box](TModulForm&) { EXPECT_TRUE(box->isChecked()); });
    }
}

} // namespace
