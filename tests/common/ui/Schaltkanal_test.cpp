/*
 * Checks two dialogs of the time program: TFormSP edits one switching point, and TForm_S lists a
 * channel's points with New, Edit and Delete. TSkriptDialoge stands in for showing them modally:
 * ZeigeModal runs the next queued action from ModalAktionen while the dialog is open, and
 * Protokoll grows with each dialog shown. A point editor opened from New or Edit takes the next
 * queued action, so the actions are queued in the order the dialogs appear.
 */
#include "Schaltkanal.h"

#include "QtDruck.h"
#include "SkriptDialoge.h"
#include "UnitS.h"
#include "UnitSP.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "Schaltpunkte.h"
#include "Zugangsnamen.h"

#include <gtest/gtest.h>

using namespace qvr;

namespace {

// What an operator does in "Schaltpunkt": set the days, on/off and the time, then "Ok".
std::function<void(QDialog&)> Eingabe(int tage, bool ein, int stunde, int minute)
{
    // Bit i of tage sets checkbox Tage[i], with Monday as bit 0, and clicking Ok ends the dialog
    // with mrOk.
    return [=](QDialog& d) {
        auto& sp = dynamic_cast<TFormSP&>(d);
        for (int i = 0; i < 7; ++i) {
            sp.Tage[static_cast<std::size_t>(i)]->setChecked((tage & (1 << i)) != 0);
        }
        (ein ? sp.rbEin : sp.rbAus)->setChecked(true);
        sp.spHour->setValue(stunde);
        sp.spMin->setValue(minute);
        sp.btOk->click();
    };
}

class SchaltkanalTest : public ::testing::Test
{
protected:
    // Every test starts with the dialog bound to its zeroed programm; a test may rebind it to
    // nullptr.
    SchaltkanalTest() { dialog.SetzeProgramm(&programm); }

    // Opens the dialog the way its caller does; `aktion` runs while it is shown.
    int Oeffne(const std::function<void(QDialog&)>& aktion)
    {
        // push_front puts the outer dialog's action ahead of any point-editor inputs a test queued
        // before with push_back.
        dialoge.ModalAktionen.push_front(aktion);
        return dialoge.ZeigeModal(dialog);
    }
    QStringList Liste() const
    {
        QStringList texte;
        for (int i = 0; i < dialog.lbZeit->count(); ++i) {
            texte << dialog.lbZeit->item(i)->text();
        }
        return texte;
    }

    // dialoge and formSP are declared before dialog, so both are built before TForm_S receives
    // references to them.
    TSchaltprogramm programm{};
    TSkriptDialoge dialoge;
    TFormSP formSP;
    prozess::TForm_S dialog{dialoge, formSP};
};

} // namespace

TEST(FormSP, ShowsThePointAndReturnsTheEditedOne)
{
    TSkriptDialoge dialoge;
    TFormSP sp;
    sp.Punkt = Punkt(1, 1 | 64, 18, 30);
    dialoge.ModalAktionen.push_back([](QDialog& d) {
        auto& f = dynamic_cast<TFormSP&>(d);
        EXPECT_TRUE(f.rbEin->isChecked());
        EXPECT_TRUE(f.cbMo->isChecked());
        EXPECT_FALSE(f.cbDi->isChecked());
        EXPECT_TRUE(f.cbSo->isChecked());
        EXPECT_EQ(f.spHour->value(), 18);
        EXPECT_EQ(f.spMin->value(), 30);
        f.cbMo->setChecked(false);
        f.cbFr->setChecked(true);
        f.rbAus->setChecked(true);
        f.btOk->click();
    });
    EXPECT_EQ(dialoge.ZeigeModal(sp), mrOk);
    // Mo (1) and So (64) came in; the action clears Mo and sets Fr (16), giving 16 | 64.
    EXPECT_EQ(sp.Punkt.Wochentage, 16 | 64);
    EXPECT_EQ(sp.Punkt.Ein, 0);
    EXPECT_EQ(sp.windowTitle(), "Schaltpunkt");
}

TEST(FormSP, ClosingWithoutOkLeavesThePointAsHandedIn)
{
    TSkriptDialoge dialoge;
    TFormSP sp;
    sp.Punkt = Punkt(0, 2, 7, 15);
    dialoge.ModalAktionen.push_back([](QDialog& d) { dynamic_cast<TFormSP&>(d).cbSa->setChecked(true); });
    // Without Ok the result is mrNone and Punkt stays as handed in, though Saturday was checked.
    EXPECT_EQ(dialoge.ZeigeModal(sp), mrNone);
    EXPECT_EQ(sp.Punkt.Wochentage, 2);
    EXPECT_EQ(sp.Punkt.Stunde, 7);
}

TEST(Zeitprogrammdialoge, EveryControlIsNamedForAScreenReader)
{
    TFormSP formSP;
    // The names appear in the dialog's control order, one for each control.
    EXPECT_EQ(qvr::test::Zugangsnamen(formSP).join(", ").toStdString(),
              "Mo, Di, Mi, Do, Fr, Sa, So, Aus, Ein, Stunde, Minute, Ok");
    TSkriptDialoge dialoge;
    prozess::TForm_S formS(dialoge, formSP);
    const QStringList namen = qvr::test::Zugangsnamen(formS);
    for (const QString name : {"Nummer", "Schaltpunkte", "Neu", "Edit", "Del", "Ok"}) {
        EXPECT_TRUE(namen.contains(name)) << name.toStdString();
    }
    // An empty string among the names would mean some control has no accessible name.
    EXPECT_FALSE(namen.contains(QString())) << namen.join(", ").toStdString();
}

TEST_F(SchaltkanalTest, OpensOnChannelOneOfSixteen)
{
    programm.Punkt(1, 1) = Punkt(1, 31, 6, 0);
    programm.Punkt(2, 1) = Punkt(0, 31, 22, 0);
    EXPECT_EQ(Oeffne([&](QDialog&) {
                  EXPECT_EQ(dialog.spNummer->value(), 1);
                  EXPECT_EQ(Liste(), QStringList{"Ein MoDiMiDoFr____  06:00"});
                  dialog.spNummer->setValue(2);
                  EXPECT_EQ(Liste(), QStringList{"Aus MoDiMiDoFr____  22:00"});
                  dialog.spNummer->setValue(20);
                  // The channel spin box clamps 20 down to 16.
                  EXPECT_EQ(dialog.spNummer->value(), 16);
                  dialog.btOk->click();
              }),
              mrOk);
    EXPECT_EQ(dialog.windowTitle(), "Schaltsignal");
    // Opened again it starts on channel 1 whatever was shown last.
    Oeffne([&](QDialog&) { EXPECT_EQ(dialog.spNummer->value(), 1); });
}

TEST_F(SchaltkanalTest, NewPointGoesIntoTheFirstFreeSlotAtOnce)
{
    programm.Punkt(1, 1) = Punkt(1, 1, 6, 0);
    dialoge.ModalAktionen.push_back(Eingabe(1 | 4 | 64, true, 7, 5));
    // New stores the point in the first free slot (2) as soon as the point editor returns with Ok;
    // closing the channel dialog without Ok does not undo it. Kanal and PunktNr record where it
    // went.
    const int ergebnis = Oeffne([&](QDialog&) { dialog.btNeu->click(); });
    EXPECT_EQ(ergebnis, mrNone); // closed by the close box: the point stays in the time program all the same
    EXPECT_EQ(programm.Punkt(1, 2).Wochentage, 1 | 4 | 64);
    EXPECT_EQ(programm.Punkt(1, 2).Ein, 1);
    EXPECT_EQ(programm.Punkt(1, 2).Stunde, 7);
    EXPECT_EQ(programm.Punkt(1, 2).Minute, 5);
    EXPECT_EQ(formSP.Kanal, 1);
    EXPECT_EQ(formSP.PunktNr, 2);
}

TEST_F(SchaltkanalTest, NewPointWithoutDaysIsNotStored)
{
    dialoge.ModalAktionen.push_back(Eingabe(0, true, 7, 5));
    Oeffne([&](QDialog&) {
        dialog.btNeu->click();
        EXPECT_EQ(dialog.lbZeit->count(), 0);
    });
    // A point without days is dropped, so slot 1 stays free.
    EXPECT_TRUE(programm.Punkt(1, 1).IstFrei());
}

TEST_F(SchaltkanalTest, AFullChannelTakesNoEleventhPoint)
{
    for (int p = 1; p <= 10; ++p) {
        programm.Punkt(1, p) = Punkt(p % 2, p, p, 0);
    }
    // A full copy taken beforehand; memcmp then shows that not one byte of the program changed.
    const TSchaltprogramm vorher = programm;
    Oeffne([&](QDialog&) {
        EXPECT_EQ(dialog.lbZeit->count(), 10);
        dialog.btNeu->click();
    });
    EXPECT_EQ(std::memcmp(&vorher, &programm, sizeof(programm)), 0);
    EXPECT_EQ(dialoge.Protokoll.size(), 1u); // no "Schaltpunkt" was shown
}

TEST_F(SchaltkanalTest, EditStoresAnOffPointAndKeepsAPointWhoseDaysWereCleared)
{
    programm.Punkt(1, 1) = Punkt(1, 31, 6, 0);
    programm.Punkt(1, 2) = Punkt(0, 96, 9, 30);
    // The two queued inputs go to the two Edit clicks in turn. The second has no days, so point 2
    // keeps its old 96, 9:30.
    dialoge.ModalAktionen.push_back(Eingabe(31, false, 6, 45));
    dialoge.ModalAktionen.push_back(Eingabe(0, true, 1, 1));
    Oeffne([&](QDialog&) {
        dialog.lbZeit->item(0)->setSelected(true);
        dialog.btChange->click();
        EXPECT_EQ(dialog.lbZeit->item(0)->text(), "Aus MoDiMiDoFr____  06:45");
        dialog.lbZeit->clearSelection();
        dialog.lbZeit->item(1)->setSelected(true);
        dialog.btChange->click();
    });
    EXPECT_EQ(programm.Punkt(1, 1).Ein, 0);
    EXPECT_EQ(programm.Punkt(1, 1).Minute, 45);
    EXPECT_EQ(programm.Punkt(1, 2).Wochentage, 96);
    EXPECT_EQ(programm.Punkt(1, 2).Stunde, 9);
    EXPECT_EQ(formSP.PunktNr, 2);
}

TEST_F(SchaltkanalTest, EditWithoutSelectionDoesNothing)
{
    programm.Punkt(1, 1) = Punkt(1, 31, 6, 0);
    Oeffne([&](QDialog&) { dialog.btChange->click(); });
    EXPECT_EQ(dialoge.Protokoll.size(), 1u);
}

TEST_F(SchaltkanalTest, DeleteMovesTheLaterPointsDown)
{
    for (int p = 1; p <= 4; ++p) {
        programm.Punkt(1, p) = Punkt(1, p, p, p);
    }
    Oeffne([&](QDialog&) {
        // Selecting rows 0 and 2 deletes points 1 and 3. Points 2 and 4 move down into slots 1 and
        // 2, and slots 3 and 4 become free.
        dialog.lbZeit->item(0)->setSelected(true);
        dialog.lbZeit->item(2)->setSelected(true);
        dialog.btDel->click();
        EXPECT_EQ(Liste(), (QStringList{"Ein __Di__________  02:02", "Ein ____Mi________  04:04"}));
    });
    EXPECT_EQ(programm.Punkt(1, 1).Wochentage, 2);
    EXPECT_EQ(programm.Punkt(1, 2).Wochentage, 4);
    EXPECT_TRUE(programm.Punkt(1, 3).IstFrei());
    EXPECT_TRUE(programm.Punkt(1, 4).IstFrei());
    EXPECT_EQ(AnzahlPunkte(programm, 1), 2);
}

TEST_F(SchaltkanalTest, WithoutATimeProgramNothingIsListedOrChanged)
{
    // Without a program New lists nothing and opens no point editor, so Protokoll holds only the
    // channel dialog.
    dialog.SetzeProgramm(nullptr);
    Oeffne([&](QDialog&) {
        dialog.btNeu->click();
        EXPECT_EQ(dialog.lbZeit->count(), 0);
    });
    EXPECT_EQ(dialoge.Protokoll.size(), 1u);
}
