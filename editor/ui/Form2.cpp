#include "Form2.h"

#include "Dialoge.h"
#include "Druckdialog.h"
#include "Druckjob.h"
#include "Druckrahmen.h"
#include "Fehler.h"
#include "Fensterlage.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>

#include <utility>
#include <vector>

namespace qvr {
namespace {

constexpr int Breite = 626;
constexpr int Hoehe = 496;
constexpr int MemoBreite = 561;
constexpr int KnopfRand = 4;
// Distance of the text and the frame from the page's edges, in printer pixels.
constexpr int Rand = 200;

// A memo line in the pieces it may break between: its head, then every entry with the blanks
// in front of it. A cross reference ("E5:   R3: Z2 S4  R7: Z1 S1") breaks before each place.
QStringList Eintraege(const QString& zeile)
{
    static const QRegularExpression luecke(" {2,}");
    QStringList teile;
    qsizetype anfang = 0;
    for (auto treffer = luecke.globalMatch(zeile); treffer.hasNext();) {
        const qsizetype stelle = treffer.next().capturedStart();
        if (stelle > anfang) {
            teile << zeile.mid(anfang, stelle - anfang);
            anfang = stelle;
        }
    }
    teile << zeile.mid(anfang);
    return teile;
}

qsizetype FuehrendeBlanks(const QString& text)
{
    qsizetype n = 0;
    while (n < text.size() && text[n] == ' ') {
        ++n;
    }
    return n;
}

// The lines one memo line takes on paper from x = `links`, each with its x: the entries that
// would pass `rechts` go on in further lines, each beginning where the text of the first entry
// began.
std::vector<std::pair<int, QString>> Umbrochen(const QString& zeile, const QFontMetrics& metrik, int links,
                                               int rechts)
{
    const QStringList teile = Eintraege(zeile);
    std::vector<std::pair<int, QString>> zeilen{{links, teile[0]}};
    int x = links + metrik.horizontalAdvance(teile[0]);
    int einzug = x;
    for (qsizetype i = 1; i < teile.size(); ++i) {
        const QString& teil = teile[i];
        if (i == 1) {
            einzug = x + metrik.horizontalAdvance(teil.left(FuehrendeBlanks(teil)));
        }
        const int breite = metrik.horizontalAdvance(teil);
        if (BrichtUm(x, breite, einzug, rechts)) {
            const QString text = teil.mid(FuehrendeBlanks(teil));
            zeilen.emplace_back(einzug, text);
            x = einzug + metrik.horizontalAdvance(text);
        } else {
            zeilen.back().second += teil;
            x += breite;
        }
    }
    return zeilen;
}

// The outline of the rectangle from (200, 200) to the far corner 200 pixels inside the page,
// both edges of the frame inside it.
void ZeichneRahmen(QPainter& p, const QSize& seite)
{
    p.save();
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(Rand, Rand, seite.width() - 2 * Rand - 1, seite.height() - 2 * Rand - 1);
    p.restore();
}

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
    DruckerWaehlen = [this](QPrinter& drucker) { return WaehleDrucker(drucker, dialoge_, this); };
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
        dialoge_.Fehler(DruckerOeffnetNicht);
        return;
    }
    QPagedPaintDevice& geraet = job.Geraet();
    ZeichneSeiten(p, QSize(geraet.width(), geraet.height()), [&geraet] { geraet.newPage(); });
    try {
        job.Beende(p);
    } catch (const EQvrFehler& fehler) {
        dialoge_.Fehler(QString::fromUtf8(fehler.what()));
    }
}

void TForm2::ZeichneSeiten(QPainter& p, const QSize& seite, const std::function<void()>& neueSeite) const
{
    const QFontMetrics metrik = p.fontMetrics();
    const int zeilenHoehe = metrik.height();
    int y = Rand;
    for (const QString& zeile : Zeilen()) {
        for (const auto& [x, text] : Umbrochen(zeile, metrik, Rand, seite.width() - Rand)) {
            // A page takes one line at least, however small it is.
            if (y > Rand && y + zeilenHoehe > seite.height() - Rand) {
                ZeichneRahmen(p, seite);
                neueSeite();
                y = Rand;
            }
            p.drawText(x, y + metrik.ascent(), text);
            y += zeilenHoehe;
        }
    }
    ZeichneRahmen(p, seite);
}

} // namespace qvr
