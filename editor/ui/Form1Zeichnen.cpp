// The drawing of the current loop on the grid picture.
#include "Form1.h"

#include "Bildflaeche.h"
#include "QtText.h"
#include "Zahlen.h"

#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

namespace qvr {
namespace {

constexpr int Zelle = 35;
const QColor gridFarbe{128, 128, 128};

// A memo shows line ends as it is given them; the project keeps CR LF.
QString MemoText(const std::string& text)
{
    return VonCp1252(text).replace("\r\n", "\n");
}

} // namespace

void TForm1::ZeichneAlles()
{
    const int kreis = ed_.AktRKreis;
    ShowFileTitle(ed_.DateiName);
    ZeichneFlaeche();
    // Modules, frames, wires, live values and text labels are drawn over the grid from here.
    edZeit->setText(QString::fromStdString(IntToStr(ed_.QVR.Abtastzeit(kreis))));
    RKBeschreibung->setPlainText(MemoText(ed_.QVR.Beschreibung(kreis)));
    Image1->update();
}

void TForm1::ShowFileTitle(const std::string& name)
{
    setWindowTitle("Quvera   " + (name.empty() ? QString("Unbekannt") : VonCp1252(name)));
}

void TForm1::ZeichneFlaeche()
{
    QPainter p(&Image1->Canvas);
    p.fillRect(Image1->Canvas.rect(), Qt::white);
    p.setPen(QPen(gridFarbe, 1, Qt::DotLine));
    const int ende = Image1->Canvas.width();
    for (int i = 0; i <= AnzahlSpalten; ++i) {
        const int pos = i == AnzahlSpalten ? ende - 1 : Zelle * i;
        p.drawLine(0, pos, ende, pos);
    }
    for (int i = 0; i <= AnzahlSpalten; ++i) {
        const int pos = i == AnzahlSpalten ? ende - 1 : Zelle * i;
        p.drawLine(pos, 0, pos, ende);
    }
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
}

void TForm1::ImagePaint()
{
    if (bildVorbereitet_) {
        return;
    }
    bildVorbereitet_ = true;
    ed_.ZellX = ed_.ZellY = -1;
    ed_.AktSpalte = ed_.AktZeile = -1;
    Image1->Canvas.fill(Qt::white);
    Image1->update();
}

} // namespace qvr
