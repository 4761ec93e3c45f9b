// The line of one trend-graph series in the plot area of its chart. A chart series of Qt Charts
// joins every point it holds, and one chart series for each piece of a broken line would not do:
// adding one to a chart takes about a millisecond, so a day of values that come and go would take
// minutes. This item draws the pieces itself, from the points on the chart's axes, wherever the
// axes and the plot area stand when it is painted; a piece of one point is a dot.
#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QPolygonF>

class QChart;
class QDateTimeAxis;
class QValueAxis;

namespace qvr {

class TLinienbild : public QGraphicsItem
{
public:
    // A point of the line that is no point but the place where the line breaks.
    static QPointF Bruch();
    static bool IstBruch(const QPointF& punkt);

    // Drawn over the plot area of `chart`, whose child it becomes, against the time axis `x`.
    TLinienbild(QChart& chart, const QDateTimeAxis& x);

    // The value axis the line is drawn against.
    void SetzeAchse(const QValueAxis& y);
    void SetzeStift(const QPen& stift, bool punktmarken);
    // The plot area moved or changed its size.
    void PasseFlaecheAn();

    // The points (x in milliseconds since 1970, y on the value axis) and breaks, in order. A
    // change through Aendere is drawn at the next paint.
    const QList<QPointF>& Punkte() const { return punkte_; }
    QList<QPointF>& Aendere();
    // The pieces the line is drawn in, each joined from point to point.
    QList<QPolygonF> Stuecke() const;

    QRectF boundingRect() const override;
    void paint(QPainter* maler, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QChart& chart_;
    const QDateTimeAxis& x_;
    const QValueAxis* y_ = nullptr;
    QRectF flaeche_;
    QPen stift_;
    bool marken_ = false;
    QList<QPointF> punkte_;
};

} // namespace qvr
