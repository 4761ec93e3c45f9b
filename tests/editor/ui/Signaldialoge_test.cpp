/*
 * Drives the signal dialogs A, E, V, H, I, M, Q and F. Each test places a module, opens its form
 * through Oeffne and checks three things: what the form loads, what Ok writes into the module
 * record and the cell's Beschreibung, and what remains when a field fails to convert. Ok stores
 * fields in each form's own order and stops at the first failure, leaving that field and every
 * later one unchanged and recording a message in dialoge. Closing without Ok stores nothing for A.
 * F reads and writes the project-wide Festwerte table in ed as soon as it opens or its list
 * changes.
 */
#include "Signaldialoge.h"

#include "DialogHilfe.h"

#include <QCheckBox>
#include <QPushButton>

using namespace qvr;
using qvr::test::DialogTest;

namespace {

class SignaldialogTest : public DialogTest
{
protected:
    // A single A form serves every test of the fixture; other letters build their forms locally.
    TForm_A formA{ed, dialoge};
};

TEST_F(SignaldialogTest, OpeningLoadsTheRecordAndOkStoresItWithTheSignalsText)
{
    TCell& zelle = Platziere('A', 4, 6);
    TAModul& a = Modul<TAModul>(zelle);
    a.Nummer = 3;
    a.Skalierung = 0.5;
    a.Offset = -200.0;
    zelle.Fehler = -10;
    // Oeffne returns the form's modal result: mrOk after a successful Ok, and mrNone when the form
    // is closed without Ok.
    const int ergebnis = Oeffne<TForm_A>(formA, [&](TForm_A& f) {
        EXPECT_EQ(f.cbNum->count(), 256);
        // The list index is Nummer − 1: Nummer 3 selects index 2, and index 9 stores Nummer 10.
        EXPECT_EQ(f.cbNum->currentIndex(), 2);
        EXPECT_EQ(f.cbNum->currentText(), "Ausgang 3");
        EXPECT_EQ(f.edScale->text(), "0.5");
        EXPECT_EQ(f.edOffset->text(), "-200");
        EXPECT_FALSE(Rot(*f.edScale));
        // The A form has no description field; Ok takes the description from the chosen list
        // entry.
        EXPECT_EQ(f.edDesc, nullptr);
        f.cbNum->setCurrentIndex(9);
        // Surrounding spaces are trimmed and exponent notation converts, so "1E-3" stores 0.001.
        f.edScale->setText("  2.5  ");
        f.edOffset->setText("1E-3");
        f.btOk->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(ergebnis, mrOk);
    EXPECT_EQ(+a.Nummer, 10);
    EXPECT_EQ(+a.Skalierung, 2.5);
    EXPECT_EQ(+a.Offset, 0.001);
    EXPECT_EQ(zelle.Beschreibung.Text(), "Ausgang 10");
    EXPECT_EQ(+zelle.Fehler, 0);
    // Protokoll records one modal opening, under the form's caption.
    EXPECT_EQ(dialoge.Protokoll, (std::vector<QString>{"Modal: analoger Ausgang"}));
}

TEST_F(SignaldialogTest, TheCloseBoxStoresNothing)
{
    TCell& zelle = Platziere('A', 4, 6);
    Modul<TAModul>(zelle).Nummer = 3;
    zelle.Fehler = -10;
    const TCell vorher = zelle;
    const int ergebnis = Oeffne<TForm_A>(formA, [](TForm_A& f) {
        // The fields are changed but Ok is never clicked, so the cell must keep every byte of
        // vorher.
        f.cbNum->setCurrentIndex(0);
        f.edScale->setText("7");
    });
    EXPECT_EQ(ergebnis, mrNone);
    EXPECT_TRUE(GleicheBytes(zelle, vorher));
}

TEST_F(SignaldialogTest, AnInvalidNumberTurnsRedWhileTypedAndStopsOk)
{
    TCell& zelle = Platziere('A', 4, 6);
    TAModul& a = Modul<TAModul>(zelle);
    a.Nummer = 3;
    a.Skalierung = 1.0;
    a.Offset = 4.0;
    zelle.Beschreibung.Setze("Ausgang 3");
    zelle.Fehler = -10;
    Oeffne<TForm_A>(formA, [&](TForm_A& f) {
        // A decimal comma does not convert, so the field turns red. Ok stays enabled, and the
        // failure is only reported on click.
        f.edScale->setText("1,5");
        EXPECT_TRUE(Rot(*f.edScale));
        EXPECT_TRUE(f.btOk->isEnabled());
        f.cbNum->setCurrentIndex(4);
        f.edOffset->setText("8");
        f.btOk->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(dialoge.Fehlermeldungen(), QStringList{"'1,5' ist kein gültiger Gleitkommawert"});
        // Fields before the failing one are stored, the failing one and all behind it are not.
        EXPECT_EQ(+a.Nummer, 5);
        EXPECT_EQ(+a.Skalierung, 1.0);
        EXPECT_EQ(+a.Offset, 4.0);
        EXPECT_EQ(zelle.Beschreibung.Text(), "Ausgang 3");
        EXPECT_EQ(+zelle.Fehler, -10);

        // Once the scale converts, the same opening stores the remaining fields and clears Fehler.
        f.edScale->setText("1.5");
        EXPECT_FALSE(Rot(*f.edScale));
        f.btOk->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(+a.Skalierung, 1.5);
    EXPECT_EQ(+a.Offset, 8.0);
    EXPECT_EQ(+zelle.Fehler, 0);
}

// A, E and V store the same controls in different orders: what a failing scale leaves behind.
TEST_F(SignaldialogTest, AFailingScaleKeepsWhatEachLetterStoredBeforeIt)
{
    TForm_E formE{ed, dialoge};
    TForm_V formV{ed, dialoge};
    // One case per letter. Form is the shared scaling base, Liste is the letter's signal list, and
    // BeschreibungVorher says whether the form writes the description before the scale. Spalte
    // keeps the three cells apart.
    struct TFall
    {
        TSkalierForm* Form;
        char Typ;
        QComboBox* Liste;
        bool BeschreibungVorher;
        int Spalte;
    };
    for (const TFall& fall :
         {TFall{&formA, 'A', formA.cbNum, false, 2}, TFall{&formE, 'E', formE.cbFuehler, false, 4},
          TFall{&formV, 'V', formV.cbNum, true, 6}}) {
        SCOPED_TRACE(fall.Typ);
        TCell& zelle = Platziere(fall.Typ, fall.Spalte, 2);
        // The first four bytes of the record hold the signal number for all three letters.
        std::memcpy(zelle.Param, "\x01\0\0\0", 4); // signal 1 in every one of the three records
        Oeffne<TSkalierForm>(*fall.Form, [&](TSkalierForm& f) {
            // List index 6 stores signal 7 in byte 0 for every letter, because the number is
            // stored before the failing scale.
            fall.Liste->setCurrentIndex(6);
            f.edScale->setText("x");
            f.btOk->click();
        });
        EXPECT_EQ(zelle.Param[0], 7);
        // Only V writes its description before the scale, so only its cell has one after the
        // failed Ok.
        EXPECT_EQ(zelle.Beschreibung.Leer(), !fall.BeschreibungVorher);
    }
    EXPECT_EQ(Zelle(6, 2).Beschreibung.Text(), "Variable 7");
    // The V list is far longer than the 256 entries of the A list.
    EXPECT_EQ(formV.cbNum->count(), 9216);
}

TEST_F(SignaldialogTest, TheListShowsTheTextsAsTheyAreAtEachOpening)
{
    TCell& zelle = Platziere('E', 0, 0);
    Modul<TEModul>(zelle).Nummer = 1;
    TForm_E formE{ed, dialoge};
    // The first opening builds the list before the text changes; the second must show the new
    // text.
    Oeffne<TForm_E>(formE);
    ed.ETexte.Setze(1, "Aussentemperatur Nord"); // 21 characters: stored whole
    Oeffne<TForm_E>(formE, [](TForm_E& f) {
        EXPECT_EQ(f.cbFuehler->itemText(0), "Aussentemperatur Nord");
        f.btOk->click();
    });
    EXPECT_EQ(zelle.Beschreibung.Text(), "Aussentemperatur Nord");
}

TEST_F(SignaldialogTest, AnAuxiliarySignalStoresItsNumberAndText)
{
    TCell& zelle = Platziere('H', 5, 5);
    Modul<THModul>(zelle).Nummer = 256;
    TForm_H formH{ed, dialoge};
    Oeffne<TForm_H>(formH, [](TForm_H& f) {
        // Nummer 256 selects the last of the indexes, 255; index 11 stores 12 with the text of
        // entry 12.
        EXPECT_EQ(f.cbSignal->currentIndex(), 255);
        f.cbSignal->setCurrentIndex(11);
        f.btOk->click();
    });
    EXPECT_EQ(+Modul<THModul>(zelle).Nummer, 12);
    EXPECT_EQ(zelle.Beschreibung.Text(), "Hilfssignal 12");
}

// I, M and Q: the invert box shows each module's own flag, whatever the previous module had.
TEST_F(SignaldialogTest, TheInvertBoxFollowsEachModule)
{
    TForm_I formI{ed, dialoge};
    TForm_M formM{ed, dialoge};
    TForm_Q formQ{ed, dialoge};
    struct TFall
    {
        TSignalForm* Form;
        char Typ;
        QCheckBox* Box;
        QComboBox* Liste;
        const char* Text;
    };
    for (const TFall& fall : {TFall{&formI, 'I', formI.cbInv, formI.cbNum, "Digitaleingang 4"},
                              TFall{&formM, 'M', formM.Inv, formM.cbSignal, "Merker 4"},
                              TFall{&formQ, 'Q', formQ.cbInv, formQ.cbNummer, "Digitalausgang 4"}}) {
        SCOPED_TRACE(fall.Typ);
        // Records of I, M and Q: the number at byte 0, the invert flag at byte 4.
        TCell& ohne = Platziere(fall.Typ, 1, 1);
        ohne.Param[0] = 2;
        TCell& mit = Platziere(fall.Typ, 3, 1);
        mit.Param[0] = 4;
        mit.Param[4] = 1;
        // The cell without the flag is opened first, so a box left checked by a previous opening
        // would show up in the second opening.
        Waehle(1, 1);
        Oeffne<TSignalForm>(*fall.Form, [&](TSignalForm&) { EXPECT_FALSE(fall.Box->isChecked()); });
        Waehle(3, 1);
        Oeffne<TSignalForm>(*fall.Form, [&](TSignalForm& f) {
            EXPECT_TRUE(fall.Box->isChecked());
            // Byte 0 holds 4, which selects list index 3.
            EXPECT_EQ(fall.Liste->currentIndex(), 3);
            f.btOk->click();
        });
        EXPECT_EQ(mit.Param[4], 1);
        EXPECT_EQ(mit.Beschreibung.Text(), fall.Text);
        Oeffne<TSignalForm>(*fall.Form, [&](TSignalForm& f) {
            // Unchecking and Ok writes 0 back into byte 4.
            fall.Box->setChecked(false);
            f.btOk->click();
        });
        EXPECT_EQ(mit.Param[4], 0);
    }
}

class KonstantenTest : public DialogTest
{
protected:
    TForm_F form{ed, dialoge};
};

TEST_F(KonstantenTest, OpeningShowsAndWritesTheProjectWideValue)
{
    // The module's own Wert of 99 differs from the shared value, so the test can see opening
    // overwrite it with 2.
    ed.Festwerte[7] = 2.0;
    TCell& zelle = Platziere('F', 2, 3);
    TFModul& f = Modul<TFModul>(zelle);
    f.Nummer = 7;
    f.Wert = 99.0;
    Oeffne<TForm_F>(form, [&](TForm_F& d) {
        EXPECT_EQ(d.cbSignal->currentIndex(), 6);
        EXPECT_EQ(d.edConst->text(), "2");
        EXPECT_EQ(+f.Wert, 2.0);
    });
    EXPECT_EQ(+f.Wert, 2.0); // the close box does not undo what opening wrote
}

TEST_F(KonstantenTest, ChoosingAnotherSignalMovesTheModulePastTheCloseBox)
{
    ed.Festwerte[7] = 2.0;
    ed.Festwerte[9] = -4.5;
    TCell& zelle = Platziere('F', 2, 3);
    TFModul& f = Modul<TFModul>(zelle);
    f.Nummer = 7;
    Oeffne<TForm_F>(form, [&](TForm_F& d) {
        // Index 8 is signal 9. Selecting it moves the module at once and shows that signal's
        // shared value, even though the form is then closed without Ok.
        d.cbSignal->setCurrentIndex(8);
        EXPECT_EQ(d.edConst->text(), "-4.5");
    });
    EXPECT_EQ(+f.Nummer, 9);
    EXPECT_EQ(+f.Wert, -4.5);
    // Moving away from signal 7 leaves its shared value alone.
    EXPECT_EQ(ed.Festwerte[7], 2.0);
}

TEST_F(KonstantenTest, OkSetsTheValueOfTheSignal)
{
    TCell& zelle = Platziere('F', 2, 3);
    TFModul& f = Modul<TFModul>(zelle);
    f.Nummer = 1;
    Oeffne<TForm_F>(form, [](TForm_F& d) {
        // Ok writes 3.5 both into the shared table at index 7 and into the module, and sets the
        // description from the signal.
        d.cbSignal->setCurrentIndex(6);
        d.edConst->setText("3.5");
        d.btOk->click();
    });
    EXPECT_EQ(+f.Nummer, 7);
    EXPECT_EQ(+f.Wert, 3.5);
    EXPECT_EQ(ed.Festwerte[7], 3.5);
    EXPECT_EQ(zelle.Beschreibung.Text(), "Festwert 7");
}

TEST_F(KonstantenTest, ANumberOutsideTheSignalsBecomesOne)
{
    ed.Festwerte[1] = 8.0;
    TCell& zelle = Platziere('F', 2, 3);
    TFModul& f = Modul<TFModul>(zelle);
    // Outside the list's range, the number is replaced by 1 while the form opens. The form then
    // shows Festwerte[1].
    f.Nummer = 300;
    Oeffne<TForm_F>(form, [&](TForm_F& d) {
        EXPECT_EQ(+f.Nummer, 1);
        EXPECT_EQ(d.cbSignal->currentIndex(), 0);
        EXPECT_EQ(d.edConst->text(), "8");
        d.edConst->setText("1.25");
        d.btOk->click();
    });
    EXPECT_EQ(ed.Festwerte[1], 1.25);
    EXPECT_EQ(+f.Wert, 1.25);
}

TEST_F(KonstantenTest, AValueThatDoesNotConvertLeavesTheSharedValue)
{
    ed.Festwerte[3] = 6.0;
    TCell& zelle = Platziere('F', 2, 3);
    Modul<TFModul>(zelle).Nummer = 3;
    Oeffne<TForm_F>(form, [&](TForm_F& d) {
        // An empty text does not convert: it is marked red, Ok fails, and the shared value keeps
        // 6.
        d.edConst->setText("");
        EXPECT_TRUE(Rot(*d.edConst));
        d.btOk->click();
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(ed.Festwerte[3], 6.0);
    EXPECT_EQ(dialoge.Fehlermeldungen().size(), 1);
}

} // namespace
