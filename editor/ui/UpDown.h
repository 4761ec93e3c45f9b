// An up-down control beside an edit field: its arrows step a position within a range and
// write it into the associated edit, as typing the number would.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace qvr {

class TUpDown : public QWidget
{
    Q_OBJECT
public:
    TUpDown(QLineEdit* associate, int min, int max, QWidget* parent);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    // Clamped to the range; the edit is not touched.
    void SetPosition(int position);

    // One step up or down, as a click on an arrow.
    void Schritt(int richtung);

    QToolButton* btHoch = nullptr;
    QToolButton* btRunter = nullptr;

signals:
    void Geklickt();

private:
    QLineEdit* associate_;
    int min_;
    int max_;
    int position_;
};

} // namespace qvr
