#include "Form2.h"

#include "Dialoge.h"
#include "Druckjob.h"
#include "Fehler.h"
#include "Fensterlage.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextBlock>

namespace qvr {
namespace {

constexpr int Breite = 626;
constexpr int Hoehe = 496;
constexpr int MemoBreite = 561;
constexpr int KnopfRand = 4;
// Distance of the text and the frame from the page's edges, in printer pixels.
constexpr int Rand = 200;

} // namespace

TForm2::TForm2(TDialoge& dialoge, QWidget* parent) : QDialog(parent), dialoge_(dialoge)
{
    setWindowTitle("Ergebnisse");
    setFixedSize(Breite, Hoehe);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(0, 0, MemoBreite, Hoehe);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    btDruck = new QPushButton("Drucken", this);
    // The button takes the whole strip beside the memo but a small margin, so that its caption
    // is not cut.
    btDruck->setGeometry(MemoBreite + KnopfRand, 8, Breite - MemoBreite - 2 * KnopfRand, 25);
    connect(btDruck, &QPushButton::clicked, this, &TForm2::btDruckClick);
    DruckerWaehlen = [this](QPrinter& drucker) {
        QPrintDialog dialog(&drucker, this);
        return dialoge_.ZeigeModal(dialog) == QDialog::Accepted;
    };
    FormCreate();
}

void TForm2::FormCreate()
{
    ClearLines();
}

void TForm2::showEvent(QShowEvent* event)
{
    ZentriereAufEltern(*this);
    QDialog::showEvent(event);
}

void TForm2::ClearLines()
{
    Memo1->clear();
}

void TForm2::AddLine(const QString& zeile)
{
    Memo1->appendPlainText(zeile);
}

void TForm2::SetzeZeilen(const QStringList& zeilen)
{
    Memo1->setPlainText(zeilen.join('\n'));
}

QStringList TForm2::Zeilen() const
{
    QStringList zeilen;
    if (Memo1->document()->isEmpty()) {
        return zeilen;
    }
    for (QTextBlock block = Memo1->document()->begin(); block.isValid(); block = block.next()) {
        zeilen << block.text();
    }
    return zeilen;
}

void TForm2::btDruckClick()
{
    QPrinter drucker(QPrinter::HighResolution);
    if (DruckerWaehlen && DruckerWaehlen(drucker)) {
        Drucke(drucker);
    }
}

void TForm2::Drucke(QPrinter& drucker)
{
    TDruckjob job(drucker);
    QPainter p;
    if (!job.Beginne(p)) {
        dialoge_.Fehler("Der Drucker kann nicht geöffnet werden.");
        return;
    }
    ZeichneSeite(p, QSize(job.Geraet().width(), job.Geraet().height()));
    try {
        job.Beende(p);
    } catch (const EQvrFehler& fehler) {
        dialoge_.Fehler(QString::fromUtf8(fehler.what()));
    }
}

void TForm2::ZeichneSeite(QPainter& p, const QSize& seite) const
{
    const QFontMetrics metrik = p.fontMetrics();
    const int zeilenHoehe = metrik.height();
    const QStringList zeilen = Zeilen();
    for (int i = 0; i < zeilen.size(); ++i) {
        const int y = Rand + i * zeilenHoehe;
        if (y >= seite.height()) {
            break; // below the page: all lines go to this one page
        }
        p.drawText(Rand, y + metrik.ascent(), zeilen[i]);
    }
    // The outline of the rectangle from (200, 200) to the far corner 200 pixels inside the
    // page, both edges of the frame inside it.
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(Rand, Rand, seite.width() - 2 * Rand - 1, seite.height() - 2 * Rand - 1);
}

} // namespace qvr
