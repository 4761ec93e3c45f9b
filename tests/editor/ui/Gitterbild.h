// Pixel counts over the pictures the editor shows: the grid, the module pictures, a list's rows.
#pragma once

#include "Kreisbild.h"

#include <QColor>
#include <QImage>
#include <QRect>

namespace qvr::test {

// The pixels of `bereich` that are `farbe`.
inline int Zaehle(const QImage& bild, const QRect& bereich, const QColor& farbe)
{
    int n = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            n += bild.pixelColor(x, y) == farbe ? 1 : 0;
        }
    }
    return n;
}

// The pixels of cell (spalte, zeile) that are not white: a drawn module leaves many.
inline int BemaltePixel(const QImage& bild, int spalte, int zeile)
{
    const QRect zelle(ZellPixel * spalte, ZellPixel * zeile, ZellPixel, ZellPixel);
    return ZellPixel * ZellPixel - Zaehle(bild, zelle, Qt::white);
}

} // namespace qvr::test
