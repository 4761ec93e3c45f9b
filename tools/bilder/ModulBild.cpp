#include "ModulBild.h"

#include "Farben.h"
#include "Modulklassen.h"

#include <QFont>
#include <QPainter>

namespace qvr::bilder {
namespace {

// Box of the module body; the pins run from the picture's edges to it.
constexpr int BoxLinks = 6;
constexpr int BoxRechts = 28;

// A short hint of the function under the letter. Signal modules get none: the grid writes
// their number there.
const char* Kurzname(char typ)
{
    switch (typ) {
    case 'B':
        return "f(x)";
    case 'C':
        return "Kask";
    case 'D':
        return "\u00D8";
    case 'G':
        return "Begr";
    case 'J':
        return "Klap";
    case 'K':
        return "Kenn";
    case 'L':
        return "<>";
    case 'N':
        return "GW";
    case 'O':
        return "\u22651";
    case 'P':
        return "Puls";
    case 'R':
        return "PID";
    case 'T':
        return "Zeit";
    case 'U':
        return "&";
    case 'W':
        return "Opt";
    case 'X':
        return "=1";
    case 'Y':
        return "Um";
    case 'Z':
        return "2P";
    default:
        return "";
    }
}

QColor PinFarbe(TPinArt art)
{
    return art == TPinArt::Analog ? AnalogFarbe : DigitalFarbe;
}

// Inputs: analog a plain line, digital a line ending in a square at the box.
void ZeichneEingang(QPainter& p, int y, TPinArt art)
{
    if (art == TPinArt::Keiner) {
        return;
    }
    p.setPen(PinFarbe(art));
    p.drawLine(0, y, BoxLinks - 1, y);
    if (art == TPinArt::Digital) {
        p.fillRect(BoxLinks - 3, y - 1, 3, 3, DigitalFarbe);
    }
}

// Outputs: the same on the right; an inverted digital output starts with a circle.
void ZeichneAusgang(QPainter& p, int y, TPinArt art, bool invers)
{
    if (art == TPinArt::Keiner) {
        return;
    }
    const int rechts = ZellPixel - 1;
    p.setPen(PinFarbe(art));
    if (art == TPinArt::Digital && invers) {
        p.setBrush(Hintergrund);
        p.drawEllipse(BoxRechts + 1, y - 2, 4, 4);
        p.setBrush(Qt::NoBrush);
        p.drawLine(BoxRechts + 6, y, rechts, y);
        return;
    }
    p.drawLine(BoxRechts + 1, y, rechts, y);
    if (art == TPinArt::Digital) {
        p.fillRect(BoxRechts + 1, y - 1, 3, 3, DigitalFarbe);
    }
}

} // namespace

QImage ModulBild(char typ, bool invers)
{
    const int hoehe = ModulHoehe(typ);
    QImage bild(ZellPixel, ZellPixel * hoehe, QImage::Format_RGB32);
    bild.fill(Hintergrund);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    const QRect box(BoxLinks, 2, BoxRechts - BoxLinks + 1, ZellPixel * hoehe - 4);
    p.fillRect(box, Fuellung);
    p.setPen(Rahmen);
    p.drawRect(box.adjusted(0, 0, -1, -1));

    for (int teil = 1; teil <= hoehe; ++teil) {
        const int y = ZellPixel * (teil - 1) + PinZeile;
        ZeichneEingang(p, y, Eingang(typ, teil));
        ZeichneAusgang(p, y, Ausgang(typ, teil), invers);
    }

    QFont buchstabe("DejaVu Sans");
    buchstabe.setPixelSize(11);
    buchstabe.setBold(true);
    p.setFont(buchstabe);
    p.setPen(Rahmen);
    const QRect kopf(BoxLinks, 5, box.width(), 12);
    p.drawText(kopf, Qt::AlignHCenter | Qt::AlignTop, QString(QChar(typ)));
    if (invers) {
        // The bar over the letter says "inverted" also where there is no digital output.
        p.drawLine(BoxLinks + 7, 4, BoxRechts - 7, 4);
    }

    QFont klein("DejaVu Sans");
    klein.setPixelSize(8);
    p.setFont(klein);
    const QRect unten(BoxLinks + 1, hoehe == 1 ? 17 : ZellPixel + 4, box.width() - 2, 11);
    p.drawText(unten, Qt::AlignHCenter | Qt::AlignTop, QString::fromUtf8(Kurzname(typ)));
    return bild;
}

} // namespace qvr::bilder
