#include "ModulBild.h"

#include "Farben.h"
#include "Kreisbild.h"
#include "ModulInfo.h"
#include "Modulklassen.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace qvr::bilder {
namespace {

// The box of a module's body: the pins run from the picture's edges to it.
struct TKasten
{
    int Links;
    int Rechts;
    int Oben;
    bool Unterkante;
    QColor Fuellung;
    // The last pixel row the letter may take; 0: the letter stands at its usual place.
    int BuchstabeBis;
};

// Where the grid writes a text into a module's picture, the box is white and wide enough for
// three digits, and the letter ends above the text. The constant has its value below its number,
// running to the cell's bottom edge: its box stays open there.
TKasten Kasten(char typ)
{
    const TModulInfo* info = ModulInfo(typ);
    switch (info != nullptr ? info->Beschriftung : TBeschriftung::Keine) {
    case TBeschriftung::Keine:
        return {6, 28, 2, true, Fuellung, 0};
    case TBeschriftung::Konstante:
        return {3, 31, 1, false, Hintergrund, FNummerPos.Y - 2};
    case TBeschriftung::Nummer:
    case TBeschriftung::Betrag:
        break;
    }
    return {3, 31, 1, true, Hintergrund, TextPos.Y - 2};
}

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
void ZeichneEingang(QPainter& p, const TKasten& kasten, int y, TPinArt art)
{
    if (art == TPinArt::Keiner) {
        return;
    }
    p.setPen(PinFarbe(art));
    p.drawLine(0, y, kasten.Links - 1, y);
    if (art == TPinArt::Digital) {
        p.fillRect(kasten.Links - 3, y - 1, 3, 3, DigitalFarbe);
    }
}

// Outputs: the same on the right; an inverted digital output starts with a circle.
void ZeichneAusgang(QPainter& p, const TKasten& kasten, int y, TPinArt art, bool invers)
{
    if (art == TPinArt::Keiner) {
        return;
    }
    const int rechts = ZellPixel - 1;
    p.setPen(PinFarbe(art));
    if (art == TPinArt::Digital && invers) {
        // The circle takes at most the room between the box and the cell's edge.
        const int kreis = std::min(4, rechts - kasten.Rechts - 1);
        p.setBrush(Hintergrund);
        p.drawEllipse(kasten.Rechts + 1, y - kreis / 2, kreis, kreis);
        p.setBrush(Qt::NoBrush);
        p.drawLine(kasten.Rechts + kreis + 2, y, rechts, y);
        return;
    }
    p.drawLine(kasten.Rechts + 1, y, rechts, y);
    if (art == TPinArt::Digital) {
        p.fillRect(kasten.Rechts + 1, y - 1, 3, 3, DigitalFarbe);
    }
}

// The box's outline; an open box has no bottom edge.
void ZeichneKasten(QPainter& p, const TKasten& kasten, int hoehe)
{
    const int unten = ZellPixel * hoehe - 3;
    p.fillRect(QRect(QPoint(kasten.Links, kasten.Oben), QPoint(kasten.Rechts, unten)), kasten.Fuellung);
    p.setPen(Rahmen);
    p.drawLine(kasten.Links, kasten.Oben, kasten.Rechts, kasten.Oben);
    p.drawLine(kasten.Links, kasten.Oben, kasten.Links, unten);
    p.drawLine(kasten.Rechts, kasten.Oben, kasten.Rechts, unten);
    if (kasten.Unterkante) {
        p.drawLine(kasten.Links, unten, kasten.Rechts, unten);
    }
}

// The letter centred over the box, at its usual place or ending at the row the box allows;
// returns the row of the bar that marks the inverted variant, just above the letter.
int ZeichneBuchstabe(QPainter& p, const TKasten& kasten, char typ)
{
    QFont schrift("DejaVu Sans");
    schrift.setPixelSize(kasten.BuchstabeBis == 0 ? 11 : 10);
    schrift.setBold(true);
    p.setFont(schrift);
    p.setPen(Rahmen);
    const QString text{QChar(typ)};
    if (kasten.BuchstabeBis == 0) {
        p.drawText(QRect(kasten.Links, 5, kasten.Rechts - kasten.Links + 1, 12),
                   Qt::AlignHCenter | Qt::AlignTop, text);
        return 4;
    }
    const QFontMetrics masse(schrift);
    const QRect umriss = masse.tightBoundingRect(text);
    const int grundlinie = kasten.BuchstabeBis - umriss.bottom();
    const int mitte = (kasten.Links + kasten.Rechts + 1) / 2;
    p.drawText(mitte - masse.horizontalAdvance(text) / 2, grundlinie, text);
    return grundlinie + umriss.top() - 2;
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

    const TKasten kasten = Kasten(typ);
    ZeichneKasten(p, kasten, hoehe);
    for (int teil = 1; teil <= hoehe; ++teil) {
        const int y = ZellPixel * (teil - 1) + PinZeile;
        ZeichneEingang(p, kasten, y, Eingang(typ, teil));
        ZeichneAusgang(p, kasten, y, Ausgang(typ, teil), invers);
    }

    const int balken = ZeichneBuchstabe(p, kasten, typ);
    if (invers) {
        // The bar over the letter says "inverted" also where there is no digital output.
        p.setPen(Rahmen);
        p.drawLine(kasten.Links + 7, balken, kasten.Rechts - 7, balken);
    }

    QFont klein("DejaVu Sans");
    klein.setPixelSize(8);
    p.setFont(klein);
    const QRect unten(kasten.Links + 1, hoehe == 1 ? 17 : ZellPixel + 4, kasten.Rechts - kasten.Links - 1,
                      11);
    p.drawText(unten, Qt::AlignHCenter | Qt::AlignTop, QString::fromUtf8(Kurzname(typ)));
    return bild;
}

} // namespace qvr::bilder
