#include "Druckflaeche.h"

#include "Druckjob.h"
#include "QtFarbe.h"
#include "QtText.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace qvr {
namespace {

QString Text(std::string_view text)
{
    return VonCp1252(std::string(text));
}

} // namespace

TQtDruckflaeche::TQtDruckflaeche(QPainter& maler, QPagedPaintDevice& geraet) : maler_(maler), geraet_(geraet)
{
    maler_.setPen(Qt::black);
}

std::int32_t TQtDruckflaeche::TextHeight(std::string_view /*text*/)
{
    // One line of the font, whatever the letters: the height a canvas reports for any text.
    return maler_.fontMetrics().height();
}

std::int32_t TQtDruckflaeche::TextWidth(std::string_view text)
{
    return maler_.fontMetrics().horizontalAdvance(Text(text));
}

void TQtDruckflaeche::TextOut(std::int32_t x, std::int32_t y, std::string_view text)
{
    maler_.setPen(Qt::black);
    maler_.drawText(x, y + maler_.fontMetrics().ascent(), Text(text));
}

void TQtDruckflaeche::TextRect(std::int32_t links, std::int32_t oben, std::int32_t rechts, std::int32_t unten,
                               std::int32_t x, std::int32_t y, std::string_view text)
{
    maler_.save();
    maler_.setClipRect(QRect(links, oben, rechts - links, unten - oben));
    TextOut(x, y, text);
    maler_.restore();
}

void TQtDruckflaeche::NewPage()
{
    geraet_.newPage();
}

void TQtDruckflaeche::SetzeJobTitel(std::string_view titel)
{
    // A printer names a job when it begins it: the title names the jobs after this one.
    neuerJobTitel_ = Text(titel);
}

void TQtDruckflaeche::SetzeSchrift(std::string_view name, std::int32_t punkte)
{
    QFont schrift(Text(name));
    if (punkte > 0) {
        schrift.setPointSize(punkte);
    }
    maler_.setFont(Druckschrift(schrift));
}

void TQtDruckflaeche::Rechteck(std::int32_t links, std::int32_t oben, std::int32_t rechts, std::int32_t unten,
                               TFarbe fuellung, const TFarbe* linie)
{
    const QRect flaeche(links, oben, rechts - links, unten - oben);
    if (flaeche.isEmpty()) {
        return;
    }
    maler_.fillRect(flaeche, QtFarbe(fuellung));
    if (linie != nullptr) {
        // The outline on the rectangle's outermost pixels, inside it.
        maler_.setPen(QPen(QtFarbe(*linie), 1));
        maler_.setBrush(Qt::NoBrush);
        maler_.drawRect(flaeche.adjusted(0, 0, -1, -1));
    }
}

std::int32_t TQtDruckflaeche::DpiX() const
{
    return geraet_.logicalDpiX();
}

std::int32_t TQtDruckflaeche::DpiY() const
{
    return geraet_.logicalDpiY();
}

QPoint TQtDruckflaeche::Versatz() const
{
    // Where the printable area begins on the sheet, in device pixels.
    const QPageLayout seite = geraet_.pageLayout();
    const int dpi = geraet_.logicalDpiX();
    return seite.paintRectPixels(dpi).topLeft() - seite.fullRectPixels(dpi).topLeft();
}

std::int32_t TQtDruckflaeche::PhysicalOffsetX() const
{
    return Versatz().x();
}

std::int32_t TQtDruckflaeche::PhysicalOffsetY() const
{
    return Versatz().y();
}

} // namespace qvr
