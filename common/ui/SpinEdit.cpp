/*
 * A QDoubleSpinBox with no decimals and whole-number steps; AsInteger truncates towards zero, and
 * ZeigeWert blocks the box's signals while it sets a value.
 */
#include "SpinEdit.h"

#include <QSignalBlocker>

#include <cmath>

namespace qvr {

TSpinEdit::TSpinEdit(double minValue, double maxValue, QWidget* parent) : QDoubleSpinBox(parent)
{
    setDecimals(0);
    setSingleStep(1.0);
    setRange(minValue, maxValue);
}

std::int32_t TSpinEdit::AsInteger() const
{
    return static_cast<std::int32_t>(std::trunc(value()));
}

void TSpinEdit::ZeigeWert(double wert)
{
    const QSignalBlocker still(this);
    setValue(wert);
}

} // namespace qvr
