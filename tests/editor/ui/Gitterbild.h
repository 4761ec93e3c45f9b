// What the grid picture shows in one cell of 35 x 35 pixels.
#pragma once

#include <QColor>
#include <QImage>

// The pixels of cell (spalte, zeile) that are not white: a drawn module leaves many.
inline int BemaltePixel(const QImage& bild, int spalte, int zeile)
{
    int n = 0;
    for (int x = 35 * spalte; x < 35 * (spalte + 1); ++x) {
        for (int y = 35 * zeile; y < 35 * (zeile + 1); ++y) {
            n += bild.pixelColor(x, y) == QColor(Qt::white) ? 0 : 1;
        }
    }
    return n;
}
