// The picture control of the grid: a canvas of fixed size that the drawing operations paint
// on and that the window shows as it is. Mouse events are passed on as they arrive; a click
// is a left-button release inside the control, reported before the release itself.
//
// The canvas keeps what the drawing operations share from one to the next: the pen, the
// brush colour and the font. While drawing operations nest (a whole redraw runs hundreds of
// them), one painter stays open on the canvas; the outermost operation closes it and has the
// control show the new picture.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QWidget>

namespace qvr {

class TBildflaeche : public QWidget
{
    Q_OBJECT
public:
    TBildflaeche(int breite, int hoehe, QWidget* parent);

    QImage Canvas;
    QPen Stift{Qt::black};
    QColor Pinsel{Qt::white};
    QFont Schrift;

    // Held by every drawing operation for its duration.
    class TZeichnung
    {
    public:
        explicit TZeichnung(TBildflaeche& flaeche);
        ~TZeichnung();
        TZeichnung(const TZeichnung&) = delete;
        TZeichnung& operator=(const TZeichnung&) = delete;

    private:
        TBildflaeche& flaeche_;
    };

    // The open painter; only inside a TZeichnung.
    QPainter& Maler() { return maler_; }
    // The text with its top left corner at (x, y), black in Schrift on the brush colour.
    void TextOut(int x, int y, const QString& text);
    // The picture at its own size with its top left corner at (x, y).
    void Draw(int x, int y, const QImage& bild);
    // A red line in exclusive-or mode: drawing the same line a second time erases it and
    // leaves the picture as it was. Opens its own drawing.
    void XorLinie(int x1, int y1, int x2, int y2);

signals:
    void MausBewegt(QMouseEvent* event);
    void MausGedrueckt(QMouseEvent* event);
    void MausLos(QMouseEvent* event);
    void Klick();
    void DoppelKlick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPainter maler_;
    int zeichnungen_ = 0;
    // The release that ends a double click is no click of its own: a double click makes one
    // click and one double click.
    bool doppelKlick_ = false;
};

} // namespace qvr
