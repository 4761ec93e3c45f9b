// "Wert ändern": forces a new value into an analog signal of the process image. The caller sets
// AlterWert, shows the dialog modally and, on "OK", writes NeuerWert. The edit keeps the text
// typed last time.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qvr {

class TDialoge;

class TForm13 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm13(TDialoge& dialoge, QWidget* parent = nullptr);

    double AlterWert = 0.0;
    double NeuerWert = 0.0;

    QLabel* blALt = nullptr; // the old value
    QLineEdit* edNeu = nullptr;
    QPushButton* Button1 = nullptr; // "OK"

    // Shows AlterWert in the general number format.
    void FormActivate();
    // Takes the new value and closes with "OK"; a text that is no number is reported and the
    // dialog stays open, so that nothing is written.
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TDialoge& dialoge_;
};

} // namespace qvr
