// The picture control "Pano": the plant picture with the figures of the last redraw painted
// over it. It is as large as its picture; a double click on it opens the time program.
#pragma once

#include "Bildaufbau.h"
#include "Palette.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <map>

namespace qvr::pano {

using TFarben = std::array<QColor, AnzahlFarben>;

// The font of a font height as the class library takes it: above 0 its lines are `hoehe`
// pixels high, below 0 its letters are -`hoehe` pixels high; `basis` itself for 0.
QFont SchriftMitHoehe(const QFont& basis, int hoehe);

class TPanoBild : public QWidget
{
    Q_OBJECT
public:
    explicit TPanoBild(QWidget* parent);

    // The picture every redraw starts from; the control takes its size.
    void SetzeHintergrund(const QImage& bild);
    // Copies the background and paints the figures over it, later ones over earlier ones.
    void Male(const std::vector<TFigur>& figuren, const TFarben& farben);
    const QImage& Leinwand() const { return leinwand_; }

    std::function<void()> OnDblClick;

    QSize sizeHint() const override { return leinwand_.size(); }

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;

private:
    struct TSchrift
    {
        QFont Font;
        int Oberlaenge; // from the top of the line to the baseline
    };
    const TSchrift& Schrift(int hoehe);

    QImage hintergrund_;
    QImage leinwand_;
    std::map<int, TSchrift> schriften_;
};

} // namespace qvr::pano
