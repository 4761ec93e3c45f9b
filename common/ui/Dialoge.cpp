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
    for (int i = 0; i + 1 < teile.size(); i += 2) {
        paare << teile[i] + " (" + QString(teile[i + 1]).replace(';', ' ') + ")";
    }
    return paare.join(";;");
}

namespace {

QWidget* Elternfenster()
{
    return QApplication::activeWindow();
}

QString StartPfad(const TDateiDialog& dialog)
{
    if (dialog.Dateiname.isEmpty()) {
        return dialog.Ordner;
    }
    return dialog.Ordner.isEmpty() ? dialog.Dateiname : QDir(dialog.Ordner).filePath(dialog.Dateiname);
}

std::optional<QString> Ergebnis(const QString& name)
{
    if (name.isEmpty()) {
        return std::nullopt;
    }
    return name;
}

} // namespace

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
    return Ergebnis(QFileDialog::getOpenFileName(Elternfenster(), dialog.Titel, StartPfad(dialog),
                                                 QtFilter(dialog.Filter)));
}

std::optional<QString> TQtDialoge::DateiSpeichern(const TDateiDialog& dialog)
{
    QFileDialog datei(Elternfenster(), dialog.Titel, StartPfad(dialog), QtFilter(dialog.Filter));
    datei.setAcceptMode(QFileDialog::AcceptSave);
    datei.setDefaultSuffix(dialog.StandardEndung);
    datei.setOption(QFileDialog::DontConfirmOverwrite, !dialog.UeberschreibenFragen);
    if (datei.exec() != QDialog::Accepted || datei.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return Ergebnis(datei.selectedFiles().first());
}

std::optional<QString> TQtDialoge::OrdnerWaehlen(const QString& titel, const QString& start)
{
    return Ergebnis(QFileDialog::getExistingDirectory(Elternfenster(), titel, start));
}

std::optional<QColor> TQtDialoge::Farbe(const QColor& start)
{
    const QColor farbe = QColorDialog::getColor(start, Elternfenster());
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
