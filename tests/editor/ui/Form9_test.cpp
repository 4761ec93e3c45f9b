/*
 * Tests the settings dialog for the tooltip and graphics ticks. On opening, the ticks come from
 * QVR.INI in the editor's folder, not from the editor's flags. Closing by OK or by the close box
 * writes the ticks back to the editor's flags and to the file. The fixture opens the dialog
 * through scripted dialogs, and Wert reads one key back from the file. If the folder cannot be
 * written, one error message is reported, yet the flags still take the dialog's values.
 */
#include "Form9.h"

#include "Editor.h"
#include "IniFile.h"
#include "ModalAktion.h"
#include "SkriptDialoge.h"
#include "TempOrdner.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>

using namespace qvr;

namespace {

class Form9Test : public ::testing::Test
{
protected:
    int Oeffne(const std::function<void(TForm9&)>& aktion) { return test::Oeffne(dialoge, form, aktion); }
    std::string Wert(const char* section, const char* key) const
    {
        // "fehlt" comes back for a key the file lacks, so an expectation of "false" proves that
        // the key was written.
        return TIniFile(ordner / "QVR.INI").ReadString(section, key, "fehlt");
    }

    // Members are built in declaration order: the editor needs the temporary folder's path, and
    // the form needs both the editor and the dialogs.
    TTempOrdner ordner;
    TEditor ed{ordner.Pfad()};
    TSkriptDialoge dialoge;
    TForm9 form{ed, dialoge};
};

} // namespace

TEST_F(Form9Test, ShowsWhatTheFileHoldsNotTheFlags)
{
    EXPECT_EQ(form.windowTitle(), "Einstellungen");
    EXPECT_EQ(form.GroupBox1->title(), "Anzeigen");
    EXPECT_EQ(form.lbTooltips->text(), "Tooltips");
    EXPECT_EQ(form.lbGraphik->text(), "Graphik");
    EXPECT_EQ(form.cbBeschreibung->text(), "Beschreibung");
    EXPECT_EQ(form.cbParameter->text(), "Modulparameter");
    EXPECT_EQ(form.cbQuerverweis->text(), "Querverweise");
    EXPECT_EQ(form.cbText->text(), "Texte anzeigen");
    EXPECT_EQ(form.btnOk->text(), "OK");

    ordner.Schreibe("QVR.INI",
                    "[TOOLTIPS]\r\nParameter=true\r\nQuerverweis=True\r\n[GRAPHIK]\r\nTexte=false\r\n");
    ed.TipBeschreibung = true; // never written: the file decides
    Oeffne([](TForm9& f) {
        EXPECT_FALSE(f.cbBeschreibung->isChecked());
        EXPECT_TRUE(f.cbParameter->isChecked());
        // "True" with a capital leaves the box unticked, so only the exact text "true" counts as
        // set.
        EXPECT_FALSE(f.cbQuerverweis->isChecked());
        EXPECT_FALSE(f.cbText->isChecked());
    });
}

TEST_F(Form9Test, ClosingInAnyWayWritesTheTicks)
{
    struct Fall
    {
        const char* wie;
        bool ok;
    };
    for (const Fall fall : {Fall{"OK", true}, Fall{"close box", false}}) {
        // Each case starts without a settings file, so the defaults checked below and every
        // written key come from this one opening.
        std::filesystem::remove(ordner / "QVR.INI");
        Oeffne([&](TForm9& f) {
            // Without a settings file: nothing in the tooltips, the labels drawn.
            EXPECT_FALSE(f.cbBeschreibung->isChecked());
            EXPECT_TRUE(f.cbText->isChecked());
            f.cbQuerverweis->setChecked(true);
            f.cbText->setChecked(false);
            if (fall.ok) {
                f.btnOk->click();
            }
        });
        EXPECT_TRUE(ed.TipQuerverweis) << fall.wie;
        EXPECT_FALSE(ed.GrafikTexte) << fall.wie;
        EXPECT_EQ(Wert("TOOLTIPS", "Beschreibung"), "false") << fall.wie;
        // Parameter was never ticked, yet it is written as "false": closing writes every key, not
        // only the changed ones.
        EXPECT_EQ(Wert("TOOLTIPS", "Parameter"), "false") << fall.wie;
        EXPECT_EQ(Wert("TOOLTIPS", "Querverweis"), "true") << fall.wie;
        EXPECT_EQ(Wert("GRAPHIK", "Texte"), "false") << fall.wie;
    }
}

TEST(Form9, ASettingsFileThatCannotBeWrittenIsReported)
{
    TEditor ed("/nonexistent-qvr-folder/");
    TSkriptDialoge dialoge;
    TForm9 form(ed, dialoge);
    dialoge.ModalAktionen.push_back(
        [](QDialog& d) { dynamic_cast<TForm9&>(d).cbParameter->setChecked(true); });
    dialoge.ZeigeModal(form);
    EXPECT_EQ(dialoge.Fehlermeldungen().size(), 1);
    EXPECT_TRUE(ed.TipParameter); // the flags hold the dialog's values all the same
}
