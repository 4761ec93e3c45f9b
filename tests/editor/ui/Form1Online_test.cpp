#include "Bildflaeche.h"
#include "Form13.h"
#include "Form14.h"
#include "Hauptfenster.h"
#include "Livewert.h"
#include "Messung.h"
#include "Module.h"
#include "Online.h"
#include "Prozessabbild.h"
#include "Tabellengenerator.h"
#include "TestAbbild.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

using namespace qvr;
namespace fs = std::filesystem;

namespace {

// The main window with its force dialogs, and a process image of a test-only name that the
// test holds as the runtime would, running the table of the project on the grid: loop 1 holds
// an E 5 (column 1, row 1), an inverted I 17 (column 1, row 3), a V 9 and an R.
class Form1OnlineTest : public test::THauptfensterTest
{
protected:
    // The variable is set before any test calls StarteLaufzeit or DebugClick, so the window and
    // the test open the same image. The flag is reset after placing the modules, so the tests can
    // check that online actions leave it false.
    void SetUp() override
    {
        THauptfensterTest::SetUp();
        ::setenv("QVR_SHM_NAME", name.c_str(), 1);
        form13 = std::make_unique<TForm13>(dialoge, form.get());
        form14 = std::make_unique<TForm14>(form.get());
        form->Form13 = form13.get();
        form->Form14 = form14.get();

        TEModul e{};
        e.Nummer = 5;
        SchreibeModul(Setze(1, 1, 'E').Param, e);
        TIModul i{};
        i.Nummer = 17;
        i.Invers = 1;
        SchreibeModul(Setze(1, 3, 'I').Param, i);
        TVModul v{};
        v.Nummer = 9;
        SchreibeModul(Setze(1, 5, 'V').Param, v);
        Setze(4, 7, 'R');
        editor->Modified = false;
    }
    void TearDown() override { ::unsetenv("QVR_SHM_NAME"); }

    // The runtime starts with the table of the project, or with another one.
    TProzessabbild& StarteLaufzeit(bool gleicheTabelle = true)
    {
        // Computes the project's sums into Generator.Checksum and copies them into the image as
        // the runtime would publish them. Raising the second sum by one stands for a runtime
        // running another table.
        laufzeit = TProzessabbildSicht::OeffnenOderErzeugen(name);
        EXPECT_TRUE(laufzeit);
        BuildChecksum(Ed());
        TChecksum summen = Ed().Generator.Checksum;
        summen[1] += gleicheTabelle ? 0 : 1;
        std::memcpy(Pa().Checksum, summen.data(), sizeof(Pa().Checksum));
        return Pa();
    }
    // Valid only after StarteLaufzeit, since laufzeit is empty until then.
    TProzessabbild& Pa() { return laufzeit->Abbild(); }

    bool ZeigtWert(int c, int r, const QString& text) const
    {
        return test::ZeigtLivewert(*form->Image1, c, r, text);
    }

    // The action is queued before the double click, because the force dialog runs modally inside
    // Image1DblClick.
    void Erzwinge(int c, int r, std::function<void(QDialog&)> aktion)
    {
        dialoge.ModalAktionen.push_back(std::move(aktion));
        Maus(c, r);
        form->Image1DblClick();
    }

    const test::TTestAbbild abbild{"form1online"};
    // Declared after abbild, so it refers to the name abbild already built.
    const std::string& name = abbild.Name;
    std::unique_ptr<TProzessabbildSicht> laufzeit;
    std::unique_ptr<TForm13> form13;
    std::unique_ptr<TForm14> form14;
    TTempOrdner mess;
};

// Without a runtime only the message appears: the buttons, the timer and the mode stay as they
// were.
TEST_F(Form1OnlineTest, DebugWithoutARuntimeSaysSoAndChangesNothing)
{
    form->DebugClick();
    EXPECT_EQ(dialoge.Protokoll, std::vector<QString>{"Meldung: Server not running."});
    EXPECT_TRUE(form->btDebug->isEnabled());
    EXPECT_FALSE(form->btDStop->isEnabled());
    EXPECT_FALSE(form->btnSUhr->isEnabled());
    EXPECT_FALSE(form->ComTimer->isActive());
    EXPECT_FALSE(Ed().DebugModus);
}

// A mismatched table gives exactly one message that starts with both sums. Debug is not entered,
// but the image view stays open.
TEST_F(Form1OnlineTest, AnotherTableShowsBothSumsAndStartsNoMode)
{
    StarteLaufzeit(false);
    form->DebugClick();
    ASSERT_EQ(dialoge.Protokoll.size(), 1u);
    EXPECT_TRUE(dialoge.Protokoll[0].startsWith("Meldung: Checksum nicht identisch "))
        << dialoge.Protokoll[0].toStdString();
    EXPECT_TRUE(form->btDebug->isEnabled());
    EXPECT_FALSE(form->ComTimer->isActive());
    EXPECT_NE(Ed().Prozessabbild, nullptr) << "the view is kept";
}

// The raw 1 of the inverted I 17 is shown as "0", 21.5 is shown with two decimals, and 1234567 is
// shown as "1.23457E06".
TEST_F(Form1OnlineTest, DebugDrawsTheLiveValuesEveryTickUntilStop)
{
    TProzessabbild& pa = StarteLaufzeit();
    pa.E[5] = 21.5;
    pa.I[17] = 1;
    pa.V[9] = 1234567.0;
    form->DebugClick();
    EXPECT_TRUE(dialoge.Protokoll.empty()) << dialoge.Protokoll.front().toStdString();
    EXPECT_FALSE(form->btDebug->isEnabled());
    EXPECT_TRUE(form->btDStop->isEnabled());
    EXPECT_TRUE(form->btnSUhr->isEnabled());
    EXPECT_TRUE(form->ComTimer->isActive());
    EXPECT_EQ(form->ComTimer->interval(), 500);
    EXPECT_EQ(Ed().Werkzeug, '+');
    EXPECT_EQ(form->MarkierterKnopf(), 35);

    form->ComTimerTimer();
    EXPECT_TRUE(ZeigtWert(1, 1, "21.50"));
    EXPECT_TRUE(ZeigtWert(1, 3, "0")) << "the inverted input shows its inverse";
    EXPECT_TRUE(ZeigtWert(1, 5, "1.23457E06"));
    pa.E[5] = -3.25;
    form->ComTimerTimer();
    EXPECT_TRUE(ZeigtWert(1, 1, "-3.25"));

    form->DStopClick();
    EXPECT_TRUE(form->btDebug->isEnabled());
    EXPECT_FALSE(form->btDStop->isEnabled());
    EXPECT_FALSE(form->btnSUhr->isEnabled());
    EXPECT_FALSE(form->ComTimer->isActive());
    EXPECT_FALSE(ZeigtWert(1, 1, "-3.25")) << "the loop is drawn without values";
}

TEST_F(Form1OnlineTest, ChoosingAnotherLoopWritesNothingIntoTheProcessImage)
{
    TProzessabbild& pa = StarteLaufzeit();
    // X and Y are filled for the first 3 × WiresProKreis + 1 entries, so any write made while
    // switching to loops 2, 1, 3 or to a text that is no number would show.
    for (int w = 0; w <= 3 * WiresProKreis; ++w) {
        pa.X[w] = w + 0.5;
        pa.Y[w] = 1;
    }
    form->DebugClick();
    ASSERT_TRUE(Ed().DebugModus);
    for (const char* kreis : {"2", "1", "3", "kein Kreis"}) {
        form->edNum->setText(kreis);
    }
    for (int w = 0; w <= 3 * WiresProKreis; ++w) {
        EXPECT_EQ(pa.X[w], w + 0.5) << w;
        EXPECT_EQ(pa.Y[w], 1) << w;
    }
}

// Replacing the project in memory ends the live display as its "Stop" does: the other
// project's modules would show and force the running plant's signals of their numbers. Logging
// names signals only and goes on; a cancelled dialog replaces nothing and ends nothing.
TEST_F(Form1OnlineTest, ReplacingTheProjectEndsTheLiveDisplayButNotLogging)
{
    // The project and the library are saved into the logging folder, so every case can load them
    // again. Logging is started once, and every case expects it to keep running.
    const QString anlage = QString::fromStdString(mess / "Anlage.qvr");
    const QString bibliothek = QString::fromStdString(mess / "Kreis.rkl");
    dialoge.DateiAntworten.push_back(anlage);
    form->SpeichernNeuClick();
    dialoge.DateiAntworten.push_back(bibliothek);
    form->Libraryspeichern1Click();
    StarteLaufzeit().E[5] = 21.5;
    form->edMesszeit->setText("1");
    dialoge.OrdnerAntworten.push_back(QString::fromStdString(mess.Pfad()));
    form->btMessenClick();
    ASSERT_TRUE(Ed().MessModus);

    struct TFall
    {
        const char* Name;
        std::function<void()> Ersetze;
        bool Beendet;
    };
    const TFall faelle[] = {
        {"Laden abgebrochen",
         [&] {
             dialoge.DateiAntworten.push_back(std::nullopt);
             form->LadenNeuClick();
         },
         false},
        {"Laden",
         [&] {
             dialoge.DateiAntworten.push_back(anlage);
             form->LadenNeuClick();
         },
         true},
        {"Neu", [&] { form->Neu1Click(); }, true},
        {"Library laden",
         [&] {
             // Loop 2 holds nothing, so loading the library into it replaces the project in
             // memory.
             form->edNum->setText("2"); // an empty loop
             dialoge.DateiAntworten.push_back(bibliothek);
             form->Libraryladen1Click();
         },
         true},
    };
    // Each round reloads the project and attaches again before the replacement. A value shown on
    // the next tick tells whether the live display survived.
    for (const TFall& f : faelle) {
        dialoge.DateiAntworten.push_back(anlage);
        form->LadenNeuClick();
        form->DebugClick();
        ASSERT_TRUE(Ed().DebugModus) << f.Name;
        f.Ersetze();
        EXPECT_EQ(Ed().DebugModus, !f.Beendet) << f.Name;
        EXPECT_EQ(form->btDebug->isEnabled(), f.Beendet) << f.Name;
        EXPECT_EQ(form->btDStop->isEnabled(), !f.Beendet) << f.Name;
        EXPECT_EQ(form->btnSUhr->isEnabled(), !f.Beendet) << f.Name;
        EXPECT_TRUE(Ed().MessModus) << f.Name;
        EXPECT_TRUE(form->ComTimer->isActive()) << f.Name;
        form->edNum->setText("1");
        form->ComTimerTimer();
        EXPECT_EQ(ZeigtWert(1, 1, "21.50"), !f.Beendet) << f.Name;
    }
}

// The runtime started again with another table publishes other sums: the live display ends at
// the next tick, or at the next force, with the sums "Debug" found against the new ones, and
// no value is drawn or forced in between.
TEST_F(Form1OnlineTest, ARuntimeStartedAgainOnAnotherTableEndsTheLiveDisplay)
{
    TProzessabbild& pa = StarteLaufzeit();
    pa.E[5] = 21.5;
    const TChecksum alt = Ed().Generator.Checksum;
    // A plain array of four unsigned values like the image's Checksum field. Raising the third sum
    // by 7 stands for the other table.
    std::uint32_t neu[4]; // as the process image holds them
    std::copy(alt.begin(), alt.end(), neu);
    neu[2] += 7;
    const QString meldung = QString::fromStdString("Meldung: " + ChecksumText(alt, neu));
    const auto anbinden = [&] {
        std::memcpy(pa.Checksum, alt.data(), sizeof(pa.Checksum));
        form->DebugClick();
        ASSERT_TRUE(Ed().DebugModus);
        dialoge.Protokoll.clear();
    };
    const auto neueTabelle = [&] { std::memcpy(pa.Checksum, neu, sizeof(pa.Checksum)); };
    // The checks for an ended display: exactly the checksum message, the mode and the timer off,
    // no value drawn, and E 5 still 21.5, so nothing was forced.
    const auto beendet = [&](const char* wann) {
        EXPECT_EQ(dialoge.Protokoll, std::vector<QString>{meldung}) << wann;
        EXPECT_FALSE(Ed().DebugModus) << wann;
        EXPECT_TRUE(form->btDebug->isEnabled()) << wann;
        EXPECT_FALSE(form->btDStop->isEnabled()) << wann;
        EXPECT_FALSE(form->ComTimer->isActive()) << wann;
        EXPECT_FALSE(ZeigtWert(1, 1, "21.50")) << wann;
        EXPECT_EQ(pa.E[5], 21.5) << wann;
    };

    anbinden();
    form->ComTimerTimer();
    EXPECT_TRUE(ZeigtWert(1, 1, "21.50"));
    neueTabelle();
    // The sums changed only in the image, so this redraw must already leave out the values.
    form->NeuAufbauen(); // a redraw between ticks draws no values of the other table
    EXPECT_FALSE(ZeigtWert(1, 1, "21.50"));
    form->ComTimerTimer();
    beendet("tick");

    anbinden();
    neueTabelle();
    // The runtime's point has hour 6. SUhr must not take it, because the sums no longer match.
    pa.Schaltprogramm.Punkt(1, 1) = TSchaltpunkt{1, {}, 0x1F, 6, 30};
    form->btnSUhrClick();
    EXPECT_EQ(Ed().Schaltprogramm.Punkt(1, 1).Stunde, 0) << "the other table's time program";
    beendet("SUhr");

    anbinden();
    neueTabelle();
    Erzwinge(1, 1, [](QDialog& d) {
        dynamic_cast<TForm13&>(d).edNeu->setText("99");
        dynamic_cast<TForm13&>(d).Button1->click();
    });
    beendet("force");
    dialoge.ModalAktionen.clear();

    // The runtime starts again while the force dialog is open.
    anbinden();
    // Here the sums change only after the dialog is open. The entry for the dialog therefore comes
    // first and is removed, so the rest can be checked like the other phases.
    Erzwinge(1, 1, [&](QDialog& d) {
        neueTabelle();
        dynamic_cast<TForm13&>(d).edNeu->setText("99");
        dynamic_cast<TForm13&>(d).Button1->click();
    });
    ASSERT_FALSE(dialoge.Protokoll.empty());
    EXPECT_EQ(dialoge.Protokoll.front(), "Modal: Wert ändern");
    dialoge.Protokoll.erase(dialoge.Protokoll.begin());
    beendet("dialog");
}

TEST_F(Form1OnlineTest, AnAnalogSignalIsForcedThroughWertAendern)
{
    TProzessabbild& pa = StarteLaufzeit();
    pa.E[5] = 21.5;
    form->DebugClick();
    Erzwinge(1, 1, [](QDialog& d) {
        auto& f = dynamic_cast<TForm13&>(d);
        EXPECT_EQ(f.windowTitle(), "Wert ändern");
        EXPECT_EQ(f.blALt->text(), "21.5");
        // "1E-5" is read as the number 1e-5. The project stays unmodified because forcing writes
        // only to the image.
        f.edNeu->setText("1E-5");
        f.Button1->click();
    });
    EXPECT_EQ(pa.E[5], 1e-5);
    EXPECT_FALSE(Ed().Modified);

    // The edit keeps the last entry; a text that is no number is reported and writes nothing.
    Erzwinge(1, 1, [](QDialog& d) {
        auto& f = dynamic_cast<TForm13&>(d);
        EXPECT_EQ(f.blALt->text(), "1E-5");
        EXPECT_EQ(f.edNeu->text(), "1E-5");
        // A comma is given as the decimal sign. The test expects it to be reported as not a
        // number, with E 5 unchanged.
        f.edNeu->setText("21,5");
        f.Button1->click();
    });
    EXPECT_EQ(pa.E[5], 1e-5);
    EXPECT_TRUE(dialoge.Protokoll.back().startsWith("Fehler: '21,5' ist kein gültiger Gleitkommawert"))
        << dialoge.Protokoll.back().toStdString();

    // The close box writes nothing either.
    Erzwinge(1, 1, [](QDialog& d) { dynamic_cast<TForm13&>(d).edNeu->setText("7"); });
    EXPECT_EQ(pa.E[5], 1e-5);
    EXPECT_FALSE(Ed().Modified);
}

TEST_F(Form1OnlineTest, ABitIsForcedRawThroughBitAendern)
{
    TProzessabbild& pa = StarteLaufzeit();
    pa.I[17] = 1;
    form->DebugClick();
    Erzwinge(1, 3, [](QDialog& d) {
        auto& f = dynamic_cast<TForm14&>(d);
        EXPECT_EQ(f.windowTitle(), "Bit ändern");
        // The dialog shows the raw bit 1, not the inverted "0" of the display. The new box starts
        // unchecked, so OK writes 0.
        EXPECT_TRUE(f.cbAlt->isChecked()) << "the raw bit, not the inverted display";
        EXPECT_FALSE(f.cbNew->isChecked());
        f.btOk->click();
    });
    EXPECT_EQ(pa.I[17], 0);
    Erzwinge(1, 3, [](QDialog& d) {
        auto& f = dynamic_cast<TForm14&>(d);
        EXPECT_FALSE(f.cbAlt->isChecked());
        f.cbNew->setChecked(true);
        f.btOk->click();
    });
    EXPECT_EQ(pa.I[17], 1);
    // Only the close box is used here, so the checked state from the last use is seen but not
    // written.
    Erzwinge(1, 3, [](QDialog& d) {
        auto& f = dynamic_cast<TForm14&>(d);
        EXPECT_TRUE(f.cbNew->isChecked()) << "kept from the last use";
        f.cbNew->setChecked(false);
    });
    EXPECT_EQ(pa.I[17], 1) << "closed by its close box";
    EXPECT_FALSE(Ed().Modified);
}

TEST_F(Form1OnlineTest, VariablesAndOtherModulesOpenNoDialogWhileAttached)
{
    StarteLaufzeit();
    form->DebugClick();
    dialoge.Protokoll.clear();
    for (const int zeile : {5, 7, 8}) {
        Maus(zeile == 5 ? 1 : 4, zeile);
        form->Image1DblClick();
    }
    EXPECT_TRUE(dialoge.Protokoll.empty());
}

TEST_F(Form1OnlineTest, SUhrTakesTheRuntimesTimeProgram)
{
    TProzessabbild& pa = StarteLaufzeit();
    pa.Schaltprogramm.Punkt(1, 1) = TSchaltpunkt{1, {}, 0x1F, 6, 30};
    // Not attached yet, so the hour stays 0. After attaching, the runtime's 6:30 is copied without
    // marking the project changed.
    form->btnSUhrClick();
    EXPECT_EQ(Ed().Schaltprogramm.Punkt(1, 1).Stunde, 0) << "not attached";
    form->DebugClick();
    form->btnSUhr->click();
    EXPECT_EQ(Ed().Schaltprogramm.Punkt(1, 1).Stunde, 6);
    EXPECT_EQ(Ed().Schaltprogramm.Punkt(1, 1).Minute, 30);
    EXPECT_FALSE(Ed().Modified);
}

TEST_F(Form1OnlineTest, TheIntervalFieldTakesIntegersAndSixtyForZeroOrLess)
{
    struct TFall
    {
        const char* Text;
        const char* Zeigt;
        int Messzeit;
    };
    // Zero and negative texts are replaced by 60 both in the field and in Messzeit.
    for (const TFall& f :
         {TFall{"5", "5", 5}, TFall{"0", "60", 60}, TFall{"-5", "60", 60}, TFall{"12", "12", 12}}) {
        form->edMesszeit->setText(f.Text);
        EXPECT_EQ(form->edMesszeit->text(), f.Zeigt) << f.Text;
        EXPECT_EQ(Ed().Messzeit, f.Messzeit) << f.Text;
    }
    dialoge.Protokoll.clear();
    // An empty text is reported as no integer, and Messzeit keeps the 12 set before.
    form->edMesszeit->setText("");
    EXPECT_EQ(Ed().Messzeit, 12);
    EXPECT_EQ(dialoge.Protokoll, std::vector<QString>{"Fehler: '' ist kein gültiger Integerwert"});
}

TEST_F(Form1OnlineTest, CancellingTheFolderDialogCancelsMessen)
{
    StarteLaufzeit();
    Ed().MessDir = "QVRMess";
    // An empty answer stands for a cancelled folder dialog. MessDir, the mode and the button must
    // stay as they were, and no INI file may be written.
    dialoge.OrdnerAntworten.push_back(std::nullopt);
    form->btMessenClick();
    EXPECT_EQ(dialoge.Protokoll, std::vector<QString>{"OrdnerWaehlen: Ordner auswählen"});
    EXPECT_EQ(Ed().MessDir, "QVRMess");
    EXPECT_FALSE(fs::exists(ordner / "QVR.INI"));
    EXPECT_FALSE(Ed().MessModus);
    EXPECT_TRUE(form->btMessen->isEnabled());
}

TEST_F(Form1OnlineTest, MessenLogsOnTheTicksAndBothStopsKeepTheOtherMode)
{
    StarteLaufzeit().E[5] = 21.5;
    form->edMesszeit->setText("1");
    dialoge.OrdnerAntworten.push_back(QString::fromStdString(mess.Pfad()));
    form->btMessenClick();
    ASSERT_TRUE(Ed().MessModus) << dialoge.Protokoll.back().toStdString();
    EXPECT_FALSE(form->btMessen->isEnabled());
    EXPECT_TRUE(form->btMStop->isEnabled());
    EXPECT_TRUE(form->ComTimer->isActive());
    EXPECT_TRUE(form->btDebug->isEnabled()) << "the live display is a mode of its own";

    // Two ticks with a 1-second interval create the file for E signals, named after the folder and
    // the current time, while the live display draws alongside.
    form->DebugClick();
    form->ComTimerTimer();
    form->ComTimerTimer();
    const std::string datei = MessDateiName(mess.Pfad(), 'E', Jetzt());
    ASSERT_TRUE(fs::exists(datei));
    EXPECT_TRUE(ZeigtWert(1, 1, "21.50"));

    form->btMStopClick();
    EXPECT_TRUE(form->ComTimer->isActive()) << "the live display goes on";
    EXPECT_TRUE(form->btMessen->isEnabled());
    // No folder answer is queued, so this start is cancelled, and the next call with a queued
    // answer starts logging again.
    form->btMessenClick(); // no folder answer this time: cancelled
    dialoge.OrdnerAntworten.push_back(QString::fromStdString(mess.Pfad()));
    form->btMessenClick();
    ASSERT_TRUE(Ed().MessModus);
    form->DStopClick();
    EXPECT_TRUE(form->ComTimer->isActive()) << "logging goes on";
    // After DStop the timer keeps running for logging, and the file grows over two more ticks.
    const auto groesse = fs::file_size(datei);
    form->ComTimerTimer();
    form->ComTimerTimer();
    EXPECT_GT(fs::file_size(datei), groesse);
    form->btMStopClick();
    EXPECT_FALSE(form->ComTimer->isActive());
}

TEST_F(Form1OnlineTest, AFileThatCannotBeWrittenIsReportedOncePerSample)
{
    StarteLaufzeit();
    form->edMesszeit->setText("1");
    // The "fehlt" subfolder is never created, so writing the file fails.
    dialoge.OrdnerAntworten.push_back(QString::fromStdString(mess / "fehlt"));
    form->btMessenClick();
    ASSERT_TRUE(Ed().MessModus);
    dialoge.Protokoll.clear();
    form->ComTimerTimer();
    form->ComTimerTimer();
    // The two ticks fall within the 1-second interval, so only one error is expected, and logging
    // stays on for the next attempt.
    ASSERT_EQ(dialoge.Protokoll.size(), 1u);
    EXPECT_TRUE(dialoge.Protokoll[0].startsWith("Fehler: E/A-Fehler in Datei "))
        << dialoge.Protokoll[0].toStdString();
    EXPECT_TRUE(Ed().MessModus) << "the next sample is tried one interval later";
}

} // namespace
