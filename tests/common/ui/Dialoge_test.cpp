/*
 * Checks RichteDateiDialogEin, which carries a TDateiDialog's folder, proposed name, filter,
 * default extension, title and overwrite question onto a Qt QFileDialog. The Qt-drawn dialog is
 * used so its widgets can be read back.
 */
#include "Dialoge.h"

#include "TempOrdner.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace qvr;

namespace {

// What Qt's file dialog shows once it is prepared: the folder it starts in and the proposed name.
struct TAnsicht
{
    QString ordner;
    QString name;
};

TAnsicht Ansicht(const TDateiDialog& dialog, QFileDialog::AcceptMode art)
{
    QFileDialog datei;
    // Without this option the dialog lacks the Qt child line edit looked up below.
    datei.setOption(QFileDialog::DontUseNativeDialog);
    RichteDateiDialogEin(datei, dialog, art);
    const auto* feld = datei.findChild<QLineEdit*>("fileNameEdit");
    // "?" stands in for a missing name field, so the comparison fails visibly instead of crashing.
    return {datei.directory().absolutePath(), feld != nullptr ? feld->text() : QString("?")};
}

} // namespace

TEST(Dialoge, TheFileDialogStartsInTheFolderAndProposesOnlyTheFileName)
{
    TTempOrdner projekte;
    const QString ordner = QDir(QString::fromStdString(projekte.Pfad())).absolutePath();
    struct TFall
    {
        const char* was;
        QString ordner;
        QString name;
        TAnsicht erwartet;
    };
    // An existing folder is used as it is. A folder that does not exist, or no folder at all,
    // leaves the dialog in the current directory, and the folder name never lands in the name
    // field.
    const TFall faelle[] = {
        {"a folder and a file name", ordner, "Anlage.qvr", {ordner, "Anlage.qvr"}},
        {"a folder without a file name", ordner, "", {ordner, ""}},
        // A fresh install: the default folder does not exist yet. It is no file name to save as.
        {"a folder that does not exist yet", "QVRProjekte", "", {QDir::currentPath(), ""}},
        {"no folder", "", "Anlage.qvr", {QDir::currentPath(), "Anlage.qvr"}},
    };
    // Saving and opening must show the same folder and name in every case.
    for (const auto art : {QFileDialog::AcceptSave, QFileDialog::AcceptOpen}) {
        for (const auto& fall : faelle) {
            TDateiDialog dialog;
            dialog.Filter = "Regelkreis|*.qvr";
            dialog.StandardEndung = "qvr";
            dialog.Ordner = fall.ordner;
            dialog.Dateiname = fall.name;
            const TAnsicht ansicht = Ansicht(dialog, art);
            EXPECT_EQ(ansicht.ordner, fall.erwartet.ordner) << fall.was;
            EXPECT_EQ(ansicht.name, fall.erwartet.name) << fall.was;
        }
    }
}

TEST(Dialoge, TheFileDialogTakesFilterExtensionAndOverwriteQuestion)
{
    TDateiDialog dialog;
    dialog.Titel = "Modultabelle";
    dialog.Filter = "Modultabelle|*.mtb";
    dialog.StandardEndung = "mtb";
    dialog.UeberschreibenFragen = false;
    QFileDialog datei;
    datei.setOption(QFileDialog::DontUseNativeDialog);
    RichteDateiDialogEin(datei, dialog, QFileDialog::AcceptSave);
    EXPECT_EQ(datei.windowTitle(), "Modultabelle");
    // The "Name|*.ext" filter becomes Qt's "Name (*.ext)" form. UeberschreibenFragen false sets
    // DontConfirmOverwrite.
    EXPECT_EQ(datei.nameFilters(), QStringList{"Modultabelle (*.mtb)"});
    EXPECT_EQ(datei.defaultSuffix(), "mtb");
    EXPECT_TRUE(datei.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(datei.acceptMode(), QFileDialog::AcceptSave);
}
