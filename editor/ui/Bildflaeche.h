// The picture control of the grid: a canvas of fixed size that the drawing operations paint
// on and that the window shows as it is. Mouse events are passed on as they arrive.
#pragma once

#include <QImage>
#include <QWidget>

namespace qvr {

class TBildflaeche : public QWidget
{
    Q_OBJECT
public:
    TBildflaeche(int breite, int hoehe, QWidget* parent);

    QImage Canvas;

signals:
    void MausBewegt(QMouseEvent* event);
    void MausGedrueckt(QMouseEvent* event);
    void MausLos(QMouseEvent* event);
    void Klick();
    void DoppelKlick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace qvr
