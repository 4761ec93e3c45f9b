// The runtime's main window offscreen: its controls, the debugger panel and the events it hands
// to the control.
#include "Form1.h"
#include "QtDruck.h"
#include "Schaltkanal.h"
#include "SkriptDialoge.h"
#include "TempOrdner.h"
#include "TestAbbild.h"
#include "UnitSP.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <memory>

using namespace qvr;
using namespace qvr::rt;

namespace {

// One H module in loop 1, sampling time 10: H 7 from wire 3, onto wire 4.
const std::string Body("\x01\x00\x00\x00\x0A\x00\x00\x00\x24\x00\x00\x00"
                       "\x48\x00\x00\x00\x25\x00\x00\x00\x18\x00\x00\x00"
                       "\x07\x00\x00\x00\x03\x00\x00\x00\x04\x00\x00\x00",
                       36);

// Each test gets its own temporary folder, its own process image named after the test image, and
// dialogs that only run the actions a test queues. The window is built only by Starte or by the
// test itself, so a test can change orte before the start.
class Form1Test : public ::testing::Test
{
protected:
    // The settings file points the control-program entry at Control.mtb in the temporary folder,
    // but only Starte writes that file, so a test that skips Starte starts with the table missing.
    Form1Test()
    {
        orte.AbbildName = abbild.Name;
        orte.IniDatei = ordner / "QVR.INI";
        // No tick comes by itself during a test: ticks are posted where a test wants one.
        ordner.Schreibe("QVR.INI", "[SETTINGS]\r\nZeitraster=3600000\r\n[VERZEICHNISSE]\r\nSteuerprogramm=" +
                                       (ordner / "Control.mtb") + "\r\n");
    }

    // The file is 5120 zero bytes followed by `body`. The tests below compare those leading 5120
    // bytes with the image's Schaltprogramm after a rewrite. Building the window afterwards makes
    // its start read the file that is already there.
    void Starte(const std::string& body = Body)
    {
        ordner.Schreibe("Control.mtb", std::string(5120, '\0') + body);
        form = std::make_unique<TForm1>(dialoge, orte);
    }
    // The image is dereferenced without a check, so this is only usable once the start has opened
    // the image; in the KeinAbbild case Prozessabbild() is null.
    TProzessabbild& Abbild() { return *form->Steuerung().Prozessabbild(); }
    // Each tick is posted and dispatched at once, so `n` ticks run as `n` cycles, in order, before
    // this returns.
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i) {
            QCoreApplication::postEvent(form.get(), new QEvent(TickEreignis));
            // Only tick events are flushed here; other posted events stay queued.
            QCoreApplication::sendPostedEvents(form.get(), TickEreignis);
        }
    }

    // Fills row r (1..10) and presses its "set".
    void Setze(int r, const QString& buchstabe, int index, const QString& wert)
    {
        // Rows are counted from 1 and the arrays from 0, so row 2 uses index 1.
        const auto i = static_cast<std::size_t>(r - 1);
        form->cbDebug[i]->setEditText(buchstabe);
        form->seDebug[i]->setValue(index);
        form->edDebug[i]->setText(wert);
        // The button is pressed last because the press reads the letter, index and text set just
        // before it.
        form->btnDebug[i]->click();
    }

    // Members are destroyed in reverse order, so the window goes first, while the dialogs, folder
    // and image it uses still exist.
    const qvr::test::TTestAbbild abbild{"f1"};
    TTempOrdner ordner;
    TStartOrte orte;
    TSkriptDialoge dialoge;
    std::unique_ptr<TForm1> form;
};

} // namespace

TEST_F(Form1Test, StartedWindowShowsRunTheFileAndAnIdleCounter)
{
    Starte();
    EXPECT_EQ(form->StartErgebnis(), TStart::Laeuft);
    EXPECT_EQ(form->windowTitle(), "Quvera_RT");
    EXPECT_EQ(form->gbModus->title(), "V1.0");
    EXPECT_EQ(form->rbConfig->text(), "Config");
    EXPECT_EQ(form->rbRun->text(), "Run");
    EXPECT_TRUE(form->rbRun->isChecked());
    EXPECT_FALSE(form->rbConfig->isChecked());
    EXPECT_EQ(form->btSetup->text(), "I/O-Setup");
    EXPECT_EQ(form->NewLoad->text(), "Neu laden");
    EXPECT_EQ(form->btnSUhr->text(), "SUhr");
    EXPECT_EQ(form->cbDebuggerOn->text(), "Debugger");
    EXPECT_TRUE(form->NewLoad->isEnabled());
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->Timer1->interval(), 1000);
    EXPECT_EQ(form->lbDatei->text(), QString::fromStdString(ordner / "Control.mtb"));
    EXPECT_EQ(form->lbZyklus->text(), "0");
    // The checksum comes from the loaded table, so this also shows the image received the file's
    // contents.
    EXPECT_EQ(Abbild().Checksum[0], 194u);
}

TEST_F(Form1Test, WindowStaysIdleWhenTheTableIsMissing)
{
    // Control.mtb was never written, so the start stops with one error dialog and leaves the
    // controls idle.
    form = std::make_unique<TForm1>(dialoge, orte);
    EXPECT_EQ(form->StartErgebnis(), TStart::Abgebrochen);
    EXPECT_FALSE(form->NewLoad->isEnabled());
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_FALSE(form->rbRun->isChecked());
    EXPECT_FALSE(form->rbConfig->isChecked());
    ASSERT_EQ(dialoge.Fehlermeldungen().size(), 1);
    EXPECT_TRUE(dialoge.Fehlermeldungen()[0].contains("kann nicht geöffnet werden"));
}

TEST_F(Form1Test, WithoutItsProcessImageTheWindowSaysSoAndStaysIdle)
{
    orte.AbbildName = "/kein/name"; // no such block can be opened or created
    Starte();
    EXPECT_EQ(form->StartErgebnis(), TStart::KeinAbbild);
    EXPECT_EQ(dialoge.Fehlermeldungen(), QStringList{"Kann Prozessabbild nicht öffnen: /kein/name"});
    EXPECT_FALSE(form->NewLoad->isEnabled());
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(form->Steuerung().Prozessabbild(), nullptr);
}

TEST_F(Form1Test, DebuggerRowsLieWhereTheOperatorExpectsThem)
{
    Starte();
    for (int r = 1; r <= DebugZeilen; ++r) {
        SCOPED_TRACE(r);
        const auto i = static_cast<std::size_t>(r - 1);
        // The rows are 24 pixels apart: row 1 starts at y 96 and row 10 at 96 + 24·9 = 312.
        const int oben = 96 + 24 * (r - 1);
        EXPECT_EQ(form->cbDebug[i]->geometry(), QRect(24, oben, 50, 21));
        EXPECT_EQ(form->seDebug[i]->geometry(), QRect(80, oben, 52, 21));
        EXPECT_EQ(form->lbDebug[i]->geometry(), QRect(140, oben + 2, 41, 19));
        EXPECT_EQ(form->edDebug[i]->geometry(), QRect(194, oben, 41, 21));
        EXPECT_EQ(form->btnDebug[i]->geometry(), QRect(250, oben, 25, 21));
        EXPECT_EQ(form->cbDebug[i]->currentText(), "");
        EXPECT_EQ(form->cbDebug[i]->count(), 11);
        EXPECT_EQ(form->seDebug[i]->minimum(), 0);
        EXPECT_EQ(form->lbDebug[i]->text(), "0");
        EXPECT_EQ(form->lbDebug[i]->palette().color(QPalette::Window), QColor(166, 202, 240));
        EXPECT_EQ(form->edDebug[i]->text(), "0");
        EXPECT_EQ(form->btnDebug[i]->text(), "set");
        for (const QObject* control : std::initializer_list<const QObject*>{
                 form->cbDebug[i], form->seDebug[i], form->lbDebug[i], form->edDebug[i], form->btnDebug[i]}) {
            // All five controls of a row carry the row number, 1 to 10, in their "Tag" property.
            EXPECT_EQ(control->property("Tag").toInt(), r);
        }
    }
}

TEST_F(Form1Test, ChoosingALetterLimitsTheIndex)
{
    Starte();
    struct TFall
    {
        QString buchstabe;
        int maximum;
    };
    const TFall faelle[] = {{"S", 32}, {"V", 9216}, {"A", 256}, {"Y", 20000}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.buchstabe.toStdString());
        // The value is set to 0 first, so the jump to 1 shows that choosing a letter resets the
        // index.
        form->seDebug[0]->setValue(0);
        form->cbDebug[0]->setEditText(fall.buchstabe);
        EXPECT_EQ(form->seDebug[0]->maximum(), fall.maximum);
        EXPECT_EQ(form->seDebug[0]->value(), 1);
    }
    form->seDebug[0]->setValue(7);
    // "z" is not one of the letters, so the maximum stays at 20000, left from "Y", and the value
    // stays at 7.
    form->cbDebug[0]->setEditText("z");
    EXPECT_EQ(form->seDebug[0]->maximum(), 20000) << "another letter changes nothing";
    EXPECT_EQ(form->seDebug[0]->value(), 7);
}

TEST_F(Form1Test, SetWritesTheElementOfTheRow)
{
    Starte();
    // For Q, "0,5" is stored as 1, and "-1" on the next line is stored as 0.
    Setze(2, "Q", 5, "0,5");
    EXPECT_EQ(Abbild().Q[5], 1);
    Setze(2, "Q", 5, "-1");
    EXPECT_EQ(Abbild().Q[5], 0);
    Setze(3, "E", 3, "12,75");
    EXPECT_EQ(Abbild().E[3], 12.75);
    // A dot works as the decimal separator as well as a comma.
    Setze(3, "E", 4, "12.75");
    EXPECT_EQ(Abbild().E[4], 12.75);
    Setze(10, "X", 0, "3");
    EXPECT_EQ(Abbild().X[0], 3.0) << "index 0 reaches element 0";
    // Index 9216 is the highest that the "V" letter allows, so the top element can be reached.
    Setze(4, "V", 9216, "-2,5");
    EXPECT_EQ(Abbild().V[9216], -2.5);
    EXPECT_TRUE(dialoge.Protokoll.empty());
}

TEST_F(Form1Test, SetDoesNothingWithoutALetterOrANumber)
{
    Starte();
    // Row 1 has no letter, so its press writes nothing. Row 2's text "abc" gives exactly one error
    // message.
    Setze(1, "", 5, "4");
    form->edDebug[1]->setText("abc");
    form->cbDebug[1]->setEditText("H");
    form->btnDebug[1]->click();
    for (int n = 0; n <= 256; ++n) {
        ASSERT_EQ(Abbild().H[n], 0.0) << n;
        ASSERT_EQ(Abbild().A[n], 0.0) << n;
    }
    EXPECT_EQ(dialoge.Fehlermeldungen(), QStringList{"'abc' ist kein gültiger Gleitkommawert"});
}

TEST_F(Form1Test, ValuesAreShownEachSecondWhileTheDebuggerIsTicked)
{
    Starte();
    Abbild().E[3] = 12.75;
    Abbild().Y[20000] = 1;
    Abbild().M[1] = 2;
    form->cbDebug[0]->setEditText("E");
    form->seDebug[0]->setValue(3);
    form->cbDebug[1]->setEditText("Y");
    form->seDebug[1]->setValue(20000);
    form->cbDebug[2]->setEditText("M");
    // The label is set to "x" so that the "0" expected later proves the refresh rewrote it.
    form->lbDebug[2]->setText("x");

    // The timer slot is called directly instead of waiting for the one-second timer.
    form->Timer1Timer();
    EXPECT_EQ(form->lbDebug[0]->text(), "0") << "the labels stand still while it is not ticked";

    form->cbDebuggerOn->setChecked(true);
    form->Timer1Timer();
    EXPECT_EQ(form->lbDebug[0]->text(), QString("12") + QLocale::system().decimalPoint() + "75");
    EXPECT_EQ(form->lbDebug[1]->text(), "1");
    // Row 3 got index 1 when "M" was chosen, so it reads M[1] = 2, which shows as "0".
    EXPECT_EQ(form->lbDebug[2]->text(), "0") << "only a byte of 1 shows as 1";
    EXPECT_EQ(form->lbDebug[3]->text(), "0") << "an empty row keeps its label";
}

TEST_F(Form1Test, EveryEventServesTheCommandWordAndATickRunsACycle)
{
    Starte();
    Abbild().X[3] = 8.5;
    // Per the table's one H module, a single cycle copies X[3] into H[7] and onto wire 4, as the
    // two checks that follow show.
    QCoreApplication::postEvent(form.get(), new QEvent(TickEreignis));
    QCoreApplication::sendPostedEvents(form.get(), TickEreignis);
    EXPECT_EQ(Abbild().H[7], 8.5);
    EXPECT_EQ(Abbild().X[4], 8.5);

    Abbild().Schaltprogramm.Punkt(1, 1).Stunde = 6;
    Abbild().Kommando = cmdWriteRegelfile;
    // An event of a type that is not a tick still makes the window serve the command word: it is
    // reset to 0 and the table file is rewritten from the image.
    QEvent irgendeins(QEvent::User);
    QCoreApplication::sendEvent(form.get(), &irgendeins);
    EXPECT_EQ(Abbild().Kommando, 0);
    const std::string datei = ordner.Lies("Control.mtb");
    ASSERT_EQ(datei.size(), 5120 + Body.size());
    EXPECT_EQ(std::memcmp(datei.data(), &Abbild().Schaltprogramm, 5120), 0);
    EXPECT_EQ(datei.substr(5120), Body);
}

TEST_F(Form1Test, IoSetupSwitchesToConfigAndSUhrRewritesOnlyAfterOk)
{
    Starte();
    QDialog setup;
    setup.setWindowTitle("I/O-Setup");
    // A bare dialog stands in for the setup dialog. The click shows it modally through the
    // scripted dialogs, which log its title.
    form->SetzeIOSetup(&setup);
    form->btSetup->click();
    EXPECT_EQ(dialoge.Protokoll, std::vector<QString>{"Modal: I/O-Setup"});
    QCoreApplication::postEvent(form.get(), new QEvent(TickEreignis));
    // The switch to Config is checked only after the next tick.
    QCoreApplication::sendPostedEvents(form.get(), TickEreignis);
    EXPECT_TRUE(form->rbConfig->isChecked());

    QDialog sUhr;
    form->SetzeSUhr(&sUhr);
    Abbild().Schaltprogramm.Punkt(4, 2).Minute = 45;
    form->btnSUhr->click(); // closed by its close box
    // The image changed but the file did not, because the dialog was not closed with OK.
    EXPECT_EQ(ordner.Lies("Control.mtb"), std::string(5120, '\0') + Body);
    // The next modal dialog is closed with mrOk, and the file is then rewritten with the changed
    // point.
    dialoge.ModalAktionen.push_back([](QDialog& d) { d.done(mrOk); });
    form->btnSUhr->click();
    const std::string datei = ordner.Lies("Control.mtb");
    EXPECT_EQ(std::memcmp(datei.data(), &Abbild().Schaltprogramm, 5120), 0);
    EXPECT_EQ(datei.substr(5120), Body);
}

TEST_F(Form1Test, SUhrEditsTheProcessImageAtOnceAndRewritesTheFileOnlyOnOk)
{
    Starte();
    // These are the real switching-clock dialogs: the point dialog is owned by the signal dialog,
    // which is installed as the window's SUhr dialog.
    TFormSP formSP(form.get());
    prozess::TForm_S formS(dialoge, formSP, form.get());
    form->SetzeSUhr(formS);
    const std::string geladen = std::string(5120, '\0') + Body;

    // "Neu" on channel 1: on, every day, 00:00; then the dialog's close box.
    dialoge.ModalAktionen.push_back([&](QDialog&) { formS.btNeu->click(); });
    dialoge.ModalAktionen.push_back([](QDialog& d) {
        auto& sp = dynamic_cast<TFormSP&>(d);
        for (QCheckBox* tag : sp.Tage) {
            tag->setChecked(true);
        }
        sp.rbEin->setChecked(true);
        sp.btOk->click();
    });
    form->btnSUhr->click();
    EXPECT_EQ(dialoge.Protokoll, (std::vector<QString>{"Modal: Schaltsignal", "Modal: Schaltpunkt"}));
    // With every day box checked, the point's day mask is 127.
    EXPECT_EQ(Abbild().Schaltprogramm.Punkt(1, 1).Wochentage, 127);
    EXPECT_EQ(Abbild().Schaltprogramm.Punkt(1, 1).Ein, 1);
    EXPECT_EQ(ordner.Lies("Control.mtb"), geladen) << "closed by its close box: the file stays";

    // The point is in force within the next 100 cycles all the same.
    EXPECT_EQ(Abbild().S[1], 0);
    Ticks(100);
    EXPECT_EQ(Abbild().S[1], 1);

    dialoge.ModalAktionen.push_back([&](QDialog&) {
        // When the signal dialog is opened again, it lists the one point that was added.
        EXPECT_EQ(formS.lbZeit->count(), 1);
        formS.btOk->click();
    });
    form->btnSUhr->click();
    const std::string datei = ordner.Lies("Control.mtb");
    ASSERT_EQ(datei.size(), geladen.size());
    EXPECT_EQ(std::memcmp(datei.data(), &Abbild().Schaltprogramm, 5120), 0);
    EXPECT_EQ(static_cast<unsigned char>(datei[4]), 127u) << "point 1 of channel 1 leads the head";
    EXPECT_EQ(datei.substr(5120), Body);
}
