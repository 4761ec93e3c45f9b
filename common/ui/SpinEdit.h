// A spin edit whose value is a real number, stepped by whole numbers: the numeric fields of the
// runtime's dialogs read their value as a double and truncate it where they need an integer.
#pragma once

#include <QDoubleSpinBox>

#include <cstdint>

namespace qvr {

class TSpinEdit : public QDoubleSpinBox
{
    Q_OBJECT
public:
    TSpinEdit(double minValue, double maxValue, QWidget* parent = nullptr);

    double Value() const { return value(); }
    void SetValue(double wert) { setValue(wert); }
    // The value truncated towards zero.
    std::int32_t AsInteger() const;
    // Shows `wert` without raising valueChanged: a value set by the program is not a choice of
    // the user.
    void ZeigeWert(double wert);
};

} // namespace qvr
