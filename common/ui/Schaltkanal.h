// The list of one time channel's switching points with "Neu", "Edit" and "Del", shared by the
// time-switch dialogs of the editor (on the project's time program) and of the runtime and the
// visualisation (on the process image's time program). Every change goes into the time program
// at once.
#pragma once

#include "typen.h"

#include <QDialog>

class QListWidget;
class QPushButton;
class QSpinBox;

namespace qvr {

class TDialoge;
class TFormSP;

class TSchaltkanalDialog : public QDialog
{
    Q_OBJECT
public:
    TSchaltkanalDialog(TDialoge& dialoge, TFormSP& formSP, QWidget* parent);

    QSpinBox* spNummer = nullptr; // the channel shown
    QListWidget* lbZeit = nullptr;
    QPushButton* btNeu = nullptr;
    QPushButton* btChange = nullptr;
    QPushButton* btDel = nullptr;
    QPushButton* btOk = nullptr;

    // Lists the used points of the channel, up to its first free one.
    void GetSKanal(int kanal);
    void btNeuClick();
    void btChangeClick();
    void btDelClick();

protected:
    // The time program the dialog works on; nullptr when there is none (nothing to edit).
    virtual TSchaltprogramm* Programm() = 0;
    // Shows TFormSP for point `punktNr` of `kanal`, handing it `punkt`; true when the point came
    // back with at least one weekday, which is then stored into the time program.
    bool BearbeitePunkt(int kanal, int punktNr, const TSchaltpunkt& punkt);

    TDialoge& dialoge_;
    TFormSP& formSP_;
};

namespace prozess {

// "Schaltsignal" on the process image's time program, without a module behind it: the runtime
// opens it from "SUhr", the visualisation from its time program button. Modal result 1 after "Ok".
class TForm_S : public TSchaltkanalDialog
{
    Q_OBJECT
public:
    TForm_S(TDialoge& dialoge, TFormSP& formSP, QWidget* parent = nullptr);

    // The process image's time program; may stay null while no process image is mapped.
    void SetzeProgramm(TSchaltprogramm* programm) { programm_ = programm; }

    void FormActivate();
    void spNummerChange();
    void btOkClick();

protected:
    TSchaltprogramm* Programm() override { return programm_; }
    void showEvent(QShowEvent* event) override;

private:
    TSchaltprogramm* programm_ = nullptr;
};

} // namespace prozess
} // namespace qvr
