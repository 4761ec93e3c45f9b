// What a user sees of a window's captions at 100 %: every caption of a label, button, check box
// and radio button fits its control, and a label's text stands clear of the control to its
// right. The window is measured in the fonts it will show with.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QWidget>

namespace qvr::test {

// Pixels a label's text keeps from the control right of it.
inline constexpr int MinAbstand = 4;

inline QStringList BeschriftungsFehler(QWidget& fenster)
{
    fenster.ensurePolished();
    QStringList fehler;
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&fenster)) {
            continue;
        }
        w->ensurePolished();
        QString text;
        int noetig = 0;
        int textRechts = 0; // where a label's text ends, in its parent's coordinates
        const QStyle* stil = w->style();
        const auto breite = [w](const QString& t) { return w->fontMetrics().horizontalAdvance(t); };
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText) {
                continue;
            }
            text = label->text().trimmed();
            noetig = breite(text) + 2 * label->frameWidth() + 2 * label->margin();
            textRechts =
                label->alignment() & Qt::AlignRight ? label->geometry().right() : label->x() + noetig;
        } else if (auto* knopf = qobject_cast<QPushButton*>(w)) {
            if (knopf->text().isEmpty()) {
                continue;
            }
            // The text inside the frame, with a pixel of room on either side.
            text = QString(knopf->text()).remove('&');
            noetig = breite(text) + 2 * stil->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, knopf) + 2;
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            text = box->text();
            noetig = stil->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                     stil->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box) + breite(text);
        } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            text = radio->text();
            noetig = stil->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio) +
                     stil->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio) + breite(text);
        } else {
            continue;
        }
        if (noetig > w->width()) {
            fehler
                << QString("\"%1\" is cut: it needs %2 pixels, has %3").arg(text).arg(noetig).arg(w->width());
        }
        if (textRechts == 0 || w->parentWidget() == nullptr) {
            continue;
        }
        for (QWidget* nachbar : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect g = nachbar->geometry();
            const bool gleicheZeile = g.top() < w->geometry().bottom() && g.bottom() > w->geometry().top();
            if (nachbar == w || !nachbar->isVisibleTo(&fenster) || !gleicheZeile || g.left() <= w->x()) {
                continue;
            }
            if (g.left() - textRechts < MinAbstand) {
                fehler << QString("\"%1\" touches the control at x = %2").arg(text).arg(g.left());
            }
        }
    }
    return fehler;
}

} // namespace qvr::test
