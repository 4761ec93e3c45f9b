/*
 * Draws the 7 x 7 pixel wire tiles that Main.cpp saves as bitmaps. Kacheln lists each tile's file
 * name, the sides its wires reach and its shape, and KachelBild turns one entry into a picture in
 * the analog or the digital colour. Straight, junction, crossing and dot tiles are drawn with
 * QPainter lines. The two-corner tiles are set pixel by pixel.
 */
#include "Kacheln.h"

#include "Farben.h"

#include <QPainter>

namespace qvr::bilder {

// Each entry gives the name, the sides Links, Rechts, Oben and Unten, and the shape. For Kreuzung
// and both Ecken shapes all four sides are true, so the shape alone decides how they are drawn.
const std::array<TKachel, 15> Kacheln = {{
    {"v0.bmp", false, false, false, false, TKachelForm::Punkt},
    {"v1.bmp", true, true, false, false, TKachelForm::Gerade},
    {"v2.bmp", false, false, true, true, TKachelForm::Gerade},
    {"v3.bmp", true, false, true, false, TKachelForm::Gerade},
    {"v4.bmp", false, true, true, false, TKachelForm::Gerade},
    {"v5.bmp", true, false, false, true, TKachelForm::Gerade},
    {"v6.bmp", false, true, false, true, TKachelForm::Gerade},
    {"v7.bmp", true, true, false, true, TKachelForm::Abzweig},
    {"v8.bmp", true, true, true, false, TKachelForm::Abzweig},
    {"v9.bmp", true, false, true, true, TKachelForm::Abzweig},
    {"v10.bmp", false, true, true, true, TKachelForm::Abzweig},
    {"v11.bmp", true, true, true, true, TKachelForm::Abzweig},
    {"v12.bmp", true, true, true, true, TKachelForm::Kreuzung},
    {"V13.bmp", true, true, true, true, TKachelForm::EckenLOUR},
    {"V14.bmp", true, true, true, true, TKachelForm::EckenLURO},
}};

namespace {

// With KachelGroesse 7, Mitte is 3 and Rand is 6, so wires meet in pixel row and column 3.
constexpr int Mitte = KachelGroesse / 2;
constexpr int Rand = KachelGroesse - 1;
// The two-corner tiles below are drawn pixel by pixel for this size.
static_assert(KachelGroesse == 7);

// Writes pixels directly, bypassing the painter; the caller must end its QPainter first.
void Pixel(QImage& bild, std::initializer_list<QPoint> punkte, const QColor& farbe)
{
    for (const QPoint& p : punkte) {
        bild.setPixelColor(p, farbe);
    }
}

} // namespace

QImage KachelBild(const TKachel& kachel, bool analog)
{
    const QColor farbe = analog ? AnalogFarbe : DigitalFarbe;
    QImage bild(KachelGroesse, KachelGroesse, QImage::Format_RGB32);
    bild.fill(Hintergrund);
    QPainter p(&bild);
    p.setPen(farbe);
    switch (kachel.Form) {
    case TKachelForm::Gerade:
    case TKachelForm::Abzweig:
        if (kachel.Links) {
            p.drawLine(0, Mitte, Mitte, Mitte);
        }
        if (kachel.Rechts) {
            p.drawLine(Mitte, Mitte, Rand, Mitte);
        }
        if (kachel.Oben) {
            p.drawLine(Mitte, 0, Mitte, Mitte);
        }
        if (kachel.Unten) {
            p.drawLine(Mitte, Mitte, Mitte, Rand);
        }
        // A 3 x 3 dot covering pixels 2..4 around the centre marks the junction.
        if (kachel.Form == TKachelForm::Abzweig) {
            p.fillRect(Mitte - 1, Mitte - 1, 3, 3, farbe);
        }
        break;
    case TKachelForm::Kreuzung:
        // The vertical wire leaves a gap where the horizontal one passes.
        p.drawLine(0, Mitte, Rand, Mitte);
        // The vertical wire covers rows 0..1 and 5..6, leaving rows 2..4 free around the
        // horizontal wire in row 3.
        p.drawLine(Mitte, 0, Mitte, Mitte - 2);
        p.drawLine(Mitte, Mitte + 2, Mitte, Rand);
        break;
    case TKachelForm::EckenLOUR:
        // Releases the painter before the image's pixels are set directly.
        p.end();
        // The first stroke runs from the left edge (0,3) up to the top edge (3,0); the second runs
        // from the right edge (6,3) down to the bottom edge (3,6).
        Pixel(bild, {{0, 3}, {1, 3}, {2, 2}, {3, 1}, {3, 0}}, farbe);
        Pixel(bild, {{6, 3}, {5, 3}, {4, 4}, {3, 5}, {3, 6}}, farbe);
        break;
    case TKachelForm::EckenLURO:
        p.end();
        Pixel(bild, {{0, 3}, {1, 3}, {2, 4}, {3, 5}, {3, 6}}, farbe);
        Pixel(bild, {{6, 3}, {5, 3}, {4, 2}, {3, 1}, {3, 0}}, farbe);
        break;
    case TKachelForm::Punkt:
        p.drawPoint(Mitte, Mitte);
        break;
    }
    return bild;
}

} // namespace qvr::bilder
