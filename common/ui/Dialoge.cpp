/*
 * Puts the TDialoge port onto Qt's standard dialogs. Message boxes carry the application name as
 * title and the active window as parent, and the file dialogs are set up by RichteDateiDialogEin
 * and run by Zeige. A cancelled or empty answer from any dialog comes back as std::nullopt, so
 * callers only test whether a value is there.
 */
#include "Dialoge.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace qvr {

QString QtFilter(const QString& filter)
{
    const QStringList teile = filter.split('|');
    QStringList paare;
    // Parts are taken as name/pattern pairs, and an odd last part without a pattern is dropped. Qt
    // separates patterns with spaces, so "Bilder|*.bmp;*.jpg" becomes "Bilder (*.bmp *.jpg)".
    for (int i = 0; i + 1 < teile.size(); i += 2) {
        const QString muster = " (" + QString(teile[i + 1]).replace(';', ' ') + ")";
        // "Graphen (*.gra)|*.gra" already names its pattern.
        paare << (teile[i].endsWith(muster) ? teile[i] : teile[i] + muster);
    }
    return paare.join(";;");
}

namespace {

QWidget* Elternfenster()
{
    // May be null when no window of the application is active; the dialog then opens without a
    // parent.
    return QApplication::activeWindow();
}

std::optional<QString> Ergebnis(const QString& name)
{
    // Qt's folder dialog answers a cancel with an empty name.
    if (name.isEmpty()) {
        return std::nullopt;
    }
    return name;
}

std::optional<QString> Zeige(const TDateiDialog& dialog, QFileDialog::AcceptMode art)
{
    QFileDialog datei(Elternfenster());
    RichteDateiDialogEin(datei, dialog, art);
    // Anything but Accepted, or an accepted dialog with no file, counts as a cancel.
    if (datei.exec() != QDialog::Accepted || datei.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return Ergebnis(datei.selectedFiles().first());
}

} // namespace

void RichteDateiDialogEin(QFileDialog& datei, const TDateiDialog& dialog, QFileDialog::AcceptMode art)
{
    datei.setAcceptMode(art);
    if (!dialog.Titel.isEmpty()) {
        datei.setWindowTitle(dialog.Titel); // otherwise Qt's own title of the mode
    }
    // Saving may name a file that does not exist yet; opening takes only existing files.
    datei.setFileMode(art == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    datei.setNameFilter(QtFilter(dialog.Filter));
    datei.setDefaultSuffix(dialog.StandardEndung);
    // The flag is the opposite of UeberschreibenFragen: true suppresses Qt's overwrite question.
    datei.setOption(QFileDialog::DontConfirmOverwrite, !dialog.UeberschreibenFragen);
    // The folder is where the dialog starts, never a name it proposes. A folder that does not
    // exist yet (the default "QVRProjekte" on a fresh install) leaves the dialog in the current
    // folder, against which a relative folder name is taken.
    const QDir ordner(dialog.Ordner);
    datei.setDirectory(!dialog.Ordner.isEmpty() && ordner.exists() ? ordner.absolutePath()
                                                                   : QDir::currentPath());
    if (!dialog.Dateiname.isEmpty()) {
        datei.selectFile(dialog.Dateiname);
    }
}

bool TQtDialoge::Frage(const QString& text)
{
    return QMessageBox::question(Elternfenster(), QApplication::applicationName(), text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void TQtDialoge::Meldung(const QString& text)
{
    QMessageBox::information(Elternfenster(), QApplication::applicationName(), text);
}

void TQtDialoge::Fehler(const QString& text)
{
    QMessageBox::critical(Elternfenster(), QApplication::applicationName(), text);
}

std::optional<QString> TQtDialoge::DateiOeffnen(const TDateiDialog& dialog)
{
    return Zeige(dialog, QFileDialog::AcceptOpen);
}

std::optional<QString> TQtDialoge::DateiSpeichern(const TDateiDialog& dialog)
{
    return Zeige(dialog, QFileDialog::AcceptSave);
}

std::optional<QString> TQtDialoge::OrdnerWaehlen(const QString& titel, const QString& start)
{
    return Ergebnis(QFileDialog::getExistingDirectory(Elternfenster(), titel, start));
}

std::optional<QColor> TQtDialoge::Farbe(const QColor& start)
{
    const QColor farbe = QColorDialog::getColor(start, Elternfenster());
    // QColorDialog::getColor returns an invalid colour when the user cancels.
    if (!farbe.isValid()) {
        return std::nullopt;
    }
    return farbe;
}

int TQtDialoge::ZeigeModal(QDialog& dialog)
{
    return dialog.exec();
}

} // namespace qvr
