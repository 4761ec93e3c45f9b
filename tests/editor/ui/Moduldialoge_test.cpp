/*
 * Tests the main window with every module dialog registered. Placing a module by mouse position
 * and letter key opens that letter's dialog at once. Each letter's dialog carries a distinct
 * caption taken from the module info. "Ok" in a new module's dialog stores what was typed.
 */
#include "Moduldialoge.h"

#include "Editor.h"
#include "Editorfenster.h"
#include "Eingabefelder.h"
#include "Form1.h"
#include "ModulInfo.h"
#include "Module.h"
#include "Reglerdialoge.h"

#include <QPushButton>
#include <gtest/gtest.h>

using namespace qvr;

namespace {

// The main window with the real dialogs of every letter.
class ModuldialogeTest : public test::TEditorfensterTest
{
protected:
    void Einrichten() override { ErzeugeModuldialoge(*form, *editor, dialoge); }

    // Placing runs the dialog immediately, so any scripted modal action must be queued before this
    // call.
    void Platziere(char buchstabe, int c, int r)
    {
        Maus(c, r);
        Klick(buchstabe);
    }
};

TEST_F(ModuldialogeTest, EveryLetterOpensADialogOfItsOwn)
{
    QStringList titel;
    int spalte = 1;
    for (char buchstabe = 'A'; buchstabe <= 'Z'; ++buchstabe) {
        // Every other column, so that no module has a neighbour.
        editor->AktRKreis = static_cast<std::uint8_t>(1 + (buchstabe - 'A') / 6);
        Platziere(buchstabe, spalte, 0);
        spalte = spalte == 13 ? 1 : spalte + 2;
        ASSERT_EQ(editor->QVR.Zellen(editor->AktRKreis, editor->AktSpalte, 0).Typ, buchstabe);
        // Each placement adds exactly one log entry, so every letter opened one dialog.
        ASSERT_EQ(dialoge.Protokoll.size(), static_cast<std::size_t>(buchstabe - 'A' + 1)) << buchstabe;
        titel << dialoge.Protokoll.back();
    }
    titel.removeDuplicates();
    EXPECT_EQ(titel.size(), 26);
}

TEST_F(ModuldialogeTest, EveryDialogIsCaptionedAsItsLetterSays)
{
    int spalte = 1;
    for (char buchstabe = 'A'; buchstabe <= 'Z'; ++buchstabe) {
        editor->AktRKreis = static_cast<std::uint8_t>(1 + (buchstabe - 'A') / 6);
        Platziere(buchstabe, spalte, 0);
        spalte = spalte == 13 ? 1 : spalte + 2;
        ASSERT_FALSE(dialoge.Protokoll.empty()) << buchstabe;
        EXPECT_EQ(dialoge.Protokoll.back(), "Modal: " + QString::fromUtf8(ModulInfo(buchstabe)->Titel))
            << buchstabe;
    }
}

TEST_F(ModuldialogeTest, ANewModuleShowsItsDefaultsAndOkStoresWhatWasTyped)
{
    dialoge.ModalAktionen.push_back([](QDialog& d) {
        auto& r = dynamic_cast<TForm_R&>(d);
        // A new R module opens with its defaults, P 10 and I 200.
        EXPECT_EQ(r.edP->text(), "10");
        EXPECT_EQ(r.edI->text(), "200");
        r.edP->setText("25");
        r.btOk->click();
    });
    Platziere('R', 5, 5);
    ASSERT_EQ(dialoge.Protokoll.size(), 1u);
    EXPECT_EQ(LiesModul<TRModul>(editor->QVR.Zellen(1, 5, 5).Param).PBand, 25.0);
    EXPECT_EQ(editor->QVR.Zellen(1, 5, 5).Beschreibung.Text(), "Regler");
}

} // namespace
