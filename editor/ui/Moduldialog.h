// The one pattern of the module parameter dialogs TForm_A .. TForm_Z. A dialog works on the
// module under the mouse (AktRKreis, AktSpalte, AktZeile), finding its head cell anew each
// time. Showing it loads the record into the controls (FormActivate); "Ok" stores them into
// the record in the letter's own order, clears the cell's error code and closes. A number that
// does not convert stops "Ok" with the conversion error: the fields stored before it keep their
// new values, the dialog stays open. Closing by the close box stores nothing.
#pragma once

#include "Eingabefelder.h"

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace qvr {

class TDialoge;
class TEditor;
struct TCell;

class TModulForm : public QDialog
{
    Q_OBJECT
public:
    // `mitBeschreibung`: the dialog has the description edit `edDesc` (all but the signal dialogs).
    TModulForm(TEditor& ed, TDialoge& dialoge, char typ, bool mitBeschreibung, QWidget* parent);

    char Typ() const { return typ_; }

    QLineEdit* edDesc = nullptr;
    QPushButton* btOk = nullptr;

    // Opening: focus, lists, head cell, controls from the record, description. A list that
    // cannot be filled (an item file that cannot be read) is reported and ends the opening
    // there; "Ok" stays disabled then, so that controls left from another module are never
    // stored into this one.
    void FormActivate();
    void btOkClick();

protected:
    void showEvent(QShowEvent* event) override;

    // Fills the dialog's lists; may throw EQvrFehler.
    virtual void FuelleListen() {}
    // Loads the controls from the head cell.
    virtual void Lade(TCell& kopf) = 0;
    // Stores the controls into the head cell in the letter's order, the description included;
    // throws EConvertError at the first number that does not convert.
    virtual void Speichere(TCell& kopf) = 0;

    // `Beschreibung` := the description edit's text, at most 21 characters.
    void SpeichereBeschreibung(TCell& kopf) const;

    // Building the controls. Rows of label, control and unit go into a grid below the
    // description; a dialog with a table of its own places its controls into Raster() itself.
    QGridLayout* Raster() const { return raster_; }
    int NaechsteZeile() const;
    int Zeile(const QString& beschriftung, QWidget* feld, const QString& einheit = {});
    TZahlEdit* Zahlfeld(const char* name, TZahlKlasse klasse, const QString& hinweis = {});
    QCheckBox* Schalter(const char* name, const QString& text = {});
    // A drop-down list; with `tippen` it also takes typed text.
    QComboBox* Liste(const char* name, bool tippen);
    // The control that takes the focus when the dialog opens; the description edit otherwise.
    void SetzeFokus(QWidget* feld) { fokus_ = feld; }

    TEditor& ed_;
    TDialoge& dialoge_;

private:
    char typ_;
    QGridLayout* raster_ = nullptr;
    QWidget* fokus_ = nullptr;
};

// A dialog with a function list: its items are replaced by the lines of the letter's item file
// at every opening; line k is function code k.
class TFunktionsForm : public TModulForm
{
    Q_OBJECT
public:
    QComboBox* cbFunction = nullptr;

protected:
    // `tippen`: the list takes typed text; a text that names no item stores -1.
    TFunktionsForm(TEditor& ed, TDialoge& dialoge, char typ, bool tippen, const QStringList& formItems,
                   QWidget* parent);

    void FuelleListen() override;
    void LadeFunktion(std::int32_t funktion);
    std::int32_t GewaehlteFunktion() const;
};

// A byte flag and its check box: checked = 1, and any byte but 0 shows checked.
std::uint8_t Flag(const QCheckBox& box);
void ZeigeFlag(QCheckBox& box, std::uint8_t wert);

} // namespace qvr
