/*
 * Exercises the main window's file commands on a project in a temporary folder. Scripted dialogs
 * supply file and question answers and keep a protocol of what was shown. Bearbeite puts one E
 * module with its text and a sample time into loop 1 and marks the project changed. The tests then
 * save the project as a family of files, load it back, start a new one and use the library. They
 * also check what happens when a save is cancelled or fails, when a file is broken, and when names
 * carry non-ASCII characters.
 */
#include "Form1.h"

#include "Datei.h"
#include "Editorfenster.h"
#include "IniFile.h"
#include "Module.h"
#include "QtDruck.h"

#include <QAction>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

using namespace qvr;

namespace {

class Form1DateiTest : public test::TEditorfensterTest
{
protected:
    // One E module in loop 1 and a changed project.
    void Bearbeite()
    {
        TCell& zelle = editor->QVR.Zellen(1, 3, 4);
        zelle.Typ = 'E';
        zelle.Hoehe = 1;
        zelle.Teil = 1;
        // The module's number 9 ties it to entry 9 of the E texts, which gets the same text as the
        // cell's description.
        ModulSicht<TEModul>(zelle.Param).Nummer = 9;
        zelle.Beschreibung.Setze("Raum Nord");
        editor->ETexte.Setze(9, "Raum Nord");
        // Sample time 500 is the value that Load and the library must later bring back into
        // edZeit.
        editor->QVR.Abtastzeit(1) = 500;
        editor->Modified = true;
    }

    // Builds the full path of a file in the project folder, in the form a file dialog answers
    // with.
    QString Datei(const std::string& name) const { return QString::fromStdString(projekte / name); }

    // A folder apart from the program folder 'ordner', whose QVR.INI records the last project and
    // library folders.
    TTempOrdner projekte;
};

} // namespace

TEST_F(Form1DateiTest, SaveWritesTheFamilyOfFilesAndRemembersTheFolder)
{
    ASSERT_TRUE(form->SpeichernNeu->isEnabled());
    Bearbeite();
    dialoge.DateiAntworten.push_back(Datei("Anlage.qvr"));
    form->SpeichernNeu->trigger();
    // One save writes four files with the same base name and different extensions.
    for (const char* name : {"Anlage.qvr", "Anlage.uhr", "Anlage.desc", "Anlage.txl"}) {
        EXPECT_TRUE(std::filesystem::exists(projekte / name)) << name;
    }
    EXPECT_FALSE(editor->Modified);
    EXPECT_EQ(editor->DateiName, "Anlage.qvr");
    EXPECT_EQ(editor->ProjektDir, projekte.Pfad());
    // The project folder is remembered in QVR.INI under VERZEICHNISSE/Projekt.
    EXPECT_EQ(TIniFile(ordner / "QVR.INI").ReadString("VERZEICHNISSE", "Projekt", ""), projekte.Pfad());
    const TDateiDialog& dialog = dialoge.DateiDialoge.back();
    EXPECT_EQ(dialog.Filter, "Regelkreis|*.qvr");
    EXPECT_EQ(dialog.StandardEndung, "qvr");
    // The save dialog asks before overwriting and has qvr as its default extension.
    EXPECT_TRUE(dialog.UeberschreibenFragen);

    // The next save proposes the file of the project.
    form->SpeichernNeu->trigger();
    EXPECT_EQ(dialoge.DateiDialoge.back().Dateiname, "Anlage.qvr");
    EXPECT_EQ(dialoge.DateiDialoge.back().Ordner, QString::fromStdString(projekte.Pfad()));
}

TEST_F(Form1DateiTest, FileNamesAreTheSystemsOwnNotCodePage1252)
{
    Bearbeite();
    // The folder and file names are UTF-8 bytes passed through fromUtf8, so the saved file must
    // exist under exactly those bytes.
    std::filesystem::create_directories(projekte / "B\xC3\xBCro");
    dialoge.DateiAntworten.push_back(QString::fromUtf8(projekte / "B\xC3\xBCro/M\xC3\xBCller.qvr"));
    form->SpeichernNeuClick();
    ASSERT_TRUE(dialoge.Fehlermeldungen().isEmpty()) << dialoge.Fehlermeldungen().join('\n').toStdString();
    EXPECT_TRUE(std::filesystem::exists(projekte / "B\xC3\xBCro/M\xC3\xBCller.qvr"));
    EXPECT_EQ(editor->DateiName, "M\xC3\xBCller.qvr");
    form->ZeichneAlles();
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Quvera   M\xC3\xBCller.qvr"));

    form->SpeichernNeuClick();
    EXPECT_EQ(dialoge.DateiDialoge.back().Dateiname, QString::fromUtf8("M\xC3\xBCller.qvr"));
    // The next proposal opens in the subfolder, given with a trailing slash.
    EXPECT_EQ(dialoge.DateiDialoge.back().Ordner, QString::fromUtf8(projekte / "B\xC3\xBCro/"));

    // The name is cut to 200 characters, not bytes: the "ü" at the end stays whole.
    const std::string lang = std::string(199, 'a') + "\xC3\xBC.qvr";
    dialoge.DateiAntworten.push_back(QString::fromUtf8(projekte / lang));
    form->SpeichernNeuClick();
    // Worked case: the full name is 204 characters. Cutting it to 200 keeps the 199 'a' and the
    // 'ü' and drops '.qvr', whereas a cut at 200 bytes would split the two-byte 'ü'.
    EXPECT_EQ(editor->DateiName, std::string(199, 'a') + "\xC3\xBC");
}

TEST_F(Form1DateiTest, LoadBringsTheProjectBack)
{
    Bearbeite();
    dialoge.DateiAntworten.push_back(Datei("Anlage.qvr"));
    form->SpeichernNeuClick();
    // The project in memory is changed after the save but marked unmodified. Load therefore asks
    // no question and must restore every changed value.
    editor->QVR.Zellen(1, 3, 4).Typ = '*';
    editor->QVR.Abtastzeit(1) = 10;
    editor->ETexte.Setze(9, "anders");
    editor->Modified = false;

    dialoge.DateiAntworten.push_back(Datei("Anlage.qvr"));
    form->LadenNeu->trigger();
    EXPECT_TRUE(dialoge.Fragen().isEmpty()); // nothing unsaved: no question
    EXPECT_EQ(editor->QVR.Zellen(1, 3, 4).Typ, 'E');
    EXPECT_EQ(editor->QVR.Abtastzeit(1), 500);
    EXPECT_EQ(editor->ETexte[9], "Raum Nord");
    // Loading also refreshes the sample time field and the window title.
    EXPECT_EQ(form->edZeit->text(), "500");
    EXPECT_EQ(form->windowTitle(), "Quvera   Anlage.qvr");
    EXPECT_FALSE(editor->Modified);
}

// "Ja" to "Regelkreise speichern?" and then no save, because its dialog was cancelled or a
// file of the project could not be written: the changes stay unsaved, and the project is
// neither replaced nor the editor ended.
TEST_F(Form1DateiTest, YesWithoutASaveKeepsTheChangesAndStops)
{
    enum class Schritt
    {
        Laden,
        Neu,
        Ende,
        Schliessen
    };
    struct Fall
    {
        const char* name;
        Schritt schritt;
        bool abgebrochen; // the save dialog cancelled rather than a file that fails
    };
    const Fall faelle[] = {
        {"Laden, cancelled", Schritt::Laden, true},      {"Laden, failed", Schritt::Laden, false},
        {"Neu, cancelled", Schritt::Neu, true},          {"Neu, failed", Schritt::Neu, false},
        {"Ende, cancelled", Schritt::Ende, true},        {"Ende, failed", Schritt::Ende, false},
        {"close, cancelled", Schritt::Schliessen, true}, {"close, failed", Schritt::Schliessen, false},
    };
    // A folder where the time program would go: the project file is written, its side file not.
    std::filesystem::create_directories(projekte / "Anlage.uhr");
    form->show();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        dialoge.Protokoll.clear();
        dialoge.DateiDialoge.clear();
        Bearbeite();
        // The project has a file name, and it must still be neither replaced nor left.
        editor->DateiName = "Alt.qvr";
        // The single question, whether to save, is answered yes.
        dialoge.FrageAntworten = {true};
        // The first file answer is either a cancel or Anlage.qvr, whose side file then fails on
        // the folder. The second answer would be taken only by a further file dialog, which must
        // not open.
        dialoge.DateiAntworten = {fall.abgebrochen ? std::nullopt : std::optional(Datei("Anlage.qvr")),
                                  Datei("Anlage.qvr")};
        switch (fall.schritt) {
        case Schritt::Laden:
            form->LadenNeuClick();
            break;
        case Schritt::Neu:
            form->Neu1Click();
            break;
        case Schritt::Ende:
            form->EndeClick();
            break;
        case Schritt::Schliessen:
            form->close();
            break;
        }
        EXPECT_EQ(dialoge.Fragen(), QStringList{"Regelkreise speichern?"});
        EXPECT_EQ(dialoge.DateiDialoge.size(), 1U) << "only the save dialog opened";
        // A cancel reports nothing, while a failed write reports exactly one error.
        EXPECT_EQ(dialoge.Fehlermeldungen().size(), fall.abgebrochen ? 0 : 1);
        EXPECT_TRUE(editor->Modified);
        EXPECT_EQ(editor->QVR.Zellen(1, 3, 4).Typ, 'E');
        // The window is still visible after Ende and close, so neither ended the editor.
        EXPECT_TRUE(form->isVisible());
    }
}

TEST_F(Form1DateiTest, ABrokenFileIsReportedAndNotNamedAnyMore)
{
    // These eight bytes are no readable project. Loading reports a stream read error and leaves an
    // empty loop 1 with no file name.
    projekte.Schreibe("kaputt.qvr", std::string("\x01\x00\x00\x00\x01\x00\x00\x00", 8));
    dialoge.DateiAntworten.push_back(Datei("kaputt.qvr"));
    form->LadenNeuClick();
    EXPECT_EQ(dialoge.Fehlermeldungen(), QStringList{"Stream-Lesefehler"});
    EXPECT_TRUE(editor->DateiName.empty());
    EXPECT_TRUE(editor->QVR.KreisLeer(1));
    EXPECT_FALSE(editor->Modified);
    // "Speichern" then asks for a file instead of writing over the broken one.
    form->SpeichernNeuClick();
    EXPECT_TRUE(dialoge.DateiDialoge.back().Dateiname.isEmpty());
}

TEST_F(Form1DateiTest, NewKeepsConstantsAndTimeProgramAndResetsTheRest)
{
    Bearbeite();
    // Constants and the time program are set to show that they survive New, while loops, file
    // name, texts and project data are reset.
    editor->Festwerte[5] = 21.5;
    editor->Schaltprogramm.Punkt(1, 1).Wochentage = 3;
    editor->DateiName = "Alt.qvr";
    editor->Texte = {"10000=x||"};
    // No to the save question, so New discards the edits without writing anything.
    dialoge.FrageAntworten.push_back(false);
    form->Neu1->trigger();
    EXPECT_TRUE(editor->QVR.KreisLeer(1));
    EXPECT_EQ(editor->Festwerte[5], 21.5);
    EXPECT_EQ(editor->Schaltprogramm.Punkt(1, 1).Wochentage, 3);
    EXPECT_TRUE(editor->DateiName.empty());
    EXPECT_TRUE(editor->Texte.empty());
    // The project date resets to a fixed default text, not to the current date.
    EXPECT_EQ(editor->Projektdaten.Datum.Text(), "01.04.2009");
    EXPECT_TRUE(editor->Projektdaten.Projektname.Leer());
    EXPECT_FALSE(editor->Modified);
}

TEST_F(Form1DateiTest, LibraryGoesOnlyIntoAnEmptyLoop)
{
    Bearbeite();
    dialoge.DateiAntworten.push_back(Datei("Kreis.rkl"));
    // Saving a library records its folder under VERZEICHNISSE/Library, separate from the project
    // folder.
    form->LibrarySpeichern->trigger();
    EXPECT_EQ(TIniFile(ordner / "QVR.INI").ReadString("VERZEICHNISSE", "Library", ""), projekte.Pfad());
    EXPECT_EQ(dialoge.DateiDialoge.back().Filter, "Librarydatei|*.rkl");

    // Into loop 1, which holds a module: refused without a word, but counted as a change.
    editor->Modified = false;
    const auto aufrufe = dialoge.Protokoll.size();
    // No file answer is queued here, so any file dialog opened would have raised the protocol
    // count.
    form->Libraryladen1Click();
    EXPECT_EQ(dialoge.Protokoll.size(), aufrufe);
    EXPECT_TRUE(editor->Modified);

    // Into the empty loop 2: modules, description, routing and drawing.
    editor->AktRKreis = 2;
    dialoge.DateiAntworten.push_back(Datei("Kreis.rkl"));
    form->Libraryladen1Click();
    // The module lands at the same column and row in loop 2, together with loop 1's sample time.
    EXPECT_EQ(editor->QVR.Zellen(2, 3, 4).Typ, 'E');
    EXPECT_EQ(editor->QVR.Abtastzeit(2), 500);
    EXPECT_EQ(form->edZeit->text(), "500");
    // LibraryLaden is disabled once the current loop holds modules.
    EXPECT_FALSE(form->LibraryLaden->isEnabled()); // the loop is no longer empty
    EXPECT_TRUE(dialoge.Fehlermeldungen().isEmpty());
}
