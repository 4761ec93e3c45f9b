/*
 * Paints the 32 x 32 tool pictures onto a transparent image. A code whose ModulHoehe is positive
 * gets a module body with its letter, plus one input and one output pin per cell, coloured by pin
 * kind. Any other code gets a drawn mode sign, and a code without a sign of its own shows its
 * character in grey.
 */
#include "Werkzeugbilder.h"

#include "Modulklassen.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace qvr {
namespace {

const QColor analog{200, 0, 0};
const QColor digital{0, 0, 200};
const QColor koerper{250, 248, 232};
const QColor loeschen{210, 30, 30};

void Pin(QPainter& p, TPinArt art, int x1, int x2, int y)
{
    // A cell without a pin on this side leaves its gap empty.
    if (art == TPinArt::Keiner) {
        return;
    }
    p.setPen(QPen(art == TPinArt::Analog ? analog : digital, 2));
    p.drawLine(x1, y, x2, y);
}

// The module body with the letter and the pins of all its cells, squeezed into the picture.
void Modul(QPainter& p, char typ)
{
    const int hoehe = ModulHoehe(typ);
    const QRect box(8, 3, 16, 26);
    for (int teil = 1; teil <= hoehe; ++teil) {
        // Each of the hoehe cells owns an equal band of the box, and its pins sit in the middle of
        // that band. With hoehe 2, box top 3 and height 26, integer division gives y = 3 + 26/4 =
        // 9 and 3 + 78/4 = 22.
        const int y = box.top() + (2 * teil - 1) * box.height() / (2 * hoehe);
        Pin(p, Eingang(typ, teil), 2, box.left(), y);
        // QRect::right() is left + width - 1, here 23, so the output pin starts at the box edge,
        // 24.
        Pin(p, Ausgang(typ, teil), box.right() + 1, 30, y);
    }
    p.setPen(Qt::black);
    p.setBrush(koerper);
    p.drawRect(box);
    QFont schrift("DejaVu Sans");
    schrift.setPixelSize(14);
    schrift.setBold(true);
    p.setFont(schrift);
    p.drawText(box, Qt::AlignCenter, QString(QChar(typ)));
}

void Kreuz(QPainter& p, const QRect& r)
{
    p.setPen(QPen(loeschen, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

void Pfeil(QPainter& p, QPointF von, QPointF nach)
{
    p.drawLine(von, nach);
    // Unit direction of the shaft. The floor of 1 keeps a zero-length arrow from dividing by zero.
    const QPointF d = (nach - von) / std::max(1.0, std::hypot((nach - von).x(), (nach - von).y()));
    const QPointF n(-d.y(), d.x());
    QPainterPath spitze;
    spitze.moveTo(nach);
    // The head is a triangle reaching 4 pixels back along the shaft and 3 pixels to each side of
    // it along the normal n.
    spitze.lineTo(nach - 4 * d + 3 * n);
    spitze.lineTo(nach - 4 * d - 3 * n);
    spitze.closeSubpath();
    // Filled with the pen colour, so the head matches the shaft drawn with whatever pen the caller
    // set.
    p.fillPath(spitze, p.pen().color());
}

void Modus(QPainter& p, char code)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    switch (code) {
    case '0': // connect: from an output to an input
        p.setPen(QPen(analog, 2));
        p.drawPolyline(QPolygon({{4, 24}, {16, 24}, {16, 8}, {24, 8}}));
        Pfeil(p, {22, 8}, {29, 8});
        p.fillRect(2, 22, 5, 5, Qt::black);
        break;
    case '1': // delete the wires of a pin
        p.setPen(QPen(analog, 2));
        p.drawLine(2, 16, 30, 16);
        Kreuz(p, {10, 8, 12, 16});
        break;
    case '2': // move
        p.setPen(QPen(Qt::black, 2));
        Pfeil(p, {16, 16}, {16, 3});
        Pfeil(p, {16, 16}, {16, 29});
        Pfeil(p, {16, 16}, {3, 16});
        Pfeil(p, {16, 16}, {29, 16});
        break;
    case '7': { // text label
        p.setPen(Qt::black);
        QFont schrift("DejaVu Serif");
        schrift.setPixelSize(20);
        schrift.setBold(true);
        p.setFont(schrift);
        p.drawText(QRect(0, 0, 32, 24), Qt::AlignCenter, "T");
        p.drawLine(6, 27, 26, 27);
        break;
    }
    case '9': // delete an area
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawRect(4, 4, 24, 24);
        Kreuz(p, {9, 9, 14, 14});
        break;
    case '+': { // edit the parameters
        p.setPen(Qt::black);
        p.setBrush(koerper);
        p.drawRect(5, 5, 16, 22);
        p.setPen(QPen(QColor(40, 120, 40), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(14, 26, 28, 10);
        break;
    }
    case '#': // delete a module
        p.setPen(Qt::black);
        p.setBrush(koerper);
        p.drawRect(8, 3, 16, 26);
        Kreuz(p, {9, 9, 14, 14});
        break;
    default: { // "3", "6", "8": their code
        p.setPen(Qt::gray);
        QFont schrift("DejaVu Sans");
        schrift.setPixelSize(16);
        p.setFont(schrift);
        p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QString(QChar(code)));
        break;
    }
    }
}

} // namespace

QPixmap WerkzeugBild(char code)
{
    QImage bild(WerkzeugBildGroesse, WerkzeugBildGroesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    if (ModulHoehe(code) > 0) {
        Modul(p, code);
    } else {
        Modus(p, code);
    }
    // The painter has to release the image before the image is copied into the pixmap.
    p.end();
    return QPixmap::fromImage(bild);
}

} // namespace qvr
