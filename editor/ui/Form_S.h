// "Schaltsignal" of the editor: the parameters of a time switch S (channel, invert flag,
// description) together with the switching points of its channel in the project's time
// program. Points added, edited and deleted go into the time program at once; the channel,
// the invert flag and the description are stored by "Ok" only. "Ok" also gives the channel's
// S text the module's description.
#pragma once

#include "Schaltkanal.h"

class QCheckBox;
class QLineEdit;

namespace qvr {

class TEditor;
struct TCell;

class TForm_S : public TSchaltkanalDialog
{
    Q_OBJECT
public:
    TForm_S(TEditor& ed, TDialoge& dialoge, TFormSP& formSP, QWidget* parent = nullptr);

    QLineEdit* edDesc = nullptr;
    QCheckBox* cbInv = nullptr;

    void FormActivate();
    // Another channel chosen: its S text becomes the description and its points are listed.
    void spNummerChange();
    void btOkClick();

protected:
    TSchaltprogramm* Programm() override;
    void showEvent(QShowEvent* event) override;

private:
    // The module under the mouse; nullptr while the mouse has not entered the grid.
    TCell* Zelle() const;

    TEditor& ed_;
};

} // namespace qvr
