/*
 * Checks that Qt's German translation, loaded into the running application, makes Qt's own texts
 * German: the standard buttons of a dialog button box and the title of Qt's save dialog. The
 * fixture loads the translator before each test, then removes and deletes it afterwards. A null
 * translator means the German translations are missing, and each test stops at its first
 * assertion.
 */
#include "Uebersetzung.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// Takes the translator out again, so that the other tests of this program see Qt as it starts.
class UebersetzungTest : public ::testing::Test
{
protected:
    void SetUp() override { uebersetzung_ = qvr::LadeQtUebersetzung(*QCoreApplication::instance()); }
    void TearDown() override
    {
        // Only a translator that actually loaded was installed, so only then is there one to
        // remove and free.
        if (uebersetzung_ != nullptr) {
            QCoreApplication::removeTranslator(uebersetzung_);
            delete uebersetzung_;
        }
    }

    QTranslator* uebersetzung_ = nullptr;
};

} // namespace

TEST_F(UebersetzungTest, StandardButtonsOfQtSpeakGerman)
{
    ASSERT_NE(uebersetzung_, nullptr) << "Qt's German translations are not installed";
    struct TFall
    {
        QDialogButtonBox::StandardButton knopf;
        const char* text;
    };
    const TFall faelle[] = {
        {QDialogButtonBox::Cancel, "Abbrechen"},
        {QDialogButtonBox::Yes, "&Ja"},
        {QDialogButtonBox::No, "&Nein"},
        {QDialogButtonBox::Save, "Speichern"},
    };
    for (const auto& fall : faelle) {
        QDialogButtonBox leiste(fall.knopf);
        ASSERT_NE(leiste.button(fall.knopf), nullptr);
        EXPECT_EQ(leiste.button(fall.knopf)->text().toStdString(), fall.text);
    }
}

TEST_F(UebersetzungTest, SaveDialogOfQtIsTitledInGerman)
{
    ASSERT_NE(uebersetzung_, nullptr);
    QFileDialog dialog;
    // Asks for Qt's own widget dialog, so the title checked below is the one Qt's translations
    // supply.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Speichern unter");
}
