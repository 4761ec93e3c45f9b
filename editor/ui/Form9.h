// "Einstellungen": the four display switches (what the grid's tooltips show, whether the cells'
// text labels are drawn). It shows what the settings file holds and writes the ticks back
// whenever it closes, by "OK" or by its close box; there is no Cancel.
#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qvr {

class TDialoge;
class TEditor;

class TForm9 : public QDialog
{
    Q_OBJECT
public:
    TForm9(TEditor& ed, TDialoge& dialoge, QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr; // "Anzeigen"
    QLabel* lbTooltips = nullptr;
    QCheckBox* cbBeschreibung = nullptr;
    QCheckBox* cbParameter = nullptr;
    QCheckBox* cbQuerverweis = nullptr;
    QLabel* lbGraphik = nullptr;
    QCheckBox* cbText = nullptr;
    QPushButton* btnOk = nullptr;

    // Reads the flags from the settings file and ticks the boxes from them.
    void FormActivate();
    void btnOKClick();
    // The flags from the boxes, then into the settings file; a write error is shown.
    void FormClose();

    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TEditor& ed_;
    TDialoge& dialoge_;
};

} // namespace qvr
