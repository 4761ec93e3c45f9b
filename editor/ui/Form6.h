// "Projektdaten": edits the project's name, designation, engineer, date and customer, and writes
// them to the project data file ".qvp" with "Speichern". Shown modally by the menu and by "Neu".
#pragma once

#include "Dialoge.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qvr {

class TEditor;

class TForm6 : public QDialog
{
    Q_OBJECT
public:
    TForm6(TEditor& ed, TDialoge& dialoge, QWidget* parent = nullptr);

    QLineEdit* edPName = nullptr;
    QLineEdit* edPBez = nullptr;
    QLineEdit* edBearbeiter = nullptr;
    QLineEdit* edDatum = nullptr; // two digits, separator, two digits, separator, four digits
    QLineEdit* edKunde = nullptr;
    QLineEdit* edStrasse = nullptr;
    QLineEdit* edPLZ = nullptr;
    QLineEdit* edOrt = nullptr;
    QPushButton* btSave = nullptr;

    // The edit of each field, in record order.
    std::array<QLineEdit*, 8> Felder() const;

    // The date separator of the regional settings; "." where they have none that fits a date
    // of digits (the C locale, or a format separated by blanks).
    static QChar Datumstrenner();
    // The date field's edit mask for a separator: optional digits, blanks where none is typed.
    static QString DatumMaske(QChar trenner);

    // Fills the fields from the project data.
    void FormActivate();
    // "Speichern": takes the fields over, lets the user choose the file and writes it. The dialog
    // closes unless the file could not be written.
    void btSaveClick();

    // The save dialog as "Speichern" prepares it.
    TDateiDialog PSaveDialog() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UebernimmFelder();

    TEditor& ed_;
    TDialoge& dialoge_;
};

} // namespace qvr
