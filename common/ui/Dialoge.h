// The one port through which windows reach the user with message boxes and the file, folder
// and colour dialogs, and through which they show their modal dialogs. The program hands every
// window the Qt implementation; tests hand a scripted one that answers and records.
#pragma once

#include <QColor>
#include <QFileDialog>
#include <QString>

#include <optional>

class QDialog;

namespace qvr {

struct TDateiDialog
{
    QString Titel;
    QString Filter;         // as the class library spells it: "Regelkreis|*.qvr"
    QString StandardEndung; // without the dot: "qvr"
    QString Ordner;         // the folder the dialog starts in
    QString Dateiname;      // proposed name, may be empty
    bool UeberschreibenFragen = true;
};

// Modal results as the dialogs return them: 1 = "Ok", 0 = closed any other way.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;

class TDialoge
{
public:
    virtual ~TDialoge() = default;

    // A confirmation with Yes and No; true for Yes.
    virtual bool Frage(const QString& text) = 0;
    virtual void Meldung(const QString& text) = 0;
    virtual void Fehler(const QString& text) = 0;
    // The chosen file, or nothing when the user cancelled.
    virtual std::optional<QString> DateiOeffnen(const TDateiDialog& dialog) = 0;
    virtual std::optional<QString> DateiSpeichern(const TDateiDialog& dialog) = 0;
    virtual std::optional<QString> OrdnerWaehlen(const QString& titel, const QString& start) = 0;
    virtual std::optional<QColor> Farbe(const QColor& start) = 0;
    // Shows a dialog modally and returns its modal result.
    virtual int ZeigeModal(QDialog& dialog) = 0;
};

// The Qt implementation: QMessageBox, QFileDialog, QColorDialog and QDialog::exec.
class TQtDialoge : public TDialoge
{
public:
    bool Frage(const QString& text) override;
    void Meldung(const QString& text) override;
    void Fehler(const QString& text) override;
    std::optional<QString> DateiOeffnen(const TDateiDialog& dialog) override;
    std::optional<QString> DateiSpeichern(const TDateiDialog& dialog) override;
    std::optional<QString> OrdnerWaehlen(const QString& titel, const QString& start) override;
    std::optional<QColor> Farbe(const QColor& start) override;
    int ZeigeModal(QDialog& dialog) override;
};

// Prepares Qt's file dialog as the dialog asks: title, filter, default extension, the folder it
// starts in and the name it proposes.
void RichteDateiDialogEin(QFileDialog& datei, const TDateiDialog& dialog, QFileDialog::AcceptMode art);

// "Regelkreis|*.qvr|Alle|*.*" -> "Regelkreis (*.qvr);;Alle (*.*)"
QString QtFilter(const QString& filter);

} // namespace qvr
