/*
 * Tests of the main window's module table command. The fixture builds loop 3 with an analog input
 * on channel 5 wired to an analog output. Each test queues answers in `dialoge` before it triggers
 * the command. `dialoge.Protokoll` then lists every dialog that was shown, in order. The tests
 * check that a table is generated and then saved where the user chooses, with the chosen folder
 * becoming the project folder in QVR.INI. They also check that a cancelled dialog, duplicate
 * output channels, oversized or memory-hungry tables, an empty project and an uncreatable file
 * each stop at the right point.
 */
#include "Form1.h"

#include "Datei.h"
#include "Editorfenster.h"
#include "Form2.h"
#include "IniFile.h"
#include "ModulInfo.h"
#include "QtDruck.h"
#include "Tabellengenerator.h"
#include "TestProjekt.h"

#include <QAction>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace qvr;
namespace fs = std::filesystem;

namespace {

// The editor in a program folder with the data files of the build; loop 3 holds an analog
// input wired to an analog output on channel 5.
class Form1TabelleTest : public test::TEditorfensterTest
{
protected:
    void Einrichten() override
    {
        // The results window gets the same dialog recorder and is hung on the form, so a list of
        // errors has a window to show up in.
        form2 = std::make_unique<TForm2>(dialoge, form.get());
        form->Form2 = form2.get();
        editor->ProjektDir = ordner / "projekte/";
        fs::create_directories(editor->ProjektDir);
        test::Setze(editor->QVR, 3, 1, 2, 'E');
        // The A sits at column 4, row 2 of loop 3 and carries channel 5, the channel the duplicate
        // test reuses.
        SetzeA(3, 4, 2, 5);
        test::Verbinde(editor->QVR, 3, true, 1, 1, 2, 4, 2);
    }

    void SetzeA(int kreis, int c, int r, std::int32_t kanal)
    {
        SchreibeLE(test::Setze(editor->QVR, kreis, c, r, 'A').Param, kanal);
    }
    std::int32_t PinIn(int kreis, int c, int r) const
    {
        // The value at the A module's first pin offset is set by generation: 201 once a table was
        // built, 0 while none was.
        return test::ParamInt(editor->QVR.Zellen(kreis, c, r), ModulInfo('A')->Pins[0].Offset);
    }
    QString Pfad(const std::string& name) const { return QString::fromStdString(ordner / name); }
    std::string IniProjekt() const
    {
        // "(keiner)" comes back only while QVR.INI has no project entry, so it shows that nothing
        // was recorded.
        return TIniFile(ordner / "QVR.INI").ReadString("VERZEICHNISSE", "Projekt", "(keiner)");
    }

    std::unique_ptr<TForm2> form2;
};

TEST_F(Form1TabelleTest, MenuItemSavesTableAndSideFileWhereTheUserChooses)
{
    fs::create_directories(ordner / "anlage");
    // The queued path is what the save dialog returns.
    dialoge.DateiAntworten.push_back(Pfad("anlage/Control.mtb"));
    form->Tabelle1->trigger();

    ASSERT_EQ(dialoge.Protokoll, (std::vector<QString>{"DateiSpeichern: Modultabelle"}));
    const TDateiDialog& dialog = dialoge.DateiDialoge.at(0);
    EXPECT_EQ(dialog.Filter, "Modultabelle|*.mtb");
    EXPECT_EQ(dialog.StandardEndung, "mtb");
    EXPECT_TRUE(dialog.UeberschreibenFragen);
    EXPECT_EQ(dialog.Ordner, Pfad("projekte/"));
    EXPECT_TRUE(dialog.Dateiname.isEmpty());

    const auto tabelle = LiesDatei(ordner / "anlage/Control.mtb");
    const auto erzeugt = editor->Generator.Tabelle();
    EXPECT_EQ(tabelle, std::vector<std::uint8_t>(erzeugt.begin(), erzeugt.end()));
    EXPECT_EQ(tabelle.size(), 5120u + 12u + 44u + 44u);
    // The side file goes beside the table with the same base name, and its size equals the buffer
    // limit named in the refusal message below.
    EXPECT_EQ(fs::file_size(ordner / "anlage/Control.des"), 262144u);
    // The folder of the chosen file becomes the project folder, both in the editor and in QVR.INI.
    EXPECT_EQ(editor->ProjektDir, ordner / "anlage/");
    EXPECT_EQ(IniProjekt(), ordner / "anlage/");
    EXPECT_EQ(PinIn(3, 4, 2), 201);
}

TEST_F(Form1TabelleTest, CancelledDialogWritesNothingButUpdatesPinsAndChecksum)
{
    // Nothing is queued, so the save dialog returns no name. Generation has already run by then,
    // which is why the pins and checksum below are set.
    form->Tabelle1Click();
    EXPECT_EQ(dialoge.Protokoll, (std::vector<QString>{"DateiSpeichern: Modultabelle"}));
    EXPECT_EQ(editor->ProjektDir, ordner / "projekte/");
    EXPECT_EQ(IniProjekt(), "(keiner)");
    EXPECT_TRUE(fs::is_empty(ordner / "projekte"));
    EXPECT_EQ(PinIn(3, 4, 2), 201);
    // The checksum covers the generated table after its header of `TabellenKopfGroesse` bytes.
    EXPECT_EQ(editor->Generator.Checksum,
              RumpfChecksum(editor->Generator.Tabelle().subspan(TabellenKopfGroesse)));
    EXPECT_NE(editor->Generator.Checksum, (TChecksum{}));
}

TEST_F(Form1TabelleTest, DuplicateOutputsAreListedAndNoTableIsMade)
{
    // Three outputs now share channel 5: (4, 2) and (8, 6) in loop 3, and (6, 0) in loop 1.
    SetzeA(3, 8, 6, 5);
    editor->QVR.Zellen(3, 8, 6).XE = 1;
    SetzeA(1, 6, 0, 5); // loop 1 comes first: the two in loop 3 are the further ones
    editor->QVR.Zellen(1, 6, 0).XE = 2;
    QStringList gezeigt;
    // The modal action runs while the results dialog is open and copies the lines it shows.
    dialoge.ModalAktionen.push_back([&](QDialog& d) { gezeigt = dynamic_cast<TForm2&>(d).Zeilen(); });
    form->Tabelle1Click();

    EXPECT_EQ(dialoge.Protokoll, (std::vector<QString>{"Modal: Ergebnisse"}));
    // The messages count rows and columns from one, so cell (4, 2) is reported as Zeile 3, Spalte
    // 5.
    EXPECT_EQ(gezeigt, QStringList({"Regelkreis: 3 Zeile: 3 Spalte: 5  Ausgangskanal doppelt belegt",
                                    "Regelkreis: 3 Zeile: 7 Spalte: 9  Ausgangskanal doppelt belegt"}));
    // The first user of the channel, in loop 1, is not marked as an error.
    EXPECT_EQ(editor->QVR.Zellen(1, 6, 0).Fehler, 0);
    EXPECT_EQ(PinIn(3, 4, 2), 0); // nothing generated
    EXPECT_EQ(editor->Generator.Offset, 0u);
}

TEST_F(Form1TabelleTest, TablesThatCannotRunAreRefusedWithoutAskingForAName)
{
    struct TFall
    {
        const char* Name;
        std::function<void(TEditor&)> Vorbereitung;
        QString Meldung;
        bool Ergebnis;
    };
    // Each case prepares the editor and gives the one error message expected along with the return
    // value of `ErzeugeModulTabelle(true)`. Neither case writes a file or touches the INI.
    const TFall faelle[] = {
        {"state above Datenspeicher",
         [](TEditor& ed) {
             test::Setze(ed.QVR, 2, 1, 0, 'D');
             // With 400 bytes allowed, the modules' 416 bytes of state are refused. The message
             // names the cell that crosses the limit, one-based.
             ed.Datenspeicher = 400;
         },
         "Die Module brauchen 416 Bytes Zustandsspeicher, der Datenspeicher erlaubt 400 Bytes (Regelkreis 2, "
         "Zeile 1, Spalte 2). Die Modultabelle wird nicht gespeichert.",
         false},
        {"larger than the buffer",
         [](TEditor& ed) {
             // Columns 6 onward, every third row, in every loop, are filled with C modules until
             // the table exceeds the 262144-byte buffer.
             for (int kreis = 1; kreis <= AnzahlRegelkreise; ++kreis) {
                 for (int c = 6; c < AnzahlSpalten; ++c) {
                     for (int r = 0; r < AnzahlZeilen; r += 3) {
                         test::Setze(ed.QVR, kreis, c, r, 'C'); // 124 bytes each
                     }
                 }
             }
         },
         "Die Modultabelle ist größer als 262144 Bytes und wird nicht gespeichert.", true},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        // Cleared so that each case's protocol holds only its own message.
        dialoge.Protokoll.clear();
        fall.Vorbereitung(*editor);
        EXPECT_EQ(form->ErzeugeModulTabelle(true), fall.Ergebnis);
        EXPECT_EQ(dialoge.Protokoll, (std::vector<QString>{"Fehler: " + fall.Meldung}));
        EXPECT_TRUE(fs::is_empty(ordner / "projekte"));
        EXPECT_EQ(IniProjekt(), "(keiner)");
        // The memory limit goes back up so the next case is refused only for its own reason. The D
        // module of the first case stays in loop 2.
        editor->Datenspeicher = 262144;
    }
}

TEST_F(Form1TabelleTest, EmptyProjectAsksNothing)
{
    // With no modules there is nothing to generate: no dialog at all, and the command reports
    // failure.
    editor->LeereProjekt();
    form->Tabelle1Click();
    EXPECT_TRUE(dialoge.Protokoll.empty());
    EXPECT_FALSE(form->ErzeugeModulTabelle(true));
}

TEST_F(Form1TabelleTest, GeneratingWithoutSavingAsksNothing)
{
    // With `false`, the table is generated without any save dialog.
    EXPECT_TRUE(form->ErzeugeModulTabelle(false));
    EXPECT_TRUE(dialoge.Protokoll.empty());
    EXPECT_EQ(PinIn(3, 4, 2), 201);
}

TEST_F(Form1TabelleTest, FileThatCannotBeCreatedShowsThePlatformsMessage)
{
    // The folder "fehlt" is never created, so creating the table file fails. The message ends with
    // the system's own text.
    dialoge.DateiAntworten.push_back(Pfad("fehlt/Control.mtb"));
    form->Tabelle1Click();
    const QStringList fehler = dialoge.Fehlermeldungen();
    ASSERT_EQ(fehler.size(), 1);
    EXPECT_EQ(fehler[0],
              "Datei " + Pfad("fehlt/Control.mtb") +
                  " kann nicht erstellt werden. Das System kann die angegebene Datei nicht finden");
    // The side file is not written after the table fails.
    EXPECT_FALSE(fs::exists(ordner / "fehlt/Control.des"));
}

} // namespace
