/*
 * Builds the switching-point list and its "Neu", "Edit" and "Del" handlers. These read and write
 * the time program that Programm() returns, and hand single points to TFormSP through
 * BearbeitePunkt. The list mirrors the channel: entry i shows point i+1, and GetSKanal stops at
 * the first free point, so used points must stay packed at the front, which btDelClick keeps by
 * shifting. TForm_S adds the layout, channels 1 to 16, a reload on show and on channel change, and
 * closing with modal result 1.
 */
#include "Schaltkanal.h"

#include "Dialoge.h"
#include "Fehler.h"
#include "ModulInfo.h"
#include "Module.h"
#include "QtText.h"
#include "Schriften.h"
#include "UnitS.h"
#include "UnitSP.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

namespace qvr {
namespace {

// Only the weekday mask, hour, minute and on flag are copied into the program's point.
void UebernimmPunkt(TSchaltpunkt& ziel, const TSchaltpunkt& quelle)
{
    ziel.Wochentage = quelle.Wochentage;
    ziel.Stunde = quelle.Stunde;
    ziel.Minute = quelle.Minute;
    ziel.Ein = quelle.Ein;
}

bool GueltigerKanal(int kanal)
{
    return kanal >= 1 && kanal <= AnzahlKanaele;
}

} // namespace

TSchaltkanalDialog::TSchaltkanalDialog(TDialoge& dialoge, TFormSP& formSP, QWidget* parent)
    : QDialog(parent), dialoge_(dialoge), formSP_(formSP)
{
    // The time switch's own dialog, also where the runtime edits its time program.
    setWindowTitle(QString::fromUtf8(ModulInfo(TSModul::Typ)->Titel));

    // Both variants label the channel "Nummer"; the list has no caption of its own.
    spNummer = new QSpinBox(this);
    spNummer->setToolTip("Signalnummer");
    spNummer->setAccessibleName("Nummer");
    lbZeit = new QListWidget(this);
    lbZeit->setAccessibleName("Schaltpunkte");
    lbZeit->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lbZeit->setFont(SchriftOderErsatz("Courier New", 9, FesteSchrift)); // the list texts line up in columns
    btNeu = new QPushButton("Neu", this);
    btChange = new QPushButton("Edit", this);
    btDel = new QPushButton("Del", this);
    btOk = new QPushButton("Ok", this);

    connect(btNeu, &QPushButton::clicked, this, &TSchaltkanalDialog::btNeuClick);
    connect(btChange, &QPushButton::clicked, this, &TSchaltkanalDialog::btChangeClick);
    connect(btDel, &QPushButton::clicked, this, &TSchaltkanalDialog::btDelClick);
}

void TSchaltkanalDialog::GetSKanal(int kanal)
{
    lbZeit->clear();
    const TSchaltprogramm* programm = Programm();
    if (programm == nullptr || !GueltigerKanal(kanal)) {
        return;
    }
    // Point numbers run from 1, and the first free point ends the list, so entry index and point
    // number differ by one.
    for (int p = 1; p <= PunkteProKanal && !programm->Punkt(kanal, p).IstFrei(); ++p) {
        lbZeit->addItem(VonCp1252(BuildTimeString(programm->Punkt(kanal, p))));
    }
}

bool TSchaltkanalDialog::BearbeitePunkt(int kanal, int punktNr, const TSchaltpunkt& punkt)
{
    formSP_.Kanal = static_cast<std::int16_t>(kanal);
    formSP_.PunktNr = static_cast<std::int16_t>(punktNr);
    formSP_.Punkt = punkt;
    // The modal result is not looked at; success is judged by the weekdays the form hands back.
    // The program is fetched again after the dialog, and nothing is stored if it is null by then.
    dialoge_.ZeigeModal(formSP_);
    TSchaltprogramm* programm = Programm();
    if (formSP_.Punkt.Wochentage <= 0 || programm == nullptr) {
        return false;
    }
    UebernimmPunkt(programm->Punkt(kanal, punktNr), formSP_.Punkt);
    return true;
}

void TSchaltkanalDialog::btNeuClick()
{
    const int kanal = spNummer->value();
    const TSchaltprogramm* programm = Programm();
    if (programm == nullptr || !GueltigerKanal(kanal)) {
        return;
    }
    const int punktNr = ErsterFreierPunkt(*programm, kanal);
    if (punktNr == 0) {
        return; // all ten points used: nothing is added and nothing is said
    }
    if (BearbeitePunkt(kanal, punktNr, TSchaltpunkt{})) {
        // The entry shows the point as stored, built again from the program.
        lbZeit->addItem(VonCp1252(BuildTimeString(Programm()->Punkt(kanal, punktNr))));
    }
}

void TSchaltkanalDialog::btChangeClick()
{
    const int kanal = spNummer->value();
    // Only the first selected entry is edited, even when several are selected.
    int eintrag = -1;
    for (int i = 0; i < lbZeit->count(); ++i) {
        if (lbZeit->item(i)->isSelected()) {
            eintrag = i;
            break;
        }
    }
    if (eintrag < 0 || Programm() == nullptr || !GueltigerKanal(kanal) || eintrag >= PunkteProKanal) {
        return;
    }
    // The point is parsed back from the entry's text rather than read from the program. A text the
    // parsers reject is shown as an error, and nothing is edited.
    const std::string text = NachCp1252(lbZeit->item(eintrag)->text());
    TSchaltpunkt punkt{};
    try {
        bool ein = false;
        punkt.Wochentage = GetWTFromString(text, ein);
        punkt.Ein = ein ? 1 : 0;
        GetTimeFromString(text, punkt.Stunde, punkt.Minute);
    } catch (const EQvrFehler& fehler) {
        dialoge_.Fehler(QString::fromStdString(fehler.what()));
        return;
    }
    if (BearbeitePunkt(kanal, eintrag + 1, punkt)) {
        lbZeit->item(eintrag)->setText(VonCp1252(BuildTimeString(Programm()->Punkt(kanal, eintrag + 1))));
    }
}

void TSchaltkanalDialog::btDelClick()
{
    const int kanal = spNummer->value();
    TSchaltprogramm* programm = Programm();
    if (programm == nullptr || !GueltigerKanal(kanal)) {
        return;
    }
    int n = lbZeit->count();
    // Walking from the end keeps the indices of entries not yet visited valid. Removing entry i
    // (point i+1) shifts the points after it down by one and clears point n. For example, with n =
    // 3 and entry 0 removed, point 1 takes point 2, point 2 takes point 3, and point 3 is cleared.
    for (int i = n - 1; i >= 0; --i) {
        if (!lbZeit->item(i)->isSelected()) {
            continue;
        }
        delete lbZeit->takeItem(i);
        for (int p = i + 1; p < n; ++p) {
            programm->Punkt(kanal, p) = programm->Punkt(kanal, p + 1);
        }
        programm->Punkt(kanal, n) = TSchaltpunkt{};
        --n;
    }
}

namespace prozess {

TForm_S::TForm_S(TDialoge& dialoge, TFormSP& formSP, QWidget* parent)
    : TSchaltkanalDialog(dialoge, formSP, parent)
{
    setFixedSize(300, 290);
    auto* nummerLabel = new QLabel("Nummer", this);
    nummerLabel->setGeometry(16, 14, 60, 16);
    spNummer->setRange(1, 16);
    spNummer->setValue(1);
    spNummer->setGeometry(80, 10, 50, 22);
    lbZeit->setGeometry(16, 44, 190, 230);
    btNeu->setGeometry(216, 44, 70, 25);
    btChange->setGeometry(216, 76, 70, 25);
    btDel->setGeometry(216, 108, 70, 25);
    btOk->setGeometry(216, 249, 70, 25);
    connect(spNummer, &QSpinBox::valueChanged, this, &TForm_S::spNummerChange);
    connect(btOk, &QPushButton::clicked, this, &TForm_S::btOkClick);
}

void TForm_S::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TForm_S::FormActivate()
{
    // Blocks valueChanged so that setting channel 1 does not run spNummerChange and fill the list
    // a second time.
    const QSignalBlocker ruhe(spNummer);
    spNummer->setValue(1);
    GetSKanal(1);
}

void TForm_S::spNummerChange()
{
    GetSKanal(spNummer->value());
}

void TForm_S::btOkClick()
{
    done(mrOk);
}

} // namespace prozess
} // namespace qvr
