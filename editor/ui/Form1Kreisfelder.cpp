// The fields of the current loop beside the grid: the loop number with its up-down control,
// the sampling time and the description. A text a field does not take turns it red.
#include "Form1.h"

#include "Fehler.h"
#include "Kreisfelder.h"
#include "QtText.h"
#include "UpDown.h"
#include "Zahlen.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace qvr {
namespace {

const QColor Rot{255, 0, 0};

void Faerbe(QLineEdit* feld, bool rot)
{
    QPalette farben = feld->palette();
    farben.setColor(QPalette::Base, rot ? Rot : QApplication::palette(feld).color(QPalette::Base));
    feld->setPalette(farben);
}

// A field takes a text only when it differs from the one it shows: setting the same text again
// runs no change handler and leaves the cursor where it is.
void SetzeText(QLineEdit* feld, const QString& text)
{
    if (feld->text() != text) {
        feld->setText(text);
    }
}

// The memo shows line ends as it is given them; the project keeps CR LF.
QString MemoText(const std::string& text)
{
    return VonCp1252(text).replace("\r\n", "\n");
}
std::string BeschreibungAusMemo(QString text)
{
    return NachCp1252(text.replace('\n', "\r\n"));
}

} // namespace

void TForm1::VerbindeKreisfelder()
{
    connect(edNum, &QLineEdit::textChanged, this, &TForm1::edNumChange);
    connect(edZeit, &QLineEdit::textChanged, this, &TForm1::edZeitChange);
    connect(RKBeschreibung, &QPlainTextEdit::textChanged, this, &TForm1::RKBeschreibungChange);
}

void TForm1::ZeigeKreisfelder(int kreis)
{
    SetzeText(edZeit, QString::fromStdString(IntToStr(ed_.QVR.Abtastzeit(kreis))));
    const QString beschreibung = MemoText(ed_.QVR.Beschreibung(kreis));
    if (RKBeschreibung->toPlainText() != beschreibung) {
        RKBeschreibung->setPlainText(beschreibung);
    }
}

void TForm1::edNumChange()
{
    const TKreisNummer nummer = LiesKreisNummer(edNum->text().toStdString());
    Faerbe(edNum, !nummer.Gueltig);
    if (nummer.Gueltig) {
        // The arrows step on from the number typed.
        UpDown1->SetPosition(nummer.Kreis);
    }
    ed_.AktRKreis = static_cast<std::uint8_t>(nummer.Kreis);
    ZeigeKreisfelder(nummer.Kreis);
    // Choosing the loop to look at writes nothing into the process image: the running plant's
    // wire values are the runtime's alone.
    NeuAufbauen();
}

void TForm1::edNumExit()
{
    edNumChange();
}

bool TForm1::LiesAbtastzeit(int& v)
{
    try {
        v = StrToInt(edZeit->text().toStdString());
        return true;
    } catch (const EConvertError& fehler) {
        ZeigeFehler(fehler);
        return false;
    }
}

void TForm1::edZeitChange()
{
    int v = 0;
    if (!LiesAbtastzeit(v)) {
        return;
    }
    if (!AbtastzeitGueltig(v)) {
        Faerbe(edZeit, true);
        return;
    }
    Faerbe(edZeit, false);
    v = GerundeteAbtastzeit(v);
    SetzeText(edZeit, QString::fromStdString(IntToStr(v)));
    SpeichereAbtastzeit(ed_, v);
}

void TForm1::edZeitExit()
{
    int v = 0;
    if (!LiesAbtastzeit(v)) {
        return;
    }
    if (!AbtastzeitGueltig(v)) {
        Faerbe(edZeit, true);
        v = MinAbtastzeit;
    }
    v = GerundeteAbtastzeit(v);
    // Its change handler takes the new text and restores the colour.
    SetzeText(edZeit, QString::fromStdString(IntToStr(v)));
    SpeichereAbtastzeit(ed_, v);
}

void TForm1::RKBeschreibungChange()
{
    SpeichereBeschreibung(ed_, BeschreibungAusMemo(RKBeschreibung->toPlainText()));
}

void TForm1::FeldVerlassen(const QObject* feld, const QFocusEvent& event)
{
    // Only a move of the focus to another control leaves the field: not another window
    // coming to the front, nor a popup.
    if (event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason) {
        return;
    }
    if (feld == edNum) {
        edNumExit();
    } else if (feld == edZeit) {
        edZeitExit();
    }
}

} // namespace qvr
