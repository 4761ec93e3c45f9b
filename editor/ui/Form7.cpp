/*
 * Builds the print dialog's ticks and runs one print job per click. btDruckClick asks PrintDialog1
 * for the printer; PrinterInit begins the job and creates the print surface and the frame on it;
 * Drucke hands the ticks to TDokumentation. TDokumentation draws loop pages through a loop
 * display, which rebuilds the main window for each loop and copies its picture and its wrapped
 * description. The surface and frame live in members only for one run and are reset at its end,
 * whether the job ended or was dropped.
 */
#include "Form7.h"

#include "Bildflaeche.h"
#include "Dialoge.h"
#include "Dokumentation.h"
#include "Druckdialog.h"
#include "Druckflaeche.h"
#include "Druckjob.h"
#include "Editor.h"
#include "Fensterlage.h"
#include "Form1.h"
#include "Form3.h"
#include "Kreisseite.h"
#include "QtText.h"

#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace qvr {
namespace {

// The dialog's fixed size in pixels; the ticks and the button are placed at absolute positions
// inside it.
constexpr int Breite = 174;
constexpr int Hoehe = 212;

// A tick box owned by `eltern`, at a fixed place, ticked or not from the start.
QCheckBox* Haken(QWidget* eltern, const char* text, const QRect& platz, bool an)
{
    auto* box = new QCheckBox(QString::fromUtf8(text), eltern);
    box->setGeometry(platz);
    box->setChecked(an);
    return box;
}

// The lines that the field shows for one line of its text, wrapped as it wraps them.
QStringList GezeigteZeilen(const QPlainTextEdit& feld, const QString& zeile)
{
    const qreal rand = feld.document()->documentMargin();
    // The main window shows the description's scroll bar always, so it always takes its width.
    const qreal breite =
        feld.contentsRect().width() - feld.verticalScrollBar()->sizeHint().width() - 2 * rand;
    // Lays the line out with the field's font and wrap option, so the breaks fall where the screen
    // puts them.
    QTextLayout layout(zeile, feld.font());
    layout.setTextOption(feld.document()->defaultTextOption());
    layout.beginLayout();
    QStringList teile;
    // Each new line gets the same width; textStart and textLength give its slice of the text, so
    // the slices joined give the whole line back.
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(breite);
        teile << zeile.mid(l.textStart(), l.textLength());
    }
    layout.endLayout();
    // A layout with no line still counts as one empty row, so an empty paragraph keeps its place
    // in the printed description.
    if (teile.isEmpty()) {
        teile << QString();
    }
    return teile;
}

// Every line the field shows, from the top.
QStringList FeldZeilen(const QPlainTextEdit& feld)
{
    QStringList zeilen;
    // One block per paragraph, each expanded into the rows it wraps to.
    for (QTextBlock block = feld.document()->begin(); block.isValid(); block = block.next()) {
        zeilen << GezeigteZeilen(feld, block.text());
    }
    return zeilen;
}

// The loop pages print the main window's picture and description of the current loop.
class TFensterKreisAnzeige final : public TKreisAnzeige
{
public:
    TFensterKreisAnzeige(TForm1& form1, QPainter& maler) : form1_(form1), maler_(maler) {}

    // The main window is rebuilt with TBildfehler::Werfen; an exception that escapes Drucke ends
    // in btDruckClick's handler, which drops the whole job.
    void NeuAufbauen() override { form1_.NeuAufbauenZumDruck(TForm1::TBildfehler::Werfen); }
    void Zurueck(bool nachFehler) override
    {
        // After a failed page the picture errors are passed over; otherwise they are shown as
        // usual.
        form1_.NeuAufbauenZumDruck(nachFehler ? TForm1::TBildfehler::Uebergehen
                                              : TForm1::TBildfehler::Zeigen);
    }
    std::vector<std::string> Beschreibungszeilen() override
    {
        std::vector<std::string> zeilen;
        for (const QString& zeile : FeldZeilen(*form1_.RKBeschreibung)) {
            zeilen.push_back(NachCp1252(zeile));
        }
        return zeilen;
    }
    // Scales the main window's picture into a square of side `seite` with its top left corner at
    // (x, y).
    void Bild(std::int32_t x, std::int32_t y, std::int32_t seite) override
    {
        maler_.drawImage(QRect(x, y, seite, seite), form1_.Image1->Canvas);
    }

private:
    TForm1& form1_;
    QPainter& maler_;
};

} // namespace

TForm7::TForm7(TEditor& ed, TDialoge& dialoge, TForm1& form1, TForm3* form3, QWidget* parent)
    : QDialog(parent), ed_(ed), dialoge_(dialoge), form1_(form1), form3_(form3)
{
    setWindowTitle("Drucken");
    setFixedSize(Breite, Hoehe);
    // Every section is ticked at the start except the X/Y signals.
    cbProjekt = Haken(this, "Projektbeschreibung", {14, 24, 129, 17}, true);
    cbRegelkreis = Haken(this, "Regelkreise", {14, 42, 129, 17}, true);
    cbAlle = Haken(this, "alle", {31, 58, 45, 17}, true);
    cbXYSig = Haken(this, "X/Y-Signale", {80, 58, 73, 17}, false);
    cbSignale = Haken(this, "Signallisten", {14, 77, 129, 17}, true);
    cbQuer = Haken(this, "Querverweise", {14, 96, 129, 17}, true);
    btDruck = new QPushButton("Drucken", this);
    btDruck->setGeometry(24, 136, 57, 25);
    connect(btDruck, &QPushButton::clicked, this, &TForm7::btDruckClick);
    // Asks the dialog port by default; a test can replace the function.
    PrintDialog1 = [this](QPrinter& drucker) { return WaehleDrucker(drucker, dialoge_, this); };
}

TForm7::~TForm7() = default;

void TForm7::showEvent(QShowEvent* event)
{
    // Centred before the base shows it, so the window does not appear first at another place.
    ZentriereAufEltern(*this);
    QDialog::showEvent(event);
}

void TForm7::btDruckClick()
{
    // The loop sub-options do not count here: with no section ticked nothing is printed, but the
    // window still closes.
    const bool etwas =
        cbProjekt->isChecked() || cbRegelkreis->isChecked() || cbSignale->isChecked() || cbQuer->isChecked();
    if (etwas && PrintDialog1 && PrintDialog1(Printer)) {
        TDruckjob job(Printer);
        QPainter maler;
        // On false the error was already shown and no surface exists, so nothing is reset but the
        // empty pointers.
        if (PrinterInit(job, maler)) {
            try {
                Drucke(maler);
                job.Beende(maler);
            } catch (const std::exception& fehler) {
                // Half a documentation is no documentation: the job is dropped.
                if (maler.isActive()) {
                    job.Verwerfe(maler);
                }
                dialoge_.Fehler(QString::fromUtf8(fehler.what()));
            }
        }
        // A title that the surface reports becomes the printer's document name for the next job.
        if (flaeche_ != nullptr && !flaeche_->NeuerJobTitel().isEmpty()) {
            Printer.setDocName(flaeche_->NeuerJobTitel());
        }
        // The frame was built on *flaeche_, so it is destroyed first.
        rahmen_.reset();
        flaeche_.reset();
    }
    done(QDialog::Accepted);
}

bool TForm7::PrinterInit(TDruckjob& job, QPainter& maler)
{
    if (!job.Beginne(maler)) {
        dialoge_.Fehler(DruckerOeffnetNicht);
        return false;
    }
    QPagedPaintDevice& geraet = job.Geraet();
    flaeche_ = std::make_unique<TQtDruckflaeche>(maler, geraet);
    rahmen_ = std::make_unique<TDruckrahmen>(*flaeche_, ed_.Projektdaten);
    // The frame gets the page size in device pixels, which depend on the printer's high
    // resolution.
    rahmen_->PrinterInit(geraet.width(), geraet.height());
    return true;
}

void TForm7::Drucke(QPainter& maler)
{
    // Without the signal editor's window, the documentation selects in the editor's table.
    TDokumentation::TGruppenwahl waehle;
    if (form3_ != nullptr) {
        waehle = [f = form3_](std::int32_t g) { f->WaehleZumDruck(g); };
    }
    TDokumentation doku(*rahmen_, ed_, std::move(waehle));
    TFensterKreisAnzeige anzeige(form1_, maler);
    // Each tick goes to the option of its own name.
    doku.Drucke({.Projekt = cbProjekt->isChecked(),
                 .Regelkreise = cbRegelkreis->isChecked(),
                 .AlleKreise = cbAlle->isChecked(),
                 .XYSignale = cbXYSig->isChecked(),
                 .Querverweise = cbQuer->isChecked(),
                 .Signale = cbSignale->isChecked()},
                anzeige);
}

} // namespace qvr
