/*
 * Edits one switching point held in Punkt. Showing the dialog copies Punkt into the controls, and
 * "Ok" writes the controls back into Punkt and ends with mrOk. If the dialog is closed any other
 * way, Punkt keeps what it was given.
 */
#include "UnitSP.h"

#include "Dialoge.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qvr {

TFormSP::TFormSP(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Schaltpunkt");
    setFixedSize(260, 170);

    const QString tage = "Mo  Di  Mi  Do  Fr  Sa  So";
    auto* tageLabel = new QLabel(tage, this);
    tageLabel->setGeometry(16, 8, 200, 16);
    // The boxes stand under the one label of all seven days; each is named by its own day, so
    // that a screen reader tells Monday from Sunday.
    const QStringList tagNamen = tage.split(' ', Qt::SkipEmptyParts);
    // SkipEmptyParts drops the empty parts between the label's double spaces, leaving one name per
    // day.
    for (std::size_t i = 0; i < Tage.size(); ++i) {
        Tage[i] = new QCheckBox(this);
        Tage[i]->setGeometry(16 + static_cast<int>(i) * 22, 26, 20, 20);
        Tage[i]->setAccessibleName(tagNamen.at(static_cast<qsizetype>(i)));
    }
    cbMo = Tage[0];
    cbDi = Tage[1];
    cbMi = Tage[2];
    cbDo = Tage[3];
    cbFr = Tage[4];
    cbSa = Tage[5];
    cbSo = Tage[6];

    auto* rgOnOff = new QGroupBox("Ein/Aus", this);
    rgOnOff->setGeometry(180, 52, 70, 70);
    auto* spalte = new QVBoxLayout(rgOnOff);
    rbAus = new QRadioButton("Aus", rgOnOff);
    rbEin = new QRadioButton("Ein", rgOnOff);
    spalte->addWidget(rbAus);
    spalte->addWidget(rbEin);

    auto* zeitLabel = new QLabel("Stunde   :   Minute", this);
    zeitLabel->setGeometry(16, 60, 150, 16);
    spHour = new QSpinBox(this);
    spHour->setRange(0, 23);
    spHour->setGeometry(16, 80, 56, 22);
    spHour->setAccessibleName("Stunde");
    spMin = new QSpinBox(this);
    spMin->setRange(0, 59);
    spMin->setGeometry(96, 80, 56, 22);
    spMin->setAccessibleName("Minute");

    btOk = new QPushButton("Ok", this);
    btOk->setGeometry(16, 130, 75, 25);
    connect(btOk, &QPushButton::clicked, this, &TFormSP::btOkClick);
}

void TFormSP::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TFormSP::FormActivate()
{
    (Punkt.Ein != 0 ? rbEin : rbAus)->setChecked(true);
    for (std::size_t i = 0; i < Tage.size(); ++i) {
        // Bit i of the weekday mask belongs to box i, with Monday as bit 0: a mask of 5 ticks
        // Monday and Wednesday.
        Tage[i]->setChecked((Punkt.Wochentage & (1 << i)) != 0);
    }
    spHour->setValue(Punkt.Stunde);
    spMin->setValue(Punkt.Minute);
}

void TFormSP::btOkClick()
{
    // Builds the mask back from the boxes, with Monday adding 1 and Sunday 64. No ticked box gives
    // 0, which the caller takes as no point.
    int maske = 0;
    for (std::size_t i = 0; i < Tage.size(); ++i) {
        if (Tage[i]->isChecked()) {
            maske += 1 << i;
        }
    }
    Punkt.Wochentage = maske;
    Punkt.Ein = rbEin->isChecked() ? 1 : 0;
    // The spin boxes' ranges keep the hour within 0 to 23 and the minute within 0 to 59.
    Punkt.Stunde = spHour->value();
    Punkt.Minute = spMin->value();
    done(mrOk);
}

} // namespace qvr
