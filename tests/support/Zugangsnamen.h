// What a screen reader calls each control of a window that the user can reach, in the order of
// creation.
#pragma once

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QGroupBox>
#include <QStringList>
#include <QWidget>

namespace qvr::test {

inline QStringList Zugangsnamen(const QWidget& fenster)
{
    QStringList namen;
    for (QWidget* control : fenster.findChildren<QWidget*>()) {
        // The edit inside a spin box is a part of it, and a group box only frames its buttons.
        if (control->focusPolicy() == Qt::NoFocus || qobject_cast<QGroupBox*>(control) != nullptr ||
            qobject_cast<QAbstractSpinBox*>(control->parentWidget()) != nullptr) {
            continue;
        }
        const QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(control);
        namen << (zugang != nullptr ? zugang->text(QAccessible::Name) : QString());
    }
    return namen;
}

} // namespace qvr::test
