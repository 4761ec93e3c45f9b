/*
 * Draws onto an off-screen image that paintEvent copies to the window whole. TZeichnung counts
 * nested drawing operations, so that one painter stays open from the first to the last. Mouse
 * events become signals, and a left release after a double click is not counted as a click.
 */
#include "Bildflaeche.h"

#include <QFontMetrics>
#include <QMouseEvent>

namespace qvr {

TBildflaeche::TBildflaeche(int breite, int hoehe, QWidget* parent)
    : QWidget(parent), Canvas(breite, hoehe, QImage::Format_RGB32), Schrift(font())
{
    setFixedSize(breite, hoehe);
    setMouseTracking(true);
    Canvas.fill(Qt::white);
}

TBildflaeche::TZeichnung::TZeichnung(TBildflaeche& flaeche) : flaeche_(flaeche)
{
    // Only the outermost drawing opens the painter; nested ones use it as it is.
    if (flaeche_.zeichnungen_++ == 0) {
        flaeche_.maler_.begin(&flaeche_.Canvas);
    }
}

TBildflaeche::TZeichnung::~TZeichnung()
{
    // The last one to end closes the painter and asks for a repaint, so the window never shows a
    // half-drawn picture.
    if (--flaeche_.zeichnungen_ == 0) {
        flaeche_.maler_.end();
        flaeche_.update();
    }
}

void TBildflaeche::TextOut(int x, int y, const QString& text)
{
    const QFontMetrics masse(Schrift, &Canvas);
    // The text's own box is filled with the brush colour first, so the text stands opaquely on it.
    maler_.fillRect(x, y, masse.horizontalAdvance(text), masse.height(), Pinsel);
    maler_.setFont(Schrift);
    maler_.setPen(Qt::black);
    maler_.drawText(x, y + masse.ascent(), text);
    maler_.setPen(Stift);
}

void TBildflaeche::Draw(int x, int y, const QImage& bild)
{
    maler_.drawImage(x, y, bild);
}

void TBildflaeche::XorLinie(int x1, int y1, int x2, int y2)
{
    TZeichnung zeichnung(*this);
    maler_.save();
    maler_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    maler_.setPen(QPen(Qt::red, 1, Qt::SolidLine));
    maler_.drawLine(x1, y1, x2, y2);
    // Back to copy mode and the black pen.
    maler_.restore();
}

void TBildflaeche::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, Canvas);
}

void TBildflaeche::mouseMoveEvent(QMouseEvent* event)
{
    emit MausBewegt(event);
}

void TBildflaeche::mousePressEvent(QMouseEvent* event)
{
    emit MausGedrueckt(event);
}

void TBildflaeche::mouseReleaseEvent(QMouseEvent* event)
{
    const bool nachDoppelKlick = doppelKlick_;
    doppelKlick_ = false;
    // In a double click the first release is a click; the second comes after mouseDoubleClickEvent
    // has set the flag and is not.
    if (event->button() == Qt::LeftButton && !nachDoppelKlick &&
        rect().contains(event->position().toPoint())) {
        emit Klick();
    }
    emit MausLos(event);
}

void TBildflaeche::mouseDoubleClickEvent(QMouseEvent* event)
{
    doppelKlick_ = event->button() == Qt::LeftButton;
    if (doppelKlick_) {
        emit DoppelKlick();
    }
}

} // namespace qvr
