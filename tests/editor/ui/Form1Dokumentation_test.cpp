// The menu items of the project data, the cross references, the display settings and the
// signal editor, and "Neu" opening the project data.
#include "Form2.h"
#include "Form3.h"
#include "Form6.h"
#include "Form9.h"
#include "Hauptfenster.h"
#include "ModalAktion.h"
#include "QtText.h"
#include "Querverweis.h"

#include "Bildflaeche.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>

using namespace qvr;
using namespace qvr::test;

namespace {

class Form1DokumentationTest : public THauptfensterTest
{
protected:
    // The German locale is set before the base SetUp, so every form built afterwards formats its
    // numbers and dates with it. Forms 2, 3, 6 and 9 share the dialog recorder and are hooked into
    // the main form's pointers, which is how its menu actions reach them.
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        THauptfensterTest::SetUp();
        form2 = std::make_unique<TForm2>(dialoge, form.get());
        form3 = std::make_unique<TForm3>(Ed(), form.get());
        form6 = std::make_unique<TForm6>(Ed(), dialoge, form.get());
        form9 = std::make_unique<TForm9>(Ed(), dialoge, form.get());
        form->Form2 = form2.get();
        form->Form3 = form3.get();
        form->Form6 = form6.get();
        form->Form9 = form9.get();
    }
    void TearDown() override { QLocale::setDefault(vorher_); }

    // Queues an action for the next modal dialog of type F, using this fixture's dialog recorder.
    // It has to be called before the trigger that opens that dialog.
    template <class F> void Waehrend(const std::function<void(F&)>& aktion)
    {
        test::Waehrend<F>(dialoge, aktion);
    }
    // Keeps only the entries that start with "Modal: " and strips those 7 characters, so "Modal:
    // Projektdaten" becomes "Projektdaten".
    QStringList Modale() const
    {
        QStringList titel;
        for (const QString& eintrag : dialoge.Protokoll) {
            if (eintrag.startsWith("Modal: ")) {
                titel << eintrag.mid(7);
            }
        }
        return titel;
    }

    // Default-constructed when the fixture is created, before SetUp changes the default, so it
    // holds the previous default locale that TearDown puts back.
    QLocale vorher_;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm3> form3;
    std::unique_ptr<TForm6> form6;
    std::unique_ptr<TForm9> form9;
};

} // namespace

TEST_F(Form1DokumentationTest, NewResetsTheProjectDataAndOpensTheirDialog)
{
    // The old name and field 4 must both come up empty in the dialog, so "Neu" clears them before
    // the dialog opens.
    SetzeFeld(Ed().Projektdaten, FeldProjektname, "alt");
    SetzeFeld(Ed().Projektdaten, 4, "Kunde");
    Waehrend<TForm6>([](TForm6& f) {
        EXPECT_EQ(f.edPName->text(), "");
        EXPECT_EQ(f.edKunde->text(), "");
        EXPECT_EQ(f.edDatum->displayText(), "01.04.2009");
        f.edPName->setText("Neubau");
    });
    form->Neu1->trigger();
    // The action typed "Neubau" but pressed no button, so the name stays empty and the project
    // stays unmodified.
    EXPECT_EQ(Modale(), QStringList{"Projektdaten"});
    // Closed by its close box: the new data stay as "Neu" left them.
    EXPECT_EQ(Feld(Ed().Projektdaten, FeldProjektname), "");
    EXPECT_EQ(Feld(Ed().Projektdaten, FeldDatum), "01.04.2009");
    EXPECT_FALSE(Ed().Modified);

    // No action is queued this time. The menu item alone must open the same dialog a second time.
    form->Projektdaten1->trigger();
    EXPECT_EQ(Modale(), (QStringList{"Projektdaten", "Projektdaten"}));
}

TEST_F(Form1DokumentationTest, CrossReferencesFillTheResultsWindow)
{
    // The name is stored as single-byte text and expected back decoded in the result lines.
    SetzeFeld(Ed().Projektdaten, FeldProjektname,
              "Schule S\xFC"
              "d");
    SchreibeLE<std::int32_t>(Setze(3, 1, 'E').Param, 5);
    SchreibeLE<std::int32_t>(Setze(0, 0, 'E').Param, 5);
    // The old line is absent from the expected lines, so the cross reference replaces what the
    // results window held before.
    form2->AddLine("alte Zeile");
    Waehrend<TForm2>([](TForm2& f) {
        // Both E cells carry number 5. The cell at column 0, row 0 is listed as Z1 S1 and the one
        // at column 3, row 1 as Z2 S4, so the listing is one-based.
        EXPECT_EQ(f.Zeilen(), (QStringList{QString::fromUtf8("Projekt: Schule Süd"), "Querverweisliste", " ",
                                           "E5:   R1: Z1 S1  R1: Z2 S4"}));
    });
    form->Querverweis->trigger();
    EXPECT_EQ(Modale(), QStringList{"Ergebnisse"});
}

TEST_F(Form1DokumentationTest, SettingsAreWrittenAndTheLoopRedrawnWithThem)
{
    Ed().Texte = {"Zuluft=10101"};
    form->ZeichneAlles();
    // The copy keeps the picture drawn with texts, for comparison after the settings dialog.
    const QImage mitTexten = form->Image1->Canvas.copy();
    Waehrend<TForm9>([](TForm9& f) {
        EXPECT_TRUE(f.cbText->isChecked());
        f.cbText->setChecked(false);
    });
    form->Einstellungen1->trigger();
    EXPECT_EQ(Modale(), QStringList{"Einstellungen"});
    EXPECT_FALSE(Ed().GrafikTexte);
    // The texts are switched off in the dialog, the flag is written back, and the canvas is drawn
    // again.
    EXPECT_NE(form->Image1->Canvas, mitTexten);
}

TEST_F(Form1DokumentationTest, SignalEditorTextsReachTheModulesAfterItClosed)
{
    TCell& e = Setze(2, 2, 'E');
    SchreibeLE<std::int32_t>(e.Param, 7);
    e.Beschreibung.Setze("alt");
    TCell& v = Setze(4, 2, 'V');
    SchreibeLE<std::int32_t>(v.Param, 9216);
    Waehrend<TForm3>([](TForm3& f) {
        f.Gruppen->button(1)->click(); // E
        // Rows are zero-based signal numbers minus one: row 6 of group 1 is E 7, and row 9215 of
        // group 7 is V 9216.
        f.Modell->setData(f.Modell->index(6, 2), "Raum 7", Qt::EditRole);
        f.Gruppen->button(7)->click(); // V
        f.Modell->setData(f.Modell->index(9215, 2), "letzte Variable", Qt::EditRole);
        f.btOK->click();
    });
    form->Editor1->trigger();
    EXPECT_EQ(Modale(), QStringList{"Signaleditor"});
    EXPECT_EQ(Zelle(2, 2).Beschreibung.Text(), "Raum 7");
    EXPECT_EQ(Zelle(4, 2).Beschreibung.Text(), "letzte Variable");
}

// Typed texts are the project's: "Ende" asks to save them. Looking at every group changes nothing.
TEST_F(Form1DokumentationTest, SignalEditorMarksTheProjectModifiedOnlyByAChangedText)
{
    TCell& e = Setze(2, 2, 'E');
    SchreibeLE<std::int32_t>(e.Param, 7);
    e.Beschreibung.Setze(Ed().ETexte[7]);
    Waehrend<TForm3>([](TForm3& f) {
        for (int g = 0; g < f.Gruppen->buttons().size(); ++g) {
            f.Gruppen->button(g)->click();
        }
        f.btOK->click();
    });
    form->Editor1->trigger();
    EXPECT_FALSE(Ed().Modified);

    // Each case names a group button, a model row and the text to write into that row.
    struct TFall
    {
        int gruppe;
        int zeile;
        const char* text;
    };
    // The flag is reset before each case. Each case switches to group 0 before OK, so a change
    // must survive a group switch. The third case writes an empty text into group 2's first row
    // and still expects the flag to be set.
    for (const TFall& fall : {TFall{1, 6, "Raum 7"}, TFall{7, 9215, "letzte Variable"}, TFall{2, 0, ""}}) {
        SCOPED_TRACE(fall.text);
        Ed().Modified = false;
        Waehrend<TForm3>([&fall](TForm3& f) {
            f.Gruppen->button(fall.gruppe)->click();
            f.Modell->setData(f.Modell->index(fall.zeile, 2), QString::fromUtf8(fall.text), Qt::EditRole);
            f.Gruppen->button(0)->click();
            f.btOK->click();
        });
        form->Editor1->trigger();
        EXPECT_TRUE(Ed().Modified);
    }
}
