/*
 * Stacks an up and a down arrow button in a margin-free vertical layout. Each click steps a
 * position kept within min..max, writes it as a number into the associated edit if there is one,
 * and then emits Geklickt.
 */
#include "UpDown.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qvr {

TUpDown::TUpDown(QLineEdit* associate, int min, int max, QWidget* parent)
    : QWidget(parent), associate_(associate), min_(min), max_(max), position_(min)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    btHoch = new QToolButton(this);
    btHoch->setArrowType(Qt::UpArrow);
    btRunter = new QToolButton(this);
    btRunter->setArrowType(Qt::DownArrow);
    for (QToolButton* knopf : {btHoch, btRunter}) {
        // Holding an arrow down repeats its clicked signal, so each repeat is one step.
        knopf->setAutoRepeat(true);
        knopf->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(knopf);
    }
    connect(btHoch, &QToolButton::clicked, this, [this] { Schritt(1); });
    connect(btRunter, &QToolButton::clicked, this, [this] { Schritt(-1); });
}

void TUpDown::SetPosition(int position)
{
    // std::clamp needs min_ <= max_. At a bound a step leaves the position as it is: 10 in 0..10
    // stays 10.
    position_ = std::clamp(position, min_, max_);
}

void TUpDown::Schritt(int richtung)
{
    SetPosition(position_ + richtung);
    if (associate_ != nullptr) {
        associate_->setText(QString::number(position_));
    }
    emit Geklickt();
}

} // namespace qvr
