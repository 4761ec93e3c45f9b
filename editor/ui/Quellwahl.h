// The source of one limit of the G and Z dialogs: the radio group "Signalquelle" with "Zahl",
// "F" and "H", and in one place either the edit of a plain number or the list of the constants
// or auxiliary signals. The limit is stored as the number, or as 32500 + n for F n and 32600 + n
// for H n; the F list offers F 1..100, the constants such a reference can name.
#pragma once

#include "Eingabefelder.h"

#include <QWidget>

class QComboBox;

namespace qvr {

class TEditor;

class TQuellwahl : public QWidget
{
    Q_OBJECT
public:
    TQuellwahl(TEditor& ed, TZahlKlasse klasse, QWidget* parent);

    TRadioGroup* rgQuelle = nullptr; // items 0 "Zahl", 1 "F", 2 "H"
    TZahlEdit* edZahl = nullptr;
    QComboBox* cbSignal = nullptr; // takes typed text

    // The dialog's names of the three controls.
    void Benenne(const char* edit, const char* liste, const char* gruppe);

    TGrenzQuelle Quelle() const;

    // Shows a stored limit: its source, and the number in the edit or the reference in the list.
    void Lade(double wert);
    // Shows the source chosen in the group: the edit for "Zahl" (with the text it had), or the
    // list refilled with the F or H texts and entry `eintrag` selected.
    void SetList(int eintrag);
    // A click on the group shows the new source with its first signal.
    void rgQuelleClick() { SetList(0); }

    // The limit to store: the edit's number (throws EConvertError when it is none), or the
    // reference to the entry chosen in the list; `alt`, the stored limit, when the typed text
    // names no entry.
    double Wert(double alt) const;

private:
    TEditor& ed_;
};

} // namespace qvr
