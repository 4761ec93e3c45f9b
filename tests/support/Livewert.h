// Whether the grid shows a live value at a cell.
#pragma once

#include "Bildflaeche.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

namespace qvr::test {

// The text as the grid writes a live value: black in the grid's font on a white box of the
// text's size, the box's corner 33 pixels right of the corner of cell (c, r).
inline bool ZeigtLivewert(const TBildflaeche& grid, int c, int r, const QString& text)
{
    const QImage& bild = grid.Canvas;
    const QFontMetrics masse(grid.Schrift, &bild);
    QImage erwartet(masse.horizontalAdvance(text), masse.height(), bild.format());
    erwartet.fill(Qt::white);
    QPainter p(&erwartet);
    p.setFont(grid.Schrift);
    p.setPen(Qt::black);
    p.drawText(0, masse.ascent(), text);
    p.end();
    return bild.copy(35 * c + 33, 35 * r, erwartet.width(), erwartet.height()) == erwartet;
}

} // namespace qvr::test
