/*
 * These tests drive the board configuration dialog modally through scripted actions and check what
 * happens to the boards table it edits. The dialog shows one box at a time, chosen with spBox.
 * Switching boxes or pressing OK stores the shown fields into the table; the close box drops edits
 * not yet stored. Save writes every box to the settings file and leaves the dialog open. An
 * invalid address blocks switching, Save and OK, each with its own error message.
 */
#include "Form2.h"

#include "Beschriftungen.h"
#include "IniFile.h"
#include "SkriptDialoge.h"
#include "SpinEdit.h"
#include "TempOrdner.h"
#include "WinSock.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

using qvr::TIniFile;
using qvr::TSkriptDialoge;
using qvr::rt::InetAddr;
using qvr::rt::TBoard;
using qvr::rt::TBoards;
using qvr::rt::TForm2;

namespace {

// Boards 1, 2 and 40 are filled and the others keep their defaults. QVR.INI is never written
// beforehand, so any write to it can be seen.
class Form2Test : public ::testing::Test
{
protected:
    Form2Test()
    {
        boards[1] = TBoard{1, InetAddr("192.168.0.11"), 16, 1, 8, 17, 4, 5, 2, 6, 3, 100};
        boards[2] = TBoard{0, InetAddr("192.168.0.12"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        boards[40] = TBoard{1, InetAddr("10.0.0.40"), 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        // The tests read `boards` after the dialog closes and see its edits, so the dialog works
        // on this table directly.
        form = std::make_unique<TForm2>(dialoge, boards, ordner / "QVR.INI");
    }

    // Shows the dialog modally and runs `aktion` in it; the modal result.
    template <class F> int Zeige(F aktion)
    {
        // The action is queued before the dialog is shown, so it runs while the dialog is open.
        dialoge.ModalAktionen.push_back([aktion](QDialog& d) { aktion(static_cast<TForm2&>(d)); });
        return dialoge.ZeigeModal(*form);
    }

    TTempOrdner ordner;
    TSkriptDialoge dialoge;
    TBoards boards;
    std::unique_ptr<TForm2> form;
};

TEST_F(Form2Test, ShowsTheBoxChosenAndAlwaysOpensOnBoxOne)
{
    Zeige([](TForm2& f) {
        EXPECT_EQ(f.windowTitle(), "Config");
        EXPECT_EQ(f.spBox->Value(), 1);
        EXPECT_TRUE(f.cbAktiv->isChecked());
        EXPECT_EQ(f.edIP->text(), "192.168.0.11");
        EXPECT_EQ(f.spIAnzahl->Value(), 16);
        EXPECT_EQ(f.spQAb->Value(), 17);
        EXPECT_EQ(f.spVAb->Value(), 100);

        // Switching to box 2 loads that box's fields into the controls.
        f.spBox->setValue(2);
        EXPECT_EQ(f.AktBox, 2);
        EXPECT_FALSE(f.cbAktiv->isChecked());
        EXPECT_EQ(f.edIP->text(), "192.168.0.12");
        EXPECT_EQ(f.spQAb->Value(), 0);
    });
    // A second showing starts at box 1 again, even though box 2 was shown when the dialog closed.
    Zeige([](TForm2& f) {
        EXPECT_EQ(f.AktBox, 1);
        EXPECT_EQ(f.spBox->Value(), 1);
        EXPECT_EQ(f.edIP->text(), "192.168.0.11");
    });
    EXPECT_EQ(boards[1], (TBoard{1, InetAddr("192.168.0.11"), 16, 1, 8, 17, 4, 5, 2, 6, 3, 100}));
}

TEST_F(Form2Test, SwitchingStoresTheBoxShownAndTheCloseBoxDropsTheRest)
{
    const int ergebnis = Zeige([](TForm2& f) {
        f.cbAktiv->setChecked(false);
        f.edIP->setText("10.1.2.3");
        f.spQAnzahl->setValue(12);
        f.spBox->setValue(2);

        f.edIP->setText("10.9.9.9");
        f.cbAktiv->setChecked(true);
    });
    EXPECT_EQ(ergebnis, qvr::mrNone);
    // Box 1's edits, including QAnzahl 8 → 12, were stored by the switch. The edits made to box 2
    // afterwards were dropped by the close box.
    EXPECT_EQ(boards[1], (TBoard{0, InetAddr("10.1.2.3"), 16, 1, 12, 17, 4, 5, 2, 6, 3, 100}));
    EXPECT_EQ(boards[2], (TBoard{0, InetAddr("192.168.0.12"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(Form2Test, OkStoresTheBoxShownAndCloses)
{
    const int ergebnis = Zeige([](TForm2& f) {
        f.spBox->setValue(2);
        f.cbAktiv->setChecked(true);
        // With 256 in spEAnzahl, OK stores box 2 as Aktiv 1 and EAnzahl 256, then hides the
        // dialog.
        f.spEAnzahl->setValue(256);
        f.btOk->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(ergebnis, qvr::mrOk);
    EXPECT_EQ(boards[2].Aktiv, 1);
    EXPECT_EQ(boards[2].EAnzahl, 256);
    EXPECT_FALSE(ordner.Lies("QVR.INI").size()) << "OK writes nothing to the settings file";
}

TEST_F(Form2Test, AnInvalidAddressIsRefusedEverywhere)
{
    for (const char* ip : {"", "192.168.0.256", "255.255.255.255", "box-1"}) {
        dialoge.Protokoll.clear();
        Zeige([ip](TForm2& f) {
            f.edIP->setText(ip);
            // With a bad address, switching is refused and box 1 stays shown. Save and OK are
            // refused too, so three messages are expected.
            f.spBox->setValue(3);
            EXPECT_EQ(f.AktBox, 1) << ip;
            EXPECT_EQ(f.spBox->Value(), 1) << ip;
            f.btSave->click();
            f.btOk->click();
            EXPECT_TRUE(f.isVisible()) << ip;
        });
        EXPECT_EQ(dialoge.Fehlermeldungen(),
                  QStringList({"IP-Adresse fehlerhaft", "IP-Adresse fehlerhaft", "IP-Adresse fehlerhaft"}))
            << ip;
        EXPECT_EQ(boards[1].IP, InetAddr("192.168.0.11")) << ip;
        EXPECT_TRUE(ordner.Lies("QVR.INI").empty()) << ip;
    }
}

TEST_F(Form2Test, SaveWritesAllBoxesAndStaysOpen)
{
    Zeige([](TForm2& f) {
        f.spAAb->setValue(33);
        f.btSave->click();
        EXPECT_TRUE(f.isVisible());
    });
    // The expected table is updated by hand to match the edit, so the comparison below checks
    // every box as read back.
    boards[1].AAb = 33;

    TIniFile ini(ordner / "QVR.INI");
    for (int nr = 1; nr <= qvr::rt::AnzahlBoards; ++nr) {
        EXPECT_TRUE(ini.SectionExists("Board" + std::to_string(nr))) << nr;
    }
    TBoards gelesen;
    // Reading the file back with BoardsLesen must give every box unchanged, which shows that Save
    // writes all of them.
    EXPECT_TRUE(qvr::rt::BoardsLesen(ini, gelesen));
    for (int nr = 1; nr <= qvr::rt::AnzahlBoards; ++nr) {
        EXPECT_EQ(gelesen[nr], boards[nr]) << nr;
    }
    EXPECT_TRUE(dialoge.Fehlermeldungen().isEmpty());
}

TEST_F(Form2Test, ASettingsFileThatCannotBeWrittenIsReported)
{
    // The settings path lies in a folder that does not exist, so Save, pressed without showing the
    // dialog, must report that the file cannot be created.
    TForm2 ohneOrdner(dialoge, boards, ordner / "fehlt/QVR.INI");
    ohneOrdner.btSave->click();
    ASSERT_EQ(dialoge.Fehlermeldungen().size(), 1);
    EXPECT_TRUE(dialoge.Fehlermeldungen()[0].contains("kann nicht erstellt werden"))
        << dialoge.Fehlermeldungen()[0].toStdString();
}

} // namespace

TEST_F(Form2Test, NoCaptionIsCutOrRunsIntoItsField)
{
    // The captions are checked in the dialog's own fonts with the shared caption check, and every
    // problem is listed in the failure message.
    const QStringList fehler = qvr::test::BeschriftungsFehler(*form);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join("; ").toStdString();
}
