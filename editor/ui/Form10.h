// "Text": edits the label of one grid cell. The text tool sets Kreis, Spalte and Zeile, shows
// the dialog modally and redraws the loop afterwards when labels are shown.
#pragma once

#include "Zelltexte.h"

#include <QDialog>

#include <cstdint>
#include <optional>

class QLineEdit;
class QPushButton;

namespace qvr {

class TEditor;

class TForm10 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm10(TEditor& ed, QWidget* parent = nullptr);

    // The cell being labelled.
    std::int32_t Kreis = 0;
    std::int32_t Spalte = 0;
    std::int32_t Zeile = 0;

    QLineEdit* edText = nullptr;  // line 1
    QLineEdit* edText1 = nullptr; // line 2
    QLineEdit* edText2 = nullptr; // line 3
    QPushButton* btOk = nullptr;
    QPushButton* btDel = nullptr;

    // Loads the cell's label into the fields and takes its entry out of the list.
    void FormActivate();
    // Puts the label back at the end of the list and closes.
    void btOkClick();
    // Empties the fields; "Ok" then leaves the cell without a label.
    void btDelClick();

    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TZellOrt Ort() const { return {Kreis, Spalte, Zeile}; }

    TEditor& ed_;
    // The entry taken out when the dialog opened: closing without "Ok" puts it back, so that
    // only "Ok" can change or remove a label.
    std::optional<TEntnommenerZellText> entnommen_;
};

} // namespace qvr
