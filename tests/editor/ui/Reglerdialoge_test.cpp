/*
 * Drives the R, J, T, P, W and Z dialogs against module records placed in editor cells. Each test
 * places a module with Platziere, fills its record through Modul, and may pick a later cell of the
 * module with Waehle. It then opens the form with Oeffne, which runs a lambda on the open form.
 * The lambdas type into fields, check the red marking that Rot reports while text does not
 * convert, and click Ok. Ok stores the fields in the form's own order and stops at the first one
 * that fails; the form stays visible and a message goes to dialoge.
 */
#include "Quellwahl.h"
#include "Reglerdialoge.h"

#include "DialogHilfe.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

using namespace qvr;
using qvr::test::DialogTest;

namespace {

TEST_F(DialogTest, ControllerLoadsAndStoresItsFourTimes)
{
    TForm_R form{ed, dialoge};
    // Waehle(7, 4) later selects a lower cell of this module, so the test expects the form to find
    // the head cell kopf from any of the module's cells.
    TCell& kopf = Platziere('R', 7, 2);
    TRModul& r = Modul<TRModul>(kopf);
    r.PBand = 10.0;
    r.Nachstellzeit = 200.0;
    r.Vorhaltezeit = 50.0;
    r.Verstaerkung = 1.0;
    kopf.Beschreibung.Setze("Regler");
    // A nonzero Fehler shows two outcomes: a failed Ok leaves it at -3, and a successful Ok resets
    // it to 0.
    kopf.Fehler = -3;
    Waehle(7, 4); // the third cell, with the reset input
    Oeffne<TForm_R>(form, [](TForm_R& f) {
        EXPECT_EQ(f.edP->text(), "10");
        EXPECT_EQ(f.edI->text(), "200");
        EXPECT_EQ(f.edD->text(), "50");
        EXPECT_EQ(f.edS->text(), "1");
        f.edP->setText("25");
        // The embedded space keeps the text from converting, so the field is marked red as soon as
        // it is typed.
        f.edI->setText("3 0");
        EXPECT_TRUE(Rot(*f.edI));
        f.edD->setText("0");
        f.btOk->click();
        // Ok fails on edI, so the form stays open and the lambda ends without a successful Ok.
        EXPECT_TRUE(f.isVisible());
    });
    EXPECT_EQ(+r.PBand, 25.0);
    EXPECT_EQ(+r.Nachstellzeit, 200.0);
    EXPECT_EQ(+r.Vorhaltezeit, 50.0);
    EXPECT_EQ(+kopf.Fehler, -3);
    // Reopening reloads the record, so the stored 25 appears in edP.
    Oeffne<TForm_R>(form, [](TForm_R& f) {
        EXPECT_EQ(f.edP->text(), "25");
        f.edI->setText("120");
        // A negative gain converts and is stored as -1.5.
        f.edS->setText("-1.5");
        f.edDesc->setText("Heizkreis");
        f.btOk->click();
    });
    EXPECT_EQ(+r.Nachstellzeit, 120.0);
    EXPECT_EQ(+r.Verstaerkung, -1.5);
    EXPECT_EQ(kopf.Beschreibung.Text(), "Heizkreis");
    // Only the successful Ok writes the typed description and clears Fehler.
    EXPECT_EQ(+kopf.Fehler, 0);
}

TEST_F(DialogTest, CounterRefusesANegativeRunTimeAndKeepsALargeOne)
{
    TForm_J form{ed, dialoge};
    TCell& kopf = Platziere('J', 2, 0);
    TJModul& j = Modul<TJModul>(kopf);
    j.Funktion = 1;
    j.Laufzeit = 100;
    j.MaxDiff = 10.0;
    // The form shows Abtastzeit in edDiffZu, so this negative value appears there as "-10".
    j.Abtastzeit = -10.0;
    Waehle(2, 3); // the fourth of five cells
    Oeffne<TForm_J>(form, [](TForm_J& f) {
        EXPECT_EQ(f.cbFunction->currentText(), "Z\u00e4hler");
        EXPECT_EQ(f.edAZeit->text(), "100");
        EXPECT_EQ(f.edDiffAuf->text(), "10");
        EXPECT_EQ(f.edDiffZu->text(), "-10");
        // The run time is unsigned, so "-1" turns red while typed, and Ok reports it as no valid
        // integer.
        f.edAZeit->setText("-1");
        EXPECT_TRUE(Rot(*f.edAZeit));
        f.btOk->click();
        EXPECT_TRUE(f.isVisible());
    });
    EXPECT_EQ(dialoge.Fehlermeldungen(), QStringList{"'-1' ist kein gültiger Integerwert"});
    EXPECT_EQ(+j.Laufzeit, 100u);

    // 4294967295 is 2^32 − 1, the largest unsigned 32-bit value. It must load, stay unmarked and
    // store back unchanged.
    j.Laufzeit = 4294967295u;
    Oeffne<TForm_J>(form, [](TForm_J& f) {
        EXPECT_EQ(f.edAZeit->text(), "4294967295");
        EXPECT_FALSE(Rot(*f.edAZeit));
        f.btOk->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(+j.Laufzeit, 4294967295u);
    // The second, successful Ok adds no message to the one from the first opening.
    EXPECT_EQ(dialoge.Fehlermeldungen().size(), 1);
}

TEST_F(DialogTest, TimerFunctionListTakesNoTypingAndStoresItsPosition)
{
    TForm_T form{ed, dialoge};
    TCell& zelle = Platziere('T', 4, 4);
    TTModul& t = Modul<TTModul>(zelle);
    t.Parameter1 = 100;
    t.Parameter2 = 100;
    Oeffne<TForm_T>(form, [&t](TForm_T& f) {
        // The list accepts no typing and offers exactly three functions.
        EXPECT_FALSE(f.cbFunction->isEditable());
        EXPECT_EQ(f.cbFunction->count(), 3);
        EXPECT_EQ(f.cbFunction->toolTip(), "Timerfunktion");
        f.cbFunction->setCurrentIndex(1);
        f.cbInv1->setChecked(true);
        f.edParam1->setText("-3");
        f.edParam2->setText("2.5"); // fails: Parameter 1 is stored, function and flag are not
        f.btOk->click();
        EXPECT_EQ(+t.Parameter1, -3);
        EXPECT_EQ(+t.Funktion, 0);
        EXPECT_EQ(+t.Invers, 0);
        // Correcting the failing field and clicking Ok again in the same opening stores
        // everything, including the index 1 and the flag chosen earlier.
        f.edParam2->setText("30");
        f.btOk->click();
    });
    // Funktion holds the list position that was chosen, here 1.
    EXPECT_EQ(+t.Funktion, 1);
    EXPECT_EQ(+t.Invers, 1);
    EXPECT_EQ(+t.Parameter1, -3);
    EXPECT_EQ(+t.Parameter2, 30);
}

TEST_F(DialogTest, PulseDurationIsAnInteger)
{
    TForm_P form{ed, dialoge};
    TCell& zelle = Platziere('P', 4, 4);
    Oeffne<TForm_P>(form, [](TForm_P& f) {
        // A freshly placed P module shows a duration of 0.
        EXPECT_EQ(f.edDauer->text(), "0");
        f.edDauer->setText("-3");
        // A negative integer is accepted while typing; only the fraction "1.5" turns red.
        EXPECT_FALSE(Rot(*f.edDauer));
        f.edDauer->setText("1.5");
        EXPECT_TRUE(Rot(*f.edDauer));
        // Spaces around the number are tolerated and 45 is stored.
        f.edDauer->setText(" 45 ");
        f.cbInv1->setChecked(true);
        f.btOk->click();
    });
    EXPECT_EQ(+Modul<TPModul>(zelle).Dauer, 45);
    EXPECT_EQ(+Modul<TPModul>(zelle).Invers, 1);
}

class RestwaermeTest : public DialogTest
{
protected:
    // Every field gets a distinct value, so the tests can tell which fields the form rewrites and
    // which it keeps.
    RestwaermeTest()
    {
        TWModul& w = W();
        w.Kanal = 1;
        w.HeizfaktorEin = 5.0;
        w.KuehlfaktorEin = 0.7;
        w.HeizfaktorAus = 100.0;
        w.KuehlfaktorAus = 0.3;
        w.Wichtung = 10.0;
        w.MinEinzeit = 20;
        w.MinAuszeit = 20;
        w.MaxOptZeit = 240;
        w.AuslegungMin = -12.0;
        w.AuslegungMax = 20.0;
        w.Komfort = 1.0;
        w.Speicher = 77;
    }
    TWModul& W() { return Modul<TWModul>(kopf_); }

    // kopf_ is declared before form, so the cell exists before the form is built and before the
    // constructor body fills it through W().
    TCell& kopf_ = Platziere('W', 9, 10);
    TForm_W form{ed, dialoge};
};

TEST_F(RestwaermeTest, TemperaturesAreStoredAsTypedAndTheCoolingFactorsCleared)
{
    // Row 13 is a lower cell of the module placed at row 10.
    Waehle(9, 13);
    Oeffne<TForm_W>(form, [](TForm_W& f) {
        EXPECT_EQ(f.spNummer->value(), 1);
        EXPECT_EQ(f.edMaxZeit->text(), "240");
        EXPECT_EQ(f.edHFaktorA->text(), "100");
        EXPECT_EQ(f.edMinAusl->text(), "-12");
        f.edMinAusl->setText("-10");
        f.edMaxAusl->setText("30");
        f.edRegel->setText("2");
        f.spNummer->setValue(5);
        f.btOk->click();
    });
    const TWModul& w = W();
    EXPECT_EQ(+w.Kanal, 5);
    EXPECT_EQ(+w.AuslegungMin, -10.0);
    EXPECT_EQ(+w.AuslegungMax, 30.0);
    EXPECT_EQ(+w.Komfort, 2.0);
    // The cooling factors come back as 0 although the test never touched them. MaxOptZeit and
    // Speicher keep 240 and 77.
    EXPECT_EQ(+w.KuehlfaktorEin, 0.0);
    EXPECT_EQ(+w.KuehlfaktorAus, 0.0);
    EXPECT_EQ(+w.MaxOptZeit, 240);
    EXPECT_EQ(+w.Speicher, 77);

    // Opening again and "Ok" without a change keeps every value.
    const TCell vorher = kopf_;
    Oeffne<TForm_W>(form, [](TForm_W& f) { f.btOk->click(); });
    EXPECT_TRUE(GleicheBytes(kopf_, vorher));
}

TEST_F(RestwaermeTest, TheComfortBandIsNotNegative)
{
    Oeffne<TForm_W>(form, [](TForm_W& f) {
        // The comfort band turns red below zero; zero itself is accepted.
        f.edRegel->setText("-1");
        EXPECT_TRUE(Rot(*f.edRegel));
        f.edRegel->setText("0");
        EXPECT_FALSE(Rot(*f.edRegel));
    });
}

TEST_F(RestwaermeTest, TheChannelIsBroughtIntoItsRange)
{
    // Each pair is a stored channel and the value the spin box shows. For example, 40 shows as 32
    // and -3 shows as 0, while 0 and 17 show unchanged.
    for (const auto& [kanal, gezeigt] :
         {std::pair{40, 32}, std::pair{-3, 0}, std::pair{0, 0}, std::pair{17, 17}}) {
        // Every iteration rewrites the same record and reopens the same form.
        W().Kanal = kanal;
        Oeffne<TForm_W>(form, [gezeigt](TForm_W& f) { EXPECT_EQ(f.spNummer->value(), gezeigt); });
    }
}

class ZweipunktTest : public DialogTest
{
protected:
    ZweipunktTest()
    {
        TCell& zelle = Platziere('Z', 5, 5);
        Modul<TZModul>(zelle).Einschaltpunkt = 55.0;
        Modul<TZModul>(zelle).Ausschaltpunkt = 32650.0; // H 50
    }
    TZModul& Z() { return Modul<TZModul>(Zelle(5, 5)); }

    TForm_Z form{ed, dialoge};
};

TEST_F(ZweipunktTest, PlainThresholdsStayBelowTheReferences)
{
    Oeffne<TForm_Z>(form, [](TForm_Z& f) {
        EXPECT_EQ(f.edEin->text(), "55");
        // The stored Ausschaltpunkt makes the form select source 2 and show the list entry
        // "Hilfssignal 50" instead of a number.
        EXPECT_EQ(f.rgQuelle1->ItemIndex(), 2);
        EXPECT_EQ(f.cbAus->currentText(), "Hilfssignal 50");
        // Plain thresholds are accepted up to 32499; from 32500 on the field turns red.
        f.edEin->setText("32499");
        EXPECT_FALSE(Rot(*f.edEin));
        f.edEin->setText("32500");
        EXPECT_TRUE(Rot(*f.edEin));
        // Switching Ein to source item 1 and list entry 4 makes Ok store 32505 instead of the red
        // typed text.
        f.rgQuelle->Item(1)->click();
        f.cbEin->setCurrentIndex(4);
        f.Inv->setChecked(true);
        f.btOk->click();
    });
    EXPECT_EQ(+Z().Einschaltpunkt, 32505.0);
    EXPECT_EQ(+Z().Ausschaltpunkt, 32650.0);
    EXPECT_EQ(+Z().Invers, 1);
}

TEST_F(ZweipunktTest, ChoosingANumberAgainStoresTheEditsNumber)
{
    Oeffne<TForm_Z>(form, [](TForm_Z& f) {
        // Item 0 shows the number field edAus in place of the list.
        f.rgQuelle1->Item(0)->click();
        EXPECT_TRUE(f.edAus->isVisible());
        f.edAus->setText("45");
        f.btOk->click();
    });
    EXPECT_EQ(+Z().Ausschaltpunkt, 45.0);
    Oeffne<TForm_Z>(form, [](TForm_Z& f) {
        // Reopening restores source 0 for the stored number and keeps cbAus hidden.
        EXPECT_EQ(f.rgQuelle1->ItemIndex(), 0);
        EXPECT_FALSE(f.cbAus->isVisible());
    });
}

} // namespace
