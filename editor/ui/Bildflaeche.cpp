#include "Bildflaeche.h"

#include <QMouseEvent>
#include <QPainter>

namespace qvr {

TBildflaeche::TBildflaeche(int breite, int hoehe, QWidget* parent)
    : QWidget(parent), Canvas(breite, hoehe, QImage::Format_RGB32)
{
    setFixedSize(breite, hoehe);
    setMouseTracking(true);
    Canvas.fill(Qt::white);
}

void TBildflaeche::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, Canvas);
}

void TBildflaeche::mouseMoveEvent(QMouseEvent* event) { emit MausBewegt(event); }

void TBildflaeche::mousePressEvent(QMouseEvent* event) { emit MausGedrueckt(event); }

void TBildflaeche::mouseReleaseEvent(QMouseEvent* event)
{
    emit MausLos(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Klick();
    }
}

void TBildflaeche::mouseDoubleClickEvent(QMouseEvent*) { emit DoppelKlick(); }

} // namespace qvr
