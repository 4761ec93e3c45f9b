/*
 * Tests the main editor window. Each test starts from a temporary program folder filled with the
 * build's data files, and may delete or replace some of them first. It then builds the editor, the
 * window and the about box together and checks what start-up and the clicked controls leave
 * behind. The scripted dialog object answers every question and file prompt and records each
 * message, so tests read the outcome from its log. A test that starts again must clear that log
 * first, or it also sees the messages of the earlier start.
 */
#include "Form1.h"

#include "About.h"
#include "Bildflaeche.h"
#include "Bildschnitte.h"
#include "Cp1252.h"
#include "Datei.h"
#include "IniFile.h"
#include "Programmordner.h"
#include "QtDruck.h"
#include "SkriptDialoge.h"
#include "TempOrdner.h"
#include "UpDown.h"
#include "Version.h"
#include "Zugriff.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <vector>

using namespace qvr;
namespace fs = std::filesystem;

namespace {

// A program folder with the data files of the build, without the programs themselves.
class Form1Test : public ::testing::Test
{
protected:
    // Copies the program data into the temporary folder. A test may call it again to restore files
    // that an earlier case removed.
    void SetUp() override { KopiereProgrammdaten(ordner.Pfad()); }

    // Removes a file or a folder of that name, and does nothing if there is none.
    void Entferne(const std::string& name) { fs::remove_all(ordner / name); }

    // Builds a fresh editor, window and about box on the current folder, so a test can start the
    // program several times.
    TForm1& Starte()
    {
        // The about box is a Qt child of the window, so it must go first. If the window were
        // deleted first, it would delete the about box, and the pointer would then delete it a
        // second time.
        about.reset();
        form.reset();
        // The old editor is only replaced after the old window is gone, so no window ever refers
        // to a deleted editor.
        editor = std::make_unique<TEditor>(ordner.Pfad());
        form = std::make_unique<TForm1>(*editor, dialoge);
        about = std::make_unique<TAbout>(editor->ProgDir, form.get());
        // The window opens the about box through this pointer, so it must be set before any test
        // clicks About.
        form->About = about.get();
        return *form;
    }

    // Gives the path in the same form the program puts into its messages, so expected messages can
    // be compared as text.
    QString Datei(const std::string& name) const { return QString::fromStdString(ordner / name); }

    // A set, so the order of the menu entries does not matter to the comparison.
    std::set<QString> DesignMenue() const
    {
        std::set<QString> namen;
        for (const QAction* item : form->Designs->actions()) {
            namen.insert(item->text());
        }
        return namen;
    }

    // The help file as the memo shows it.
    QString Hilfe(char code) const
    {
        // For example, code 'E' reads modE.hlp. Each line is converted from Cp1252 to UTF-8, and
        // the lines are joined with single newlines and no trailing one.
        const auto zeilen = LiesZeilen(ordner / (std::string("mod") + code + ".hlp"));
        QStringList texte;
        for (const auto& z : zeilen) {
            texte << QString::fromStdString(Cp1252NachUtf8(z));
        }
        return texte.join('\n');
    }

    // The editor after start-up, whatever went wrong: the empty project of loop 1.
    void ErwarteLeerenZustand()
    {
        TEditor& ed = *editor;
        // Loop 1 and loop 200 are the two ends of the range the up-down control allows.
        EXPECT_TRUE(ed.QVR.KreisLeer(1));
        EXPECT_TRUE(ed.QVR.KreisLeer(200));
        EXPECT_EQ(ed.QVR.Beschreibung(200), " ");
        EXPECT_TRUE(ed.QVR.XWires(200, 100).Quelle.IstFrei());
        EXPECT_EQ(ed.AktRKreis, 1);
        EXPECT_EQ(ed.Werkzeug, 0);
        EXPECT_FALSE(ed.Modified);
        EXPECT_EQ(ed.Prozessabbild, nullptr);
        EXPECT_EQ(ed.AktSpalte, -1);
        EXPECT_EQ(ed.ZellY, -1);
        EXPECT_EQ(form->windowTitle(), "Quvera   Unbekannt");
        EXPECT_EQ(form->edNum->text(), "1");
        EXPECT_EQ(form->UpDown1->Position(), 1);
        EXPECT_EQ(form->edZeit->text(), "10");
        EXPECT_TRUE(form->btDebug->isEnabled());
        EXPECT_TRUE(form->btMessen->isEnabled());
        EXPECT_FALSE(form->btDStop->isEnabled());
        EXPECT_FALSE(form->btMStop->isEnabled());
        EXPECT_FALSE(form->btnSUhr->isEnabled());
        // The empty grid: white cells between dotted grey lines.
        const QImage& bild = form->Image1->Canvas;
        // The grid has a 35-pixel pitch, so (17, 17) is the middle of the first cell and (0, 0)
        // lies on the first grid line.
        EXPECT_EQ(bild.pixelColor(17, 17), QColor(Qt::white));
        EXPECT_EQ(bild.pixelColor(0, 0), QColor(128, 128, 128));
    }

    TTempOrdner ordner;
    TSkriptDialoge dialoge;
    std::unique_ptr<TEditor> editor;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TAbout> about;
};

TEST_F(Form1Test, StartsIntoTheEmptyProject)
{
    Starte();
    // The message after << is only evaluated when the check fails, that is when the log is not
    // empty, so front() always has an element to read.
    EXPECT_TRUE(dialoge.Protokoll.empty()) << dialoge.Protokoll.front().toStdString();
    ErwarteLeerenZustand();
    EXPECT_EQ(editor->ETexte[1], "Au\xDF"
                                 "entemperatur");
    EXPECT_EQ(editor->FehlerText(-10), "Ausgangskanal doppelt belegt");
    EXPECT_EQ(editor->Design, "Standard");
    EXPECT_EQ(DesignMenue(), std::set<QString>{"Standard"});
    EXPECT_TRUE(editor->GrafikTexte);
    EXPECT_FALSE(editor->TipBeschreibung);
}

TEST_F(Form1Test, WindowLayout)
{
    TForm1& f = Starte();
    // The image is 525 pixels wide, which is 15 cells of 35 pixels.
    EXPECT_EQ(f.centralWidget()->size(), QSize(953, 579));
    EXPECT_EQ(f.Image1->geometry(), QRect(40, 41, 525, 525));
    EXPECT_EQ(f.ToolBar1->geometry().height(), 41);
    EXPECT_EQ(f.ToolBar2->geometry().width(), 39);
    EXPECT_EQ(f.RKBeschreibung->size(), QSize(356, 166));
    EXPECT_EQ(f.HelpMemo->size(), QSize(353, 185));
    EXPECT_TRUE(f.HelpMemo->isReadOnly());
    EXPECT_EQ(f.Button1->text(), "Ende");
    EXPECT_TRUE(f.Button1->font().bold());
    EXPECT_EQ(f.edMesszeit->text(), "60");
    EXPECT_EQ(f.UpDown1->Min(), 1);
    EXPECT_EQ(f.UpDown1->Max(), 200);
    EXPECT_FALSE(f.Logo->pixmap().isNull());
    EXPECT_FALSE(f.ComTimer->isActive());

    // Grid lines every 35 pixels, the last one at 524; dotted, not solid.
    const QImage& bild = f.Image1->Canvas;
    // Each line is sampled along both its row and its column, 1050 pixels in all. More than 200
    // grey pixels means a line is there, and fewer than 1000 means it is not solid.
    for (const int p : {0, 35, 245, 490, 524}) {
        int grau = 0;
        for (int i = 0; i < 525; ++i) {
            grau += bild.pixelColor(i, p) == QColor(128, 128, 128) ? 1 : 0;
            grau += bild.pixelColor(p, i) == QColor(128, 128, 128) ? 1 : 0;
        }
        EXPECT_GT(grau, 200) << p;
        EXPECT_LT(grau, 1000) << p;
    }
    // The pixel at (36, 36) sits just inside the cell after the line at 35, so it must be white.
    EXPECT_EQ(bild.pixelColor(36, 36), QColor(Qt::white));
}

TEST_F(Form1Test, EveryMenuItemIsThereAndOnlyTheWorkingOnesAreEnabled)
{
    TForm1& f = Starte();
    QStringList menues;
    for (const QAction* menu : f.menuBar()->actions()) {
        menues << menu->text();
    }
    EXPECT_EQ(menues, QStringList({"Datei", "Dokumentation", "Graphik", "Designs", "About"}));

    struct Item
    {
        QAction* item;
        const char* text;
        bool aktiv;
    };
    // Each entry pairs an action with its exact text, trailing blanks included, and whether it
    // should be enabled.
    const Item items[] = {
        {f.Neu1, "Neu", true},
        {f.LadenNeu, "Laden", true},
        {f.SpeichernNeu, "Speichern", true},
        {f.LibraryLaden, "Library laden", true},
        {f.LibrarySpeichern, "Library speichern", true},
        {f.Tabelle1, "Tabelle erzeugen", true},
        {f.Einstellungen1, "Einstellungen", true},
        {f.Ende1, "Ende", true},
        {f.Projektdaten1, "Projektdaten", true},
        {f.Querverweis, "Querverweis", true},
        {f.Editor1, "Editor", true},
        {f.Print, "Drucken ", true},
        {f.Graphik1, "Graphik", true},
        {f.About1, "About", true},
    };
    for (const auto& i : items) {
        // ASSERT stops this test before a null action would be dereferenced.
        ASSERT_NE(i.item, nullptr) << i.text;
        EXPECT_EQ(i.item->text(), i.text);
        EXPECT_EQ(i.item->isEnabled(), i.aktiv) << i.text;
    }
}

TEST_F(Form1Test, MissingDataFileIsShownAndStartUpGoesOn)
{
    struct Fall
    {
        const char* datei;
        char leer;    // the text table left empty
        char geladen; // a table loaded all the same
        bool ordner;  // a folder in the file's place
    };
    // A folder of the file's name cannot be read either; one text file of each reader is enough.
    const Fall faelle[] = {
        {"Fehlertexte.txt", 0, 'E', false}, {"ASignale.txt", 'A', 'V', false},
        {"ESignale.txt", 'E', 'I', false},  {"ISignale.txt", 'I', 'Q', false},
        {"QSignale.txt", 'Q', 'A', false},  {"VSignale.txt", 'V', 'E', false},
        {"Fehlertexte.txt", 0, 'E', true},  {"VSignale.txt", 'V', 'E', true},
    };
    // Every case runs a full start on a fresh copy of the data files.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.datei) + (fall.ordner ? " as a folder" : " missing"));
        // Restores the files that the earlier cases removed, so each case lacks only its own file.
        SetUp();
        Entferne(fall.datei);
        if (fall.ordner) {
            fs::create_directory(ordner / fall.datei);
        }
        // Clears the log so that only the messages of this start are counted.
        dialoge.Protokoll.clear();
        Starte();

        ASSERT_EQ(dialoge.Fehlermeldungen().size(), 1);
        EXPECT_TRUE(dialoge.Fehlermeldungen()[0].startsWith("Datei " + Datei(fall.datei) +
                                                            " kann nicht geöffnet werden. "))
            << dialoge.Fehlermeldungen()[0].toStdString();
        ErwarteLeerenZustand();
        EXPECT_EQ(DesignMenue(), std::set<QString>{"Standard"});
        // A table read from another file still has text, which shows that start-up went on past
        // the failure.
        EXPECT_FALSE((*editor->TextTabelle(fall.geladen))[1].empty());
        // A zero for leer marks the error-text file, whose table is checked through Fehlertexte
        // rather than through TextTabelle.
        if (fall.leer != 0) {
            EXPECT_TRUE((*editor->TextTabelle(fall.leer))[1].empty());
        } else {
            EXPECT_TRUE(editor->Fehlertexte.empty());
        }
        EXPECT_EQ(editor->MTexte[3], "Merker 3");
        Entferne(fall.datei); // the next case copies the file again
    }
}

TEST_F(Form1Test, ASettingsFileThatIsAFolderGivesTheDefaults)
{
    // A folder named like the settings file makes the settings unreadable without any message, so
    // the defaults are used.
    fs::create_directory(ordner / "QVR.INI");
    Starte();
    EXPECT_TRUE(dialoge.Protokoll.empty());
    ErwarteLeerenZustand();
    EXPECT_EQ(editor->ProjektDir, "QVRProjekte");
    EXPECT_EQ(editor->Design, "Standard");
    EXPECT_EQ(editor->Datenspeicher, 262144);

    // Choosing a design cannot be stored: the platform's message, and the design is taken.
    form->Designs->actions().at(0)->trigger();
    ASSERT_EQ(dialoge.Fehlermeldungen().size(), 1);
    EXPECT_TRUE(dialoge.Fehlermeldungen()[0].startsWith("Datei " + Datei("QVR.INI") +
                                                        " kann nicht erstellt werden. "))
        << dialoge.Fehlermeldungen()[0].toStdString();
    EXPECT_EQ(editor->Design, "Standard");
}

TEST_F(Form1Test, LogoAndHelpFileThatAreFoldersAreTakenLikeMissingOnes)
{
    // A folder in place of the logo gives no message at start, while a folder in place of the help
    // file is only reported once its tool is chosen.
    for (const char* name : {"Logo.jpg", "modB.hlp"}) {
        Entferne(name);
        fs::create_directory(ordner / name);
    }
    TForm1& f = Starte();
    EXPECT_TRUE(f.Logo->pixmap().isNull());
    EXPECT_TRUE(dialoge.Protokoll.empty());

    // Button 9 selects tool 'B', whose help file is modB.hlp.
    f.ToolButton[9]->click();
    ASSERT_EQ(dialoge.Fehlermeldungen().size(), 1);
    EXPECT_EQ(dialoge.Fehlermeldungen()[0],
              "Datei " + Datei("modB.hlp") + " kann nicht geöffnet werden. Der Pfad ist ein Verzeichnis");
    // The tool is taken even though its help could not be read.
    EXPECT_EQ(editor->Werkzeug, 'B');
    EXPECT_TRUE(f.HelpMemo->toPlainText().isEmpty());
}

// A logo cut short, or one whose header claims a picture far beyond the bound of the programs'
// picture readers, is reported at start and shows no logo; the start goes on.
TEST_F(Form1Test, ALogoThatIsNoWholePictureIsReportedAndShowsNone)
{
    std::ifstream datei(ordner / "Logo.jpg", std::ios::binary);
    const std::string logo(std::istreambuf_iterator<char>(datei), {});
    // The first two cases keep the whole file but write a large picture size into its header. The
    // cut cases keep only a prefix of the file, one for each length that Schnitte returns.
    std::vector<std::string> faelle = {test::MitJpegGroesse(logo, 60000, 60000),
                                       test::MitJpegGroesse(logo, 20000, 20000)};
    for (const std::size_t laenge : test::Schnitte(logo)) {
        faelle.push_back(logo.substr(0, laenge));
    }
    for (const std::string& inhalt : faelle) {
        SCOPED_TRACE(inhalt.size());
        ordner.Schreibe("Logo.jpg", inhalt);
        dialoge.Protokoll.clear();
        TForm1& f = Starte();
        // Exactly one message per start, and the about box also shows no logo.
        EXPECT_EQ(dialoge.Fehlermeldungen(),
                  QStringList{"Datei " + Datei("Logo.jpg") + " ist kein gültiges Bitmap."});
        EXPECT_TRUE(f.Logo->pixmap().isNull());
        EXPECT_TRUE(about->Logo->pixmap().isNull());
        ErwarteLeerenZustand();
    }
}

TEST_F(Form1Test, EmptyProgramFolder)
{
    // Deletes every data file and folder, so each reader that runs at start fails.
    for (const auto& eintrag : fs::directory_iterator(ordner.Pfad())) {
        fs::remove_all(eintrag.path());
    }
    Starte();
    EXPECT_EQ(dialoge.Fehlermeldungen().size(), 6);
    ErwarteLeerenZustand();
    EXPECT_TRUE(DesignMenue().empty());
    // With no design folder at all, the design name falls back to "Default", and the menu stays
    // empty.
    EXPECT_EQ(editor->Design, "Default");
    EXPECT_TRUE(form->Logo->pixmap().isNull());
}

TEST_F(Form1Test, DesignsMenuOffersEveryDesignFolder)
{
    fs::create_directories(ordner / "designs/Blau");
    // A folder whose name starts with a dot is not offered, as the expected set shows.
    fs::create_directories(ordner / "designs/.alt");
    Starte();
    ASSERT_EQ(DesignMenue(), (std::set<QString>{"Blau", "Standard"}));

    QAction* zweites = form->Designs->actions().at(1);
    EXPECT_FALSE(zweites->isCheckable());
    // The expected name is read from the action itself, so the check does not depend on the menu
    // order.
    zweites->trigger();
    const std::string name = zweites->text().toStdString();
    EXPECT_EQ(editor->Design, name);
    EXPECT_EQ(TIniFile(ordner / "QVR.INI").ReadString("VERZEICHNISSE", "Design", ""), name);
    // Choosing a design writes it to the settings file but does not mark the project as changed.
    EXPECT_FALSE(editor->Modified);
}

TEST_F(Form1Test, UnknownDesignFallsBackToDefault)
{
    ordner.Schreibe("QVR.INI", "[VERZEICHNISSE]\r\nDesign=Gibt es nicht\r\n");
    Starte();
    EXPECT_EQ(editor->Design, "Default");
    // Start-up writes nothing: the settings file keeps the old name.
    EXPECT_EQ(ordner.Lies("QVR.INI"), "[VERZEICHNISSE]\r\nDesign=Gibt es nicht\r\n");
}

TEST_F(Form1Test, NoBorderOnLowScreens)
{
    // 650 is the border case: heights up to 650 give no frame, and 651 gives one.
    EXPECT_FALSE(TForm1::MitRahmen(600));
    EXPECT_FALSE(TForm1::MitRahmen(650));
    EXPECT_TRUE(TForm1::MitRahmen(651));
    TForm1& f = Starte();
    f.SetzeRahmen(650);
    EXPECT_TRUE(f.windowFlags().testFlag(Qt::FramelessWindowHint));
    f.SetzeRahmen(651);
    EXPECT_FALSE(f.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(Form1Test, EndingAsksOnceWhileModified)
{
    struct Fall
    {
        bool perEnde; // "Ende" rather than the close box
        bool geaendert;
        bool antwort;
        int fragen;
    };
    // Each case gives the way of closing, whether the project is changed, the answer to the
    // question and how many questions are expected. Only a changed project asks.
    const Fall faelle[] = {
        {true, true, false, 1}, {true, true, true, 1},  {false, true, false, 1},
        {false, true, true, 1}, {true, false, true, 0}, {false, false, true, 0},
    };
    const TTempOrdner projekte;
    for (const auto& fall : faelle) {
        dialoge.Protokoll.clear();
        // Two answers are queued, so a second question would still be answered and counted, and
        // the expected count of one can catch it.
        dialoge.FrageAntworten = {fall.antwort, fall.antwort};
        // The file prompt answers with this path, so a save writes Anlage.qvr into a separate
        // temporary folder.
        dialoge.DateiAntworten = {QString::fromStdString(projekte / "Anlage.qvr")};
        TForm1& f = Starte();
        f.show();
        editor->Modified = fall.geaendert;
        if (fall.perEnde) {
            f.EndeClick();
        } else {
            f.close();
        }
        EXPECT_EQ(dialoge.Fragen().size(), fall.fragen) << fall.perEnde << fall.geaendert << fall.antwort;
        for (const QString& frage : dialoge.Fragen()) {
            EXPECT_EQ(frage, "Regelkreise speichern?");
        }
        EXPECT_FALSE(f.isVisible());
        EXPECT_FALSE(editor->Modified);
        // The project file exists only when the project was changed and the answer was yes.
        EXPECT_EQ(std::filesystem::exists(projekte / "Anlage.qvr"), fall.geaendert && fall.antwort);
        // Deletes the saved file so that the next case starts without it.
        std::filesystem::remove(projekte / "Anlage.qvr");
    }
}

TEST_F(Form1Test, ThirtySixToolButtonsOnTwoBars)
{
    TForm1& f = Starte();
    int oben = 0;
    int links = 0;
    int letztesX = -1;
    int letztesY = -1;
    // The numbers are listed in display order within each bar: left to right on the top bar and
    // top to bottom on the left bar. Button 28 comes last on its bar, after 39. That makes 36
    // buttons in all.
    for (const int nummer : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                             19, 20, 21, 22, 23, 24, 25, 26, 27, 30, 31, 32, 33, 35, 36, 38, 39, 28}) {
        QToolButton* knopf = f.ToolButton[static_cast<std::size_t>(nummer)];
        ASSERT_NE(knopf, nullptr) << nummer;
        EXPECT_EQ(knopf->size(), QSize(39, 38)) << nummer;
        EXPECT_EQ(knopf->iconSize(), QSize(32, 32));
        EXPECT_FALSE(knopf->icon().isNull()) << nummer;
        if (knopf->parentWidget() == f.ToolBar1) {
            ++oben;
            // The x position must grow along the list, which proves the order on the top bar.
            EXPECT_GT(knopf->x(), letztesX) << nummer;
            letztesX = knopf->x();
        } else {
            EXPECT_EQ(knopf->parentWidget(), f.ToolBar2);
            ++links;
            EXPECT_GT(knopf->y(), letztesY) << nummer;
            letztesY = knopf->y();
        }
    }
    EXPECT_EQ(oben, 23);
    EXPECT_EQ(links, 13);
    // These numbers within the range have no button, and their slots stay null.
    for (const int keiner : {0, 29, 34, 37}) {
        EXPECT_EQ(f.ToolButton[static_cast<std::size_t>(keiner)], nullptr);
    }
}

TEST_F(Form1Test, ChoosingAToolShowsItsHelpAndMarksItsButton)
{
    TForm1& f = Starte();
    // True when only the button with this number is checked. Empty slots are skipped.
    const auto nurMarkiert = [&f](int nummer) {
        for (std::size_t i = 0; i < f.ToolButton.size(); ++i) {
            if (f.ToolButton[i] != nullptr &&
                f.ToolButton[i]->isChecked() != (static_cast<int>(i) == nummer)) {
                return false;
            }
        }
        return true;
    };

    // Button 1 selects tool 'E' and loads modE.hlp into the memo.
    f.ToolButton[1]->click();
    EXPECT_EQ(editor->Werkzeug, 'E');
    EXPECT_EQ(f.HelpMemo->toPlainText(), Hilfe('E'));
    EXPECT_TRUE(f.HelpMemo->toPlainText().startsWith("Analogeingang"));
    EXPECT_TRUE(nurMarkiert(1));

    // A tool without an operation of its own leaves the help as it is.
    f.ToolButton[27]->click();
    EXPECT_EQ(editor->Werkzeug, '3');
    EXPECT_EQ(f.HelpMemo->toPlainText(), Hilfe('E'));
    EXPECT_TRUE(nurMarkiert(27));

    f.ToolButton[36]->click();
    EXPECT_EQ(editor->Werkzeug, '#');
    EXPECT_EQ(f.HelpMemo->toPlainText(), Hilfe('#'));
    EXPECT_TRUE(nurMarkiert(36));
    EXPECT_TRUE(dialoge.Protokoll.empty());
}

TEST_F(Form1Test, MissingHelpFileKeepsTheMarks)
{
    // modB.hlp is the help of button 9, and mod0.hlp is the help of the connect button 24.
    Entferne("modB.hlp");
    Entferne("mod0.hlp");
    TForm1& f = Starte();
    f.ToolButton[2]->click();
    ASSERT_TRUE(f.ToolButton[2]->isChecked());

    // The failed help load leaves the mark on button 2, even though the tool is switched to 'B'.
    f.ToolButton[9]->click();
    ASSERT_EQ(dialoge.Fehlermeldungen().size(), 1);
    EXPECT_TRUE(dialoge.Fehlermeldungen()[0].startsWith("Datei " + Datei("modB.hlp") +
                                                        " kann nicht geöffnet werden."));
    EXPECT_EQ(editor->Werkzeug, 'B');
    EXPECT_TRUE(f.HelpMemo->toPlainText().isEmpty());
    EXPECT_TRUE(f.ToolButton[2]->isChecked());
    EXPECT_FALSE(f.ToolButton[9]->isChecked());
    EXPECT_EQ(f.MarkierterKnopf(), 2);

    // The connect button loads its help first: a failure leaves the connection state alone.
    test::TZugriff::Verbindung(*editor).VerbStatus = 1;
    // Button 24 selects tool '0'. Its missing help gives the second message before the connection
    // state is touched.
    f.ToolButton[24]->click();
    EXPECT_EQ(dialoge.Fehlermeldungen().size(), 2);
    EXPECT_EQ(editor->Werkzeug, '0');
    EXPECT_EQ(editor->Verbindung.VerbStatus(), 1);
    EXPECT_EQ(f.MarkierterKnopf(), 2);
}

TEST_F(Form1Test, AboutShowsTheVersionOfTheProgram)
{
    TForm1& f = Starte();
    // The scripted dialogs record the modal showing instead of blocking, so the call returns at
    // once.
    f.About1Click();
    EXPECT_EQ(dialoge.Protokoll, std::vector<QString>{"Modal: About"});
    EXPECT_EQ(about->lbVersion->text(), "1.0.0.0");
    EXPECT_EQ(about->lbVersionText->text(), "Version: ");
    EXPECT_EQ(about->lbName->text(), "Quvera ");
    EXPECT_EQ(about->size(), QSize(428, 170));
    EXPECT_EQ(about->Logo->pixmap().size(), QSize(69, 72));
    // The editor program itself carries file and product version 1.0.0.0.
    EXPECT_EQ(GetVersionInfos(QVR_BIN_DIR "/Quvera"), "1.0.0.0");
}

TEST_F(Form1Test, UpDownStepsWithinItsRange)
{
    TForm1& f = Starte();
    // A step below the minimum of 1 leaves the position at 1.
    f.UpDown1->Schritt(-1);
    EXPECT_EQ(f.UpDown1->Position(), 1);
    EXPECT_EQ(f.edNum->text(), "1");
    f.UpDown1->btHoch->click();
    EXPECT_EQ(f.UpDown1->Position(), 2);
    EXPECT_EQ(f.edNum->text(), "2");
    // 500 lies beyond the maximum of 200. After the next step, the field shows 200.
    f.UpDown1->SetPosition(500);
    f.UpDown1->Schritt(1);
    EXPECT_EQ(f.edNum->text(), "200");
}

} // namespace
