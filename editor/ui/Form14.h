// "Bit ändern": forces a digital signal or time channel of the process image on or off. The
// caller sets AlterWert, shows the dialog modally and, on "OK", writes NeuerWert. "Wert neu"
// keeps the state of the last use.
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace qvr {

class TForm14 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm14(QWidget* parent = nullptr);

    bool AlterWert = false;
    bool NeuerWert = false;

    QCheckBox* cbAlt = nullptr; // "Wert alt"
    QCheckBox* cbNew = nullptr; // "Wert neu"
    QPushButton* btOk = nullptr;

    // Ticks "Wert alt" as AlterWert says.
    void FormActivate();
    // Takes "Wert neu" and closes with "OK".
    void btOkClick();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace qvr
