/*
 * Tests the project-data dialog. Each case fills the editor's project record, then opens the
 * dialog modally through the scripted dialog port. Inside the callback it acts on the fields, and
 * afterwards it checks the record, the written file and the INI entry. The fixture makes German
 * the default locale before the editor and dialog are built, and its destructor restores the
 * previous locale. File answers must be queued before Save is pressed; an empty optional answers
 * the save dialog as cancelled.
 */
#include "Form6.h"

#include "Editor.h"
#include "IniFile.h"
#include "ModalAktion.h"
#include "SkriptDialoge.h"
#include "TempOrdner.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

using namespace qvr;

namespace {

// The date field under German regional settings.
class Form6Test : public ::testing::Test
{
protected:
    // The save dialog proposes this temporary folder, and a successful save writes it to QVR.INI.
    Form6Test() { ed.ProjektDir = projekte.Pfad(); }
    ~Form6Test() override { QLocale::setDefault(vorher_); }

    // Shows the dialog modally; `aktion` runs while it is open.
    int Oeffne(const std::function<void(TForm6&)>& aktion) { return test::Oeffne(dialoge, form, aktion); }

    // Declared first so the German locale is already the default when the form, built later, sets
    // up its date mask; the lambda hands back the old default for the destructor.
    QLocale vorher_ = [] {
        const QLocale alt;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        return alt;
    }();
    TTempOrdner programm;
    TTempOrdner projekte;
    TEditor ed{programm.Pfad()};
    TSkriptDialoge dialoge;
    TForm6 form{ed, dialoge};
};

} // namespace

TEST_F(Form6Test, FieldsShowTheDataWithTheirLabelsAndCapacities)
{
    EXPECT_EQ(form.windowTitle(), "Projektdaten");
    EXPECT_EQ(form.btSave->text(), "Speichern");
    const char* labels[] = {"Projektname", "Projektbezeichnung", "Bearbeiter", "Datum",
                            "Kundenname",  "Strasse/Nr.",        "Plz",        "Ort"};
    const int kapazitaet[] = {60, 20, 20, 10, 40, 40, 5, 40};
    const auto felder = form.Felder();
    for (std::size_t i = 0; i < felder.size(); ++i) {
        EXPECT_EQ(felder[i]->accessibleName(), labels[i]);
        // The date field is bounded by its input mask rather than a capacity, so its length is not
        // compared.
        if (felder[i] != form.edDatum) {
            EXPECT_EQ(felder[i]->maxLength(), kapazitaet[i]) << labels[i];
        }
    }
    // The record holds Latin-1 bytes, where \xFC is ü; splitting the literal keeps the following d
    // from being read as another hex digit.
    SetzeFeld(ed.Projektdaten, FeldProjektname,
              "Schule S\xFC"
              "d");
    SetzeFeld(ed.Projektdaten, FeldDatum, "14.12.2026");
    SetzeFeld(ed.Projektdaten, 7, "M\xFCnchen");
    Oeffne([](TForm6& f) {
        EXPECT_EQ(f.edPName->text(), QString::fromUtf8("Schule Süd"));
        EXPECT_EQ(f.edDatum->displayText(), "14.12.2026");
        EXPECT_EQ(f.edOrt->text(), QString::fromUtf8("München"));
        EXPECT_EQ(f.edKunde->text(), "");
    });
}

TEST_F(Form6Test, DateMaskFollowsTheRegionalSeparator)
{
    EXPECT_EQ(TForm6::Datumstrenner(), QChar('.'));
    EXPECT_EQ(TForm6::DatumMaske('.'), "00.00.0000; ");
    EXPECT_EQ(form.edDatum->inputMask(), "00.00.0000");
    // A zero separator would be read as the mask's digit placeholder, so each one is escaped with
    // a backslash.
    EXPECT_EQ(TForm6::DatumMaske('0'), "00\\000\\00000; ");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(TForm6::Datumstrenner(), QChar('/'));
    // Settings without a separator fit for dates fall back to the dot.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(TForm6::Datumstrenner(), QChar('.'));
}

TEST_F(Form6Test, SavingWritesTheRecordUnderTheProposedName)
{
    ed.DateiName = "Anlage.qvr";
    const std::string pfad = projekte / "Anlage.qvp";
    dialoge.DateiAntworten.push_back(QString::fromStdString(pfad));
    const int ergebnis = Oeffne([](TForm6& f) {
        f.edPName->clear();
        QTest::keyClicks(f.edPName, QString(61, 'x')); // the 61st character cannot be typed
        f.edDatum->clear();
        QTest::keyClicks(f.edDatum, "0103");
        f.edPLZ->setText("80331");
        f.btSave->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(ergebnis, mrOk);
    const TDateiDialog& dialog = dialoge.DateiDialoge.back();
    EXPECT_EQ(dialog.Titel, "Projektdaten");
    EXPECT_EQ(dialog.Filter, "Projektdaten|*.qvp");
    EXPECT_EQ(dialog.StandardEndung, "qvp");
    EXPECT_EQ(dialog.Dateiname, "Anlage.qvp");
    EXPECT_EQ(dialog.Ordner, QString::fromStdString(projekte.Pfad()));
    EXPECT_TRUE(dialog.UeberschreibenFragen);

    // Of the 61 typed characters, the field's capacity of 60 lets only 60 through.
    EXPECT_EQ(Feld(ed.Projektdaten, FeldProjektname), std::string(60, 'x'));
    // Typing 0103 fills day 01 and month 03; the four year places are never typed and are stored
    // as blanks.
    EXPECT_EQ(Feld(ed.Projektdaten, FeldDatum), "01.03.    "); // blanks where no digit was typed
    EXPECT_EQ(std::filesystem::file_size(pfad), 243u);
    TProjektdaten gelesen{};
    LiesProjektdaten(gelesen, pfad);
    EXPECT_EQ(Feld(gelesen, 6), "80331");
    EXPECT_EQ(ed.DateiName, "Anlage.qvp");
    // The folder of the chosen file becomes the project directory in the program folder's INI
    // file.
    EXPECT_EQ(TIniFile(programm / "QVR.INI").ReadString("VERZEICHNISSE", "Projekt", ""), projekte.Pfad());
}

// Signs and letters typed into the date are refused; the digits fill its places in order.
TEST_F(Form6Test, DateTakesDigitsOnly)
{
    // In the second case, + and - are refused and each typed dot jumps past the next separator:
    // the day stays blank, 31 fills the month, and 20 starts the year.
    const std::pair<const char*, const char*> faelle[] = {
        {"+1-4.12.2026", "14.12.2026"},
        {"+-.31.-+20", "  .31.20  "},
        {"a1b2c", "12.  .    "},
    };
    for (const auto& [getippt, gespeichert] : faelle) {
        // Every save dialog is cancelled, but the date still reaches the editor's record.
        dialoge.DateiAntworten.push_back(std::nullopt);
        Oeffne([getippt = getippt](TForm6& f) {
            f.edDatum->clear();
            f.edDatum->setFocus();
            QTest::keyClicks(f.edDatum, getippt);
            f.btSave->click();
        });
        EXPECT_EQ(Feld(ed.Projektdaten, FeldDatum), gespeichert) << getippt;
    }
}

TEST_F(Form6Test, TheProposedNameIsTheDataFileBesideTheProjectInWhateverCase)
{
    ed.DateiName = "Anlage.qvr";
    // The project is Anlage.qvr, while the data file beside it is spelled in upper case; the
    // proposal keeps that file's spelling.
    projekte.Schreibe("ANLAGE.QVP", std::string(243, ' '));
    dialoge.DateiAntworten.push_back(std::nullopt);
    Oeffne([](TForm6& f) { f.btSave->click(); });
    EXPECT_EQ(dialoge.DateiDialoge.back().Dateiname, "ANLAGE.QVP");
}

TEST_F(Form6Test, AnEmptyDateIsStoredAsItsBlanksAndNoProjectProposesNoName)
{
    dialoge.DateiAntworten.push_back(std::nullopt); // cancelled
    Oeffne([](TForm6& f) {
        EXPECT_EQ(f.edDatum->displayText(), "  .  .    ");
        f.edKunde->setText("Stadtwerke");
        f.btSave->click();
        EXPECT_FALSE(f.isVisible()); // closed also after Cancel
    });
    EXPECT_TRUE(dialoge.DateiDialoge.back().Dateiname.isEmpty());
    // The values stay for printing.
    EXPECT_EQ(Feld(ed.Projektdaten, FeldDatum), "  .  .    ");
    EXPECT_EQ(Feld(ed.Projektdaten, 4), "Stadtwerke");
    EXPECT_TRUE(ed.DateiName.empty());
}

TEST_F(Form6Test, AFileThatCannotBeWrittenIsReportedAndTheDialogStaysOpen)
{
    // The subfolder does not exist, so the write fails. One message naming the file appears, the
    // dialog stays open, and the editor's file name is still switched to the data file.
    dialoge.DateiAntworten.push_back(QString::fromStdString(projekte / "fehlt/Anlage.qvp"));
    Oeffne([](TForm6& f) {
        f.edPBez->setText("West");
        f.btSave->click();
        EXPECT_TRUE(f.isVisible());
    });
    ASSERT_EQ(dialoge.Fehlermeldungen().size(), 1);
    EXPECT_TRUE(dialoge.Fehlermeldungen()[0].contains("Anlage.qvp"));
    EXPECT_EQ(Feld(ed.Projektdaten, 1), "West");
    EXPECT_EQ(ed.DateiName, "Anlage.qvp");
}

TEST_F(Form6Test, TheCloseBoxTakesNothing)
{
    SetzeFeld(ed.Projektdaten, FeldProjektname, "alt");
    // The dialog is closed without a button, so the result stays mrNone and the typed text is
    // dropped; reopening shows the old value.
    const int ergebnis = Oeffne([](TForm6& f) { f.edPName->setText("neu"); });
    EXPECT_EQ(ergebnis, mrNone);
    EXPECT_EQ(Feld(ed.Projektdaten, FeldProjektname), "alt");
    Oeffne([](TForm6& f) { EXPECT_EQ(f.edPName->text(), "alt"); });
}
