#include "PanoBild.h"

#include "QtText.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <cmath>
#include <limits>

namespace qvr::pano {

QFont SchriftMitHoehe(const QFont& basis, int hoehe)
{
    if (hoehe == 0) {
        return basis;
    }
    QFont font = basis;
    if (hoehe < 0) {
        // A negative font height is the height of the letters alone, which is what a pixel
        // size is. Settings written on Windows carry such heights.
        font.setPixelSize(hoehe == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max()
                                                                   : -hoehe);
        return font;
    }
    font.setPixelSize(hoehe);
    // A pixel size is the height of the letters; the line adds what lies above and below them.
    const int zeile = QFontMetrics(font).height();
    if (zeile > 0 && zeile != hoehe) {
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(double(hoehe) * hoehe / zeile))));
    }
    return font;
}

TPanoBild::TPanoBild(QWidget* parent) : QWidget(parent)
{
    setAccessibleName("Anlagenbild");
}

void TPanoBild::SetzeHintergrund(const QImage& bild)
{
    hintergrund_ = bild.convertToFormat(QImage::Format_RGB32);
    leinwand_ = hintergrund_.copy();
    setFixedSize(leinwand_.size());
    update();
}

const TPanoBild::TSchrift& TPanoBild::Schrift(int hoehe)
{
    auto it = schriften_.find(hoehe);
    if (it == schriften_.end()) {
        const QFont font = SchriftMitHoehe(this->font(), hoehe);
        it = schriften_.emplace(hoehe, TSchrift{font, QFontMetrics(font).ascent()}).first;
    }
    return it->second;
}

void TPanoBild::Male(const std::vector<TFigur>& figuren, const TFarben& farben)
{
    QPainter maler(&leinwand_);
    maler.setCompositionMode(QPainter::CompositionMode_Source);
    maler.drawImage(0, 0, hintergrund_);
    maler.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const TFigur& figur : figuren) {
        const QColor& farbe = farben[static_cast<std::size_t>(figur.Farbe)];
        const TRechteck& r = figur.Rahmen;
        const QRect rahmen(QPoint(r.Links, r.Oben), QPoint(r.Rechts - 1, r.Unten - 1));
        switch (figur.Art) {
        case TFigurArt::Rechteck:
            maler.fillRect(rahmen, farbe);
            break;
        case TFigurArt::Ellipse:
            // Filled without an outline, so that it stays inside its rectangle as the bars do.
            maler.setPen(Qt::NoPen);
            maler.setBrush(farbe);
            maler.drawEllipse(rahmen);
            break;
        case TFigurArt::Polygon: {
            QPolygon punkte;
            punkte.reserve(static_cast<int>(figur.Punkte.size()));
            for (const TPunkt& p : figur.Punkte) {
                punkte << QPoint(p.X, p.Y);
            }
            maler.setPen(farbe);
            maler.setBrush(farbe);
            maler.drawPolygon(punkte);
            // The outline runs through every vertex, but the rasteriser may leave the end pixel
            // of a slanted edge out: the vertices are set on their own.
            maler.drawPoints(punkte);
            break;
        }
        case TFigurArt::Text: {
            const TSchrift& schrift = Schrift(figur.Schrifthoehe);
            maler.setFont(schrift.Font);
            maler.setPen(farbe);
            maler.drawText(figur.Ort.X, figur.Ort.Y + schrift.Oberlaenge, VonCp1252(figur.Text));
            break;
        }
        }
    }
    maler.end();
    update();
}

void TPanoBild::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.drawImage(0, 0, leinwand_);
}

void TPanoBild::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
    ereignis->accept();
    if (OnDblClick) {
        OnDblClick();
    }
}

} // namespace qvr::pano
