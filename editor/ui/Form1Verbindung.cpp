// The mouse over the grid: the cell under it, the grid's tooltip, the connection tool with its
// rubber band and the dragging of modules. The rules live in the core (Verbindung.h,
// Modulzug.h, Hinweise.h); this file draws what they say.
#include "Form1.h"

#include "Bildflaeche.h"
#include "Hinweise.h"
#include "QtText.h"
#include "Verbindung.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QToolTip>

#include <functional>

namespace qvr {
namespace {

// Passes the mouse moves that reach a widget to a handler, and lets them go on.
class TMausBeobachter : public QObject
{
public:
    TMausBeobachter(QObject* parent, std::function<void()> bewegt)
        : QObject(parent), bewegt_(std::move(bewegt))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove) {
            bewegt_();
        }
        return false;
    }

private:
    std::function<void()> bewegt_;
};

void ZeichneBand(TBildflaeche& bild, const TBandLinie& linie)
{
    bild.XorLinie(linie.X1, linie.Y1, linie.X2, linie.Y2);
}

} // namespace

void TForm1::VerbindeMaus()
{
    connect(Image1, &TBildflaeche::MausBewegt, this, [this](QMouseEvent* event) {
        const QPoint punkt = event->position().toPoint();
        PBMouseOver(event->buttons(), punkt.x(), punkt.y());
    });
    // The window's own surface, and the labels on it, which leave their moves to it.
    QWidget* flaeche = centralWidget();
    flaeche->setMouseTracking(true);
    flaeche->installEventFilter(new TMausBeobachter(flaeche, [this] { FormMouseMove(); }));
}

void TForm1::VerbindungKlick()
{
    ed_.Verbindung.Klick();
}

void TForm1::PBMouseOver(Qt::MouseButtons knoepfe, int X, int Y)
{
    // Keys typed while the mouse is over the grid go to the read-only memo, not to a field.
    HelpMemo->setFocus();
    if (VerfolgeMaus(ed_, X, Y)) {
        ZeigeHinweis();
    }
    const TMausSchritt schritt = ed_.Verbindung.Schritt(X, Y, knoepfe.testFlag(Qt::LeftButton));
    if (schritt.Loeschen) {
        ZeichneBand(*Image1, *schritt.Loeschen);
    }
    if (schritt.Zeichnen) {
        ZeichneBand(*Image1, *schritt.Zeichnen);
    }
    if (schritt.NeuZeichnen) {
        ZeichneAlles();
    }
}

void TForm1::FormMouseMove()
{
    VerlasseGrid(ed_);
}

void TForm1::VerbindungAbbrechen()
{
    if (const auto band = ed_.Verbindung.BrichAb()) {
        ZeichneBand(*Image1, *band);
    }
}

void TForm1::ZeigeHinweis()
{
    // A tip still shown belongs to the cell the mouse left.
    QToolTip::hideText();
    const std::string text = GridHinweis(ed_, ed_.AktSpalte, ed_.AktZeile);
    // The hint window breaks lines at the line feed; the carriage return behind it has done
    // its part.
    Image1->setToolTip(text.empty() ? QString() : VonCp1252(text).replace("\n\r", "\n"));
}

} // namespace qvr
