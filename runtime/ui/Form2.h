// "Config": edits the I/O boxes 1 to 16 of the runtime's box table in place. Switching to
// another box and "OK" store the box shown; "Save" also writes all 64 boxes to the settings
// file. Boxes 17 to 64 are set in the settings file only.
#pragma once

#include "IOBoxen.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace qvr {
class TDialoge;
class TSpinEdit;
} // namespace qvr

namespace qvr::rt {

class TForm2 : public QDialog
{
    Q_OBJECT
public:
    // `boards` is the runtime's table, `iniDatei` its "QVR.INI".
    TForm2(TDialoge& dialoge, TBoards& boards, std::string iniDatei, QWidget* parent = nullptr);

    TSpinEdit* spBox = nullptr; // "I/O-Box", 1 to 16
    QCheckBox* cbAktiv = nullptr;
    QLineEdit* edIP = nullptr;
    TSpinEdit* spIAnzahl = nullptr;
    TSpinEdit* spIAb = nullptr;
    TSpinEdit* spQAnzahl = nullptr;
    TSpinEdit* spQAb = nullptr;
    TSpinEdit* spEAnzahl = nullptr;
    TSpinEdit* spEAb = nullptr;
    TSpinEdit* spAAnzahl = nullptr;
    TSpinEdit* spAAb = nullptr;
    TSpinEdit* spVAnzahl = nullptr;
    TSpinEdit* spVAb = nullptr;
    QPushButton* btSave = nullptr;
    QPushButton* btOk = nullptr;

    int AktBox = 1; // the box shown

    void FormCreate();
    void FormActivate();
    void UpdateBoard(int nr);
    void GetBoardData(int nr);
    void spBoxChange();
    void btSaveClick();
    void btOkClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The IP text as a dotted address; otherwise "IP-Adresse fehlerhaft" and the box shown is
    // chosen again.
    bool IPGeprueft();
    TSpinEdit* ZahlZeile(int zeile, const char* anzahlText, const char* abText, TSpinEdit*& ab);

    TDialoge& dialoge_;
    TBoards& boards_;
    std::string iniDatei_;
};

} // namespace qvr::rt
