// "Schaltpunkt": edits one switching point. The same dialog serves the editor, the runtime and
// the visualisation. Its caller sets the three public fields, shows it modally and reads `Punkt`
// back: a point whose day mask is still 0 afterwards is not stored.
#pragma once

#include "typen.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace qvr {

class TFormSP : public QDialog
{
    Q_OBJECT
public:
    explicit TFormSP(QWidget* parent = nullptr);

    std::int16_t Kanal = 0;
    std::int16_t PunktNr = 0;
    TSchaltpunkt Punkt{};

    // Controls, in weekday order Monday .. Sunday.
    std::array<QCheckBox*, 7> Tage{};
    QCheckBox* cbMo = nullptr;
    QCheckBox* cbDi = nullptr;
    QCheckBox* cbMi = nullptr;
    QCheckBox* cbDo = nullptr;
    QCheckBox* cbFr = nullptr;
    QCheckBox* cbSa = nullptr;
    QCheckBox* cbSo = nullptr;
    QRadioButton* rbAus = nullptr; // rgOnOff item 0
    QRadioButton* rbEin = nullptr; // rgOnOff item 1
    QSpinBox* spHour = nullptr;
    QSpinBox* spMin = nullptr;
    QPushButton* btOk = nullptr;

    void FormActivate();
    void btOkClick();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace qvr
