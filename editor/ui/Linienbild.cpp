#include "Linienbild.h"

#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace qvr {
namespace {

// Over the plot area, its grid and the axes, where the chart puts its own series.
constexpr qreal Ebene = 4.0;
// A pixel far outside the plot area is brought this close to it before it is drawn, so that the
// painter computes with numbers it handles exactly. A line from the plot area to such a point
// then leaves the area within a tenth of a pixel of where it truly would.
constexpr double Weit = 1e7;
// Room for the point marks at the edges of the plot area.
constexpr qreal Markenrand = 3.0;

// From the axes' values to the pixels of the plot area.
struct TAbbildung
{
    QRectF Flaeche;
    double XMin, XProPixel, YMin, YProPixel;
    bool XUmgekehrt, YUmgekehrt;

    QPointF Pixel(const QPointF& p) const
    {
        const double dx = (p.x() - XMin) * XProPixel;
        const double dy = (p.y() - YMin) * YProPixel;
        const double x = XUmgekehrt ? Flaeche.right() - dx : Flaeche.left() + dx;
        const double y = YUmgekehrt ? Flaeche.top() + dy : Flaeche.bottom() - dy;
        return {std::clamp(x, Flaeche.left() - Weit, Flaeche.right() + Weit),
                std::clamp(y, Flaeche.top() - Weit, Flaeche.bottom() + Weit)};
    }
};

std::optional<TAbbildung> Abbildung(const QRectF& flaeche, const QDateTimeAxis& x, const QValueAxis& y)
{
    const auto xMin = static_cast<double>(x.min().toMSecsSinceEpoch());
    const auto xMax = static_cast<double>(x.max().toMSecsSinceEpoch());
    if (!(xMax > xMin) || !(y.max() > y.min()) || flaeche.isEmpty()) {
        return std::nullopt;
    }
    return TAbbildung{flaeche,
                      xMin,
                      flaeche.width() / (xMax - xMin),
                      y.min(),
                      flaeche.height() / (y.max() - y.min()),
                      x.isReverse(),
                      y.isReverse()};
}

} // namespace

QPointF TLinienbild::Bruch()
{
    return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
}

bool TLinienbild::IstBruch(const QPointF& punkt)
{
    return std::isnan(punkt.y());
}

TLinienbild::TLinienbild(QChart& chart, const QDateTimeAxis& x) : QGraphicsItem(&chart), chart_(chart), x_(x)
{
    setZValue(Ebene);
    setAcceptedMouseButtons(Qt::NoButton);
    PasseFlaecheAn();
}

void TLinienbild::SetzeAchse(const QValueAxis& y)
{
    y_ = &y;
    update();
}

void TLinienbild::SetzeStift(const QPen& stift, bool punktmarken)
{
    stift_ = stift;
    marken_ = punktmarken;
    update();
}

void TLinienbild::PasseFlaecheAn()
{
    prepareGeometryChange();
    flaeche_ = chart_.plotArea();
}

QList<QPointF>& TLinienbild::Aendere()
{
    update();
    return punkte_;
}

QList<QPolygonF> TLinienbild::Stuecke() const
{
    QList<QPolygonF> stuecke;
    QPolygonF stueck;
    for (const QPointF& p : punkte_) {
        if (!IstBruch(p)) {
            stueck.append(p);
        } else if (!stueck.isEmpty()) {
            stuecke.append(std::move(stueck));
            stueck = {};
        }
    }
    if (!stueck.isEmpty()) {
        stuecke.append(std::move(stueck));
    }
    return stuecke;
}

QRectF TLinienbild::boundingRect() const
{
    return flaeche_.adjusted(-Markenrand, -Markenrand, Markenrand, Markenrand);
}

void TLinienbild::paint(QPainter* maler, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/)
{
    const auto abbildung = y_ != nullptr ? Abbildung(flaeche_, x_, *y_) : std::nullopt;
    if (!abbildung || punkte_.isEmpty()) {
        return;
    }
    maler->save();
    // Half a pixel more, so that a line along an edge of the plot area shows whole.
    maler->setClipRect(flaeche_.adjusted(-0.5, -0.5, 0.5, 0.5));
    const qreal radius = stift_.widthF() * 1.5;
    QPolygonF stueck;
    const auto zeichne = [&] {
        maler->setPen(stift_);
        maler->setBrush(Qt::NoBrush);
        if (stueck.size() > 1) {
            maler->drawPolyline(stueck);
        } else if (stueck.size() == 1) {
            // A value between two gaps has no line, but it was there.
            maler->drawPoint(stueck.front());
        }
        if (marken_) {
            maler->setPen(Qt::NoPen);
            maler->setBrush(stift_.color());
            for (const QPointF& p : stueck) {
                maler->drawEllipse(p, radius, radius);
            }
        }
        stueck.clear();
    };
    for (const QPointF& p : punkte_) {
        if (IstBruch(p)) {
            zeichne();
        } else {
            stueck.append(abbildung->Pixel(p));
        }
    }
    zeichne();
    maler->restore();
}

} // namespace qvr
