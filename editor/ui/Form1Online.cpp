// The main window attached to the runtime's process image: "Debug" draws the live values on the
// loop every 500 ms and lets a click force a signal, "SUhr" takes over the runtime's time
// program, and "Messen" logs the signals at an interval. Both modes share the one timer.
#include "Form1.h"

#include "Bildflaeche.h"
#include "Fehler.h"
#include "Form13.h"
#include "Form14.h"
#include "Kreisbild.h"
#include "Messung.h"
#include "Online.h"
#include "Prozessabbild.h"
#include "Prozesswerte.h"
#include "Werkzeuge.h"
#include "Zahlen.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace qvr {
namespace {

constexpr int ComIntervall = 500; // ms
// The live value stands on the cell's top edge, reaching into the cell to its right.
constexpr int DebugTextVersatz = 33;

QString Pfad(const std::string& name)
{
    return QFile::decodeName(QByteArray::fromStdString(name));
}

int KnopfDesWerkzeugs(char code)
{
    for (const TWerkzeugKnopf& knopf : WerkzeugKnoepfe) {
        if (knopf.Code == code) {
            return knopf.Nummer;
        }
    }
    return 0;
}

} // namespace

void TForm1::VerbindeOnline()
{
    connect(btDebug, &QPushButton::clicked, this, &TForm1::DebugClick);
    connect(btDStop, &QPushButton::clicked, this, &TForm1::DStopClick);
    connect(btnSUhr, &QPushButton::clicked, this, &TForm1::btnSUhrClick);
    connect(btMessen, &QPushButton::clicked, this, &TForm1::btMessenClick);
    connect(btMStop, &QPushButton::clicked, this, &TForm1::btMStopClick);
    connect(edMesszeit, &QLineEdit::textChanged, this, &TForm1::edMesszeitChange);
    connect(ComTimer, &QTimer::timeout, this, &TForm1::ComTimerTimer);
}

void TForm1::DebugClick()
{
    const TAnbindung anbindung = DebugStarten(ed_, ProzessabbildNameAusUmgebung());
    if (!anbindung.Meldung.empty()) {
        dialoge_.Meldung(QString::fromStdString(anbindung.Meldung));
    }
    if (!anbindung.Ok()) {
        return;
    }
    // Clicks now force values: the tool bar shows the parameter tool chosen, as its button would.
    ToolButtonClick(KnopfDesWerkzeugs(ed_.Werkzeug));
    btDStop->setEnabled(true);
    btnSUhr->setEnabled(true);
    btDebug->setEnabled(false);
    ComStart();
}

void TForm1::DStopClick()
{
    DebugBeenden(ed_);
    btDStop->setEnabled(false);
    btnSUhr->setEnabled(false);
    btDebug->setEnabled(true);
    ZeichneAlles();
    if (!ZeitgeberNoetig(ed_)) {
        ComStop();
    }
}

bool TForm1::BleibtAngebunden()
{
    const TAnbindung pruefung = PruefeLaufendeTabelle(ed_);
    if (pruefung.Ok()) {
        return true;
    }
    DStopClick();
    dialoge_.Meldung(QString::fromStdString(pruefung.Meldung));
    return false;
}

void TForm1::BeendeLiveAnzeige()
{
    if (ed_.DebugModus) {
        DStopClick();
    }
}

void TForm1::btnSUhrClick()
{
    // The time program of another table would not be the project's.
    if (ed_.DebugModus && !BleibtAngebunden()) {
        return;
    }
    HoleSchaltprogramm(ed_);
}

void TForm1::btMessenClick()
{
    // Cancelling the folder dialog cancels "Messen": nothing is stored, logging does not start.
    const auto ordner = dialoge_.OrdnerWaehlen("Ordner auswählen", Pfad(ed_.MessDir));
    if (!ordner) {
        return;
    }
    TAnbindung anbindung{};
    try {
        anbindung = MessungStarten(ed_, QFile::encodeName(*ordner).toStdString(),
                                   edMesszeit->text().toStdString(), ProzessabbildNameAusUmgebung());
    } catch (const EQvrFehler& fehler) {
        ZeigeFehler(fehler);
        return;
    }
    edMesszeit->setText(QString::fromStdString(IntToStr(ed_.Messzeit)));
    if (!anbindung.Meldung.empty()) {
        dialoge_.Meldung(QString::fromStdString(anbindung.Meldung));
    }
    if (!anbindung.Ok()) {
        return;
    }
    btMessen->setEnabled(false);
    btMStop->setEnabled(true);
    ComStart();
}

void TForm1::btMStopClick()
{
    MessungBeenden(ed_);
    btMStop->setEnabled(false);
    btMessen->setEnabled(true);
    if (!ZeitgeberNoetig(ed_)) {
        ComStop();
    }
}

void TForm1::edMesszeitChange()
{
    try {
        ed_.Messzeit = MesszeitAusText(edMesszeit->text().toStdString());
    } catch (const EConvertError& fehler) {
        ZeigeFehler(fehler);
        return;
    }
    const QString text = QString::fromStdString(IntToStr(ed_.Messzeit));
    if (edMesszeit->text() != text) {
        edMesszeit->setText(text);
    }
}

void TForm1::ComStart()
{
    ComTimer->setInterval(ComIntervall);
    if (!ComTimer->isActive()) {
        ComTimer->start();
    }
}

void TForm1::ComStop()
{
    ComTimer->stop();
    ComTimer->setInterval(ComIntervall);
}

void TForm1::ComTimerTimer()
{
    if (tickLaeuft_) {
        return;
    }
    tickLaeuft_ = true;
    if (ed_.DebugModus && BleibtAngebunden()) {
        ZeichneAlles();
    }
    if (ed_.MessModus) {
        try {
            MessSchritt(ed_, Jetzt());
        } catch (const EQvrFehler& fehler) {
            ZeigeFehler(fehler);
        }
    }
    tickLaeuft_ = false;
}

void TForm1::ZeichneDebug(int x, int y, char buchstabe)
{
    const int c = x / ZellPixel;
    const int r = y / ZellPixel;
    if (ed_.Prozessabbild == nullptr || x < 0 || y < 0 || c >= AnzahlSpalten || r >= AnzahlZeilen) {
        return;
    }
    // Values of another table than the one attached to would stand at the wrong modules; the
    // next tick ends the live display and says so.
    if (!PruefeLaufendeTabelle(ed_).Ok()) {
        return;
    }
    const std::string text =
        DebugText(*ed_.Prozessabbild, ed_.AktRKreis, buchstabe, ed_.QVR.Zellen(ed_.AktRKreis, c, r));
    if (text.empty()) {
        return;
    }
    TBildflaeche::TZeichnung zeichnung(*Image1);
    Image1->TextOut(x + DebugTextVersatz, y, QString::fromStdString(text));
}

void TForm1::Erzwinge(const TCell& zelle)
{
    if (ed_.Prozessabbild == nullptr || !BleibtAngebunden()) {
        return;
    }
    const TKraftziel ziel = KraftZiel(*ed_.Prozessabbild, zelle);
    // The ticks go on while the dialog is open: the value is written only into the table that
    // the live display is still attached to.
    const auto darfSchreiben = [this](int ergebnis) {
        return ergebnis == mrOk && ed_.DebugModus && BleibtAngebunden();
    };
    // The value goes in raw: a module's Invers is applied by the display only.
    if (ziel.Analog != nullptr && Form13 != nullptr) {
        Form13->AlterWert = *ziel.Analog;
        if (darfSchreiben(dialoge_.ZeigeModal(*Form13))) {
            *ziel.Analog = Form13->NeuerWert;
        }
    } else if (ziel.Digital != nullptr && Form14 != nullptr) {
        Form14->AlterWert = *ziel.Digital != 0;
        if (darfSchreiben(dialoge_.ZeigeModal(*Form14))) {
            *ziel.Digital = Form14->NeuerWert ? 1 : 0;
        }
    }
}

} // namespace qvr
