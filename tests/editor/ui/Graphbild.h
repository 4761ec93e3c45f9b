// Where the trend graph's chart draws its lines: on the screen, and in a picture of a print.
#pragma once

#include "TxyGraph.h"

#include <QChart>
#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>

namespace qvr::test {

// Where a drawn line has its gap: the widest run of pixel columns of `bereich` without a pixel
// that `linie` takes for the line, between the first and the last column that has one.
struct TSpaltenluecke
{
    int Von = 0;    // the gap's first column
    int Breite = 0; // 0: the line runs through, or there is none
    int LinieVon = 0;
    int LinieBis = -1; // the first and the last column with the line
};
inline TSpaltenluecke Spaltenluecke(const QImage& bild, const QRect& bereich,
                                    const std::function<bool(const QColor&)>& linie)
{
    TSpaltenluecke luecke;
    int ohne = 0; // columns without the line since the last one with it
    for (int x = bereich.left(); x <= bereich.right(); ++x) {
        bool getroffen = false;
        for (int y = bereich.top(); y <= bereich.bottom() && !getroffen; ++y) {
            getroffen = linie(bild.pixelColor(x, y));
        }
        if (!getroffen) {
            ++ohne;
            continue;
        }
        if (luecke.LinieBis < luecke.LinieVon) {
            luecke.LinieVon = x;
        } else if (ohne > luecke.Breite) {
            luecke.Von = x - ohne;
            luecke.Breite = ohne;
        }
        luecke.LinieBis = x;
        ohne = 0;
    }
    return luecke;
}

// The plot area of the chart in pixels of the widget.
inline QRect Zeichenflaeche(const TxyGraph& graph)
{
    return graph.mapFromScene(graph.chart()->mapToScene(graph.chart()->plotArea())).boundingRect();
}

// The pixel column of the widget that shows time `tageszahl` on the time axis as it stands.
inline double Spalte(const TxyGraph& graph, double tageszahl)
{
    const TxyGraph::TBereich x = graph.XBereich();
    const QRectF flaeche = graph.chart()->plotArea();
    const double anteil = (tageszahl - x.Min) / (x.Max - x.Min);
    return graph
        .mapFromScene(graph.chart()->mapToScene(QPointF(flaeche.left() + anteil * flaeche.width(), 0.0)))
        .x();
}

// The gap of the line drawn in `farbe` in the chart as the screen shows it.
inline TSpaltenluecke LueckeAufDemSchirm(TxyGraph& graph, const QColor& farbe)
{
    return Spaltenluecke(graph.grab().toImage(), Zeichenflaeche(graph),
                         [&farbe](const QColor& c) { return c == farbe; });
}

} // namespace qvr::test
