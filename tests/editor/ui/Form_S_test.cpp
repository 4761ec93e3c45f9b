/*
 * Tests the dialog of the switch-signal module S. It shows the module's channel in a spin box
 * limited to 32, its invert flag, its description and the channel's switch points from the
 * project's time program. Its "Neu" button opens the point dialog TFormSP to add a point. The
 * fixture places one S module on channel 3 and names channels 3 and 7 in the editor's channel
 * texts. Moving the channel, or opening with an empty description, copies a channel text into the
 * description at once. Channel and flag are stored only by "Ok", which also writes the description
 * back as the channel's text.
 */
#include "Form_S.h"

#include "DialogHilfe.h"
#include "UnitS.h"
#include "UnitSP.h"
#include "Zugangsnamen.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using namespace qvr;
using qvr::test::DialogTest;

namespace {

// Builds a switched-on point; `tage` is the weekday mask, in which bits 0 and 1 are Monday and
// Tuesday, as the point dialog stores them further down.
TSchaltpunkt Punkt(int tage, int stunde, int minute)
{
    TSchaltpunkt p{};
    p.Ein = 1;
    p.Wochentage = tage;
    p.Stunde = stunde;
    p.Minute = minute;
    return p;
}

class SchaltsignalTest : public DialogTest
{
protected:
    SchaltsignalTest()
    {
        TCell& zelle = Platziere('S', 0, 4);
        Modul<TSModul>(zelle).Kanal = 3;
        zelle.Beschreibung.Setze("Pumpe Heizkreis");
        ed.STexte.Setze(3, "Kanal drei");
        ed.STexte.Setze(7, "Kanal sieben");
    }
    TCell& S() { return Zelle(0, 4); }
    QStringList Liste() const
    {
        QStringList texte;
        for (int i = 0; i < form.lbZeit->count(); ++i) {
            texte << form.lbZeit->item(i)->text();
        }
        return texte;
    }

    // Declared before `form`, which takes it by reference in its initializer, so it must already
    // exist.
    TFormSP formSP;
    TForm_S form{ed, dialoge, formSP};
};

TEST_F(SchaltsignalTest, OpeningShowsTheModuleAndItsChannelsPoints)
{
    // Mask 31 (bits 0 to 4) lists Monday to Friday and mask 96 (bits 5 and 6) lists Saturday and
    // Sunday, as the expected rows below show.
    ed.Schaltprogramm.Punkt(3, 1) = Punkt(31, 6, 5);
    ed.Schaltprogramm.Punkt(3, 2) = Punkt(96, 8, 0);
    Modul<TSModul>(S()).Invers = 1;
    const int ergebnis = Oeffne<TForm_S>(form, [this](TForm_S& f) {
        EXPECT_EQ(f.spNummer->value(), 3);
        EXPECT_EQ(f.spNummer->maximum(), 32);
        EXPECT_TRUE(f.cbInv->isChecked());
        EXPECT_EQ(f.edDesc->text(), "Pumpe Heizkreis");
        EXPECT_EQ(Liste(), (QStringList{"Ein MoDiMiDoFr____  06:05", "Ein __________SaSo  08:00"}));
    });
    // Closing without "Ok" gives mrNone, and the log holds exactly the one modal opening, named by
    // the dialog's caption.
    EXPECT_EQ(ergebnis, mrNone);
    EXPECT_EQ(dialoge.Protokoll, (std::vector<QString>{"Modal: Schaltsignal"}));
}

// The captions beside the description and the invert box are separate labels: a screen reader
// learns the controls' names only from the controls themselves.
TEST_F(SchaltsignalTest, EveryControlIsNamedForAScreenReader)
{
    const QStringList namen = qvr::test::Zugangsnamen(form);
    for (const QString name : {"Beschreibung", "Nummer", "Invertierung", "Schaltpunkte", "Ok"}) {
        EXPECT_TRUE(namen.contains(name)) << name.toStdString();
    }
    EXPECT_FALSE(namen.contains(QString())) << namen.join(", ").toStdString();
}

TEST_F(SchaltsignalTest, OkStoresChannelInvertFlagAndDescriptionAndNamesTheChannel)
{
    // A nonzero error mark on the cell is cleared by "Ok".
    S().Fehler = -10;
    const int ergebnis = Oeffne<TForm_S>(form, [](TForm_S& f) {
        f.spNummer->setValue(7);
        // Moving the spin to 7 already replaces the description with channel 7's text.
        EXPECT_EQ(f.edDesc->text(), "Kanal sieben");
        f.edDesc->setText("Lüftung Saal");
        f.cbInv->setChecked(true);
        f.btOk->click();
    });
    EXPECT_EQ(ergebnis, mrOk);
    const TSModul& s = Modul<TSModul>(S());
    EXPECT_EQ(+s.Kanal, 7);
    EXPECT_EQ(+s.Invers, 1);
    // The description is stored with one byte per character, so "ü" arrives as byte 0xFC.
    EXPECT_EQ(S().Beschreibung.Text(), "L\xFC"
                                       "ftung Saal");
    EXPECT_EQ(ed.STexte[7], "L\xFC"
                            "ftung Saal");
    // Only the channel shown on "Ok" gets the new text; channel 3 keeps its name.
    EXPECT_EQ(ed.STexte[3], "Kanal drei");
    EXPECT_EQ(+S().Fehler, 0);
}

TEST_F(SchaltsignalTest, TheCloseBoxKeepsChannelAndFlagButAChannelChangeHasNamedTheModule)
{
    Oeffne<TForm_S>(form, [](TForm_S& f) {
        f.spNummer->setValue(7);
        f.cbInv->setChecked(true);
        f.edDesc->setText("verworfen");
    });
    EXPECT_EQ(+Modul<TSModul>(S()).Kanal, 3);
    EXPECT_EQ(+Modul<TSModul>(S()).Invers, 0);
    // The close box drops the typed text, but the copy made when the spin moved to 7 has already
    // reached the module.
    EXPECT_EQ(S().Beschreibung.Text(), "Kanal sieben");
    EXPECT_EQ(ed.STexte[7], "Kanal sieben");
}

TEST_F(SchaltsignalTest, OpeningOnAnotherChannelKeepsTheModulesDescription)
{
    TCell& zweite = Platziere('S', 4, 4);
    Modul<TSModul>(zweite).Kanal = 7;
    zweite.Beschreibung.Setze("Licht Flur");
    Waehle(0, 4);
    // The first module, on channel 3, is opened and closed first, so the second opening directly
    // follows one on a different channel.
    Oeffne<TForm_S>(form);
    Waehle(4, 4);
    Oeffne<TForm_S>(form, [](TForm_S& f) {
        EXPECT_EQ(f.spNummer->value(), 7);
        EXPECT_EQ(f.edDesc->text(), "Licht Flur");
    });
    EXPECT_EQ(zweite.Beschreibung.Text(), "Licht Flur");
}

TEST_F(SchaltsignalTest, ChannelsOutsideTheRangeAndAnEmptyDescription)
{
    struct TFall
    {
        std::int32_t Kanal;
        int Gezeigt;
        std::int32_t Gespeichert; // in the record after opening
        const char* Beschreibung;
    };
    ed.STexte.Setze(1, "Kanal eins");
    ed.STexte.Setze(32, "Kanal 32");
    // An empty description takes the text of the channel the spin shows.
    for (const TFall& fall :
         {TFall{0, 1, 0, "Kanal eins"}, TFall{40, 32, 32, "Kanal 32"}, TFall{3, 3, 3, "Kanal drei"}}) {
        // Channel 0 shows as 1 yet stays 0 in the record until "Ok". Channel 40 shows as 32 and is
        // already stored as 32 by the opening itself.
        Modul<TSModul>(S()).Kanal = fall.Kanal;
        S().Beschreibung.Setze("");
        Oeffne<TForm_S>(form, [&](TForm_S& f) {
            EXPECT_EQ(f.spNummer->value(), fall.Gezeigt) << fall.Kanal;
            EXPECT_EQ(f.edDesc->text().toStdString(), fall.Beschreibung) << fall.Kanal;
        });
        EXPECT_EQ(+Modul<TSModul>(S()).Kanal, fall.Gespeichert);
        // The channel text shown in the edit also lands in the record, without "Ok".
        EXPECT_EQ(S().Beschreibung.Text(), fall.Beschreibung);
    }
}

TEST_F(SchaltsignalTest, OkOnAModuleOfChannelZeroKeepsTheTextOfTheChannelShown)
{
    ed.STexte.Setze(1, "Heizzeit");
    Modul<TSModul>(S()).Kanal = 0;
    S().Beschreibung.Setze("");
    const int ergebnis = Oeffne<TForm_S>(form, [](TForm_S& f) { f.btOk->click(); });
    EXPECT_EQ(ergebnis, mrOk);
    // "Ok" stores the shown channel 1. The description written back as channel 1's text is that
    // text itself, so it stays "Heizzeit".
    EXPECT_EQ(+Modul<TSModul>(S()).Kanal, 1);
    EXPECT_EQ(ed.STexte[1], "Heizzeit");
    EXPECT_EQ(S().Beschreibung.Text(), "Heizzeit");
}

TEST_F(SchaltsignalTest, NewPointsGoIntoTheProjectsTimeProgram)
{
    // "Schaltpunkt": Monday and Tuesday, on at 7:30.
    const auto eingabe = [](QDialog& d) {
        auto& sp = dynamic_cast<TFormSP&>(d);
        sp.cbMo->setChecked(true);
        sp.cbDi->setChecked(true);
        sp.rbEin->setChecked(true);
        sp.spHour->setValue(7);
        sp.spMin->setValue(30);
        sp.btOk->click();
    };
    Oeffne<TForm_S>(form, [&](TForm_S& f) {
        // Queued while the S dialog is already open, so the next modal shown, the point dialog
        // that "Neu" opens, runs it.
        dialoge.ModalAktionen.push_back(eingabe);
        f.btNeu->click();
    });
    const TSchaltpunkt& p = ed.Schaltprogramm.Punkt(3, 1);
    // Monday and Tuesday make mask 3.
    EXPECT_EQ(+p.Wochentage, 3);
    EXPECT_EQ(+p.Stunde, 7);
    EXPECT_EQ(+p.Minute, 30);
    EXPECT_EQ(+p.Ein, 1);

    // A full channel takes no eleventh point: "Schaltpunkt" is not even shown.
    for (int i = 1; i <= PunkteProKanal; ++i) {
        // Fills every one of channel 3's PunkteProKanal slots, which the list below shows as 10
        // rows.
        ed.Schaltprogramm.Punkt(3, i) = Punkt(1, i, 0);
    }
    const TSchaltprogramm vorher = ed.Schaltprogramm;
    dialoge.Protokoll.clear();
    Oeffne<TForm_S>(form, [this](TForm_S& f) {
        EXPECT_EQ(Liste().size(), 10);
        f.btNeu->click();
    });
    EXPECT_EQ(dialoge.Protokoll, (std::vector<QString>{"Modal: Schaltsignal"}));
    // The byte comparison proves that the click changed no point of any channel.
    EXPECT_EQ(std::memcmp(&vorher, &ed.Schaltprogramm, sizeof vorher), 0);
}

} // namespace
