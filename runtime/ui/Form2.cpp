/*
 * Edits the I/O-box table shared with the box side one box at a time, with AktBox as the box whose
 * fields the dialog shows. Fields flow from boards_ into the controls through UpdateBoard and back
 * through GetBoardData; changing the box, OK and Save each check the IP text first and copy the
 * shown box back before going on. ZeigeWert sets a spin field without counting as a user's choice,
 * so filling the controls does not trigger spBoxChange. Every show starts again at box 1, and Save
 * writes the whole table to the INI file.
 */
#include "Form2.h"

#include "Dialoge.h"
#include "Fehler.h"
#include "IniFile.h"
#include "QtText.h"
#include "SpinEdit.h"
#include "WinSock.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qvr::rt {
namespace {

constexpr int Links = 16;
constexpr int SpinBreite = 60;
// The left edge of the count fields; the "ab" fields start at 276.
constexpr int AnzahlX = 176; // the spin fields of the counts
constexpr int ErsteZahlZeile = 84;
constexpr int ZeilenAbstand = 28;
// Counts and start numbers range over 0..256.
constexpr double MaxZahl = 256;
// The box spin offers boxes 1..16.
constexpr int AnzahlImDialog = 16;

} // namespace

TForm2::TForm2(TDialoge& dialoge, TBoards& boards, std::string iniDatei, QWidget* parent)
    : QDialog(parent), dialoge_(dialoge), boards_(boards), iniDatei_(std::move(iniDatei))
{
    setWindowTitle("Config");
    setFixedSize(352, 277);

    auto* boxLabel = new QLabel("I/O-Box", this);
    boxLabel->setGeometry(Links, 16, 60, 20);
    spBox = new TSpinEdit(1, AnzahlImDialog, this);
    spBox->setGeometry(80, 14, SpinBreite, 22);
    connect(spBox, &TSpinEdit::valueChanged, this, [this] { spBoxChange(); });

    cbAktiv = new QCheckBox("Aktiv", this);
    cbAktiv->setGeometry(Links, 48, 60, 20);
    auto* ipLabel = new QLabel("IP Adresse", this);
    ipLabel->setGeometry(88, 48, 70, 20);
    edIP = new QLineEdit(this);
    edIP->setGeometry(160, 46, 120, 22);

    spIAnzahl = ZahlZeile(0, "Anzahl  dig. Eingänge", "ab I", spIAb);
    spQAnzahl = ZahlZeile(1, "Anzahl dig. Ausgänge", "ab Q", spQAb);
    spEAnzahl = ZahlZeile(2, "Anzahl anal. Eingänge", "ab E", spEAb);
    spAAnzahl = ZahlZeile(3, "Anzahl anal. Ausgänge", "ab A", spAAb);
    spVAnzahl = ZahlZeile(4, "Anzahl V Signal Eingänge", "ab V", spVAb);

    btSave = new QPushButton("Save", this);
    btSave->setGeometry(Links, 237, 75, 25);
    connect(btSave, &QPushButton::clicked, this, &TForm2::btSaveClick);
    btOk = new QPushButton("OK", this);
    btOk->setGeometry(352 - Links - 75, 237, 75, 25);
    connect(btOk, &QPushButton::clicked, this, &TForm2::btOkClick);

    FormCreate();
}

TSpinEdit* TForm2::ZahlZeile(int zeile, const char* anzahlText, const char* abText, TSpinEdit*& ab)
{
    // Rows 0..4 lie at 84, 112, 140, 168 and 196 pixels.
    const int oben = ErsteZahlZeile + ZeilenAbstand * zeile;
    // The longest caption, "Anzahl V Signal Eingänge", keeps a few pixels from its field.
    auto* anzahlLabel = new QLabel(anzahlText, this);
    // Caption width 176 − 16 − 4 = 156 pixels.
    anzahlLabel->setGeometry(Links, oben + 2, AnzahlX - Links - 4, 20);
    auto* anzahl = new TSpinEdit(0, MaxZahl, this);
    anzahl->setGeometry(AnzahlX, oben, SpinBreite, 22);
    auto* abLabel = new QLabel(abText, this);
    abLabel->setGeometry(244, oben + 2, 30, 20);
    ab = new TSpinEdit(0, MaxZahl, this);
    ab->setGeometry(276, oben, SpinBreite, 22);
    // Returns the count field; the start field is handed back through `ab`.
    return anzahl;
}

void TForm2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Each showing reloads box 1 from boards_; edits of the box shown before reach boards_ only
    // through a box change, OK or Save.
    FormActivate();
}

void TForm2::FormCreate()
{
    UpdateBoard(1);
}

void TForm2::FormActivate()
{
    UpdateBoard(1);
}

void TForm2::UpdateBoard(int nr)
{
    AktBox = nr;
    spBox->ZeigeWert(nr); // showing a box is not choosing one
    const TBoard& b = boards_[nr];
    cbAktiv->setChecked(b.Aktiv != 0);
    edIP->setText(QString::fromStdString(InetNtoa(b.IP)));
    spIAnzahl->ZeigeWert(b.IAnzahl);
    spIAb->ZeigeWert(b.IAb);
    spQAnzahl->ZeigeWert(b.QAnzahl);
    spQAb->ZeigeWert(b.QAb);
    spEAnzahl->ZeigeWert(b.EAnzahl);
    spEAb->ZeigeWert(b.EAb);
    spAAnzahl->ZeigeWert(b.AAnzahl);
    spAAb->ZeigeWert(b.AAb);
    spVAnzahl->ZeigeWert(b.VAnzahl);
    spVAb->ZeigeWert(b.VAb);
}

void TForm2::GetBoardData(int nr)
{
    TBoard& b = boards_[nr];
    b.Aktiv = cbAktiv->isChecked() ? 1 : 0;
    // IPGeprueft runs before every call, so only text that InetAddr accepts is stored here.
    b.IP = InetAddr(NachCp1252(edIP->text()));
    b.IAnzahl = spIAnzahl->AsInteger();
    b.IAb = spIAb->AsInteger();
    b.QAnzahl = spQAnzahl->AsInteger();
    b.QAb = spQAb->AsInteger();
    b.EAnzahl = spEAnzahl->AsInteger();
    b.EAb = spEAb->AsInteger();
    b.AAnzahl = spAAnzahl->AsInteger();
    b.AAb = spAAb->AsInteger();
    b.VAnzahl = spVAnzahl->AsInteger();
    b.VAb = spVAb->AsInteger();
}

bool TForm2::IPGeprueft()
{
    if (InetAddr(NachCp1252(edIP->text())) != KeineAdresse) {
        return true;
    }
    dialoge_.Fehler("IP-Adresse fehlerhaft");
    // The box spin goes back to AktBox, so it names the box whose fields still fill the dialog.
    spBox->ZeigeWert(AktBox);
    return false;
}

void TForm2::spBoxChange()
{
    const int neu = spBox->AsInteger();
    // ZeigeWert does not call this handler, and the equality test keeps a box from being reloaded
    // over its own unsaved edits.
    if (neu == AktBox || !IPGeprueft()) {
        return;
    }
    // The old box is copied back before UpdateBoard overwrites the controls with the new box's
    // values.
    GetBoardData(AktBox);
    UpdateBoard(neu);
}

void TForm2::btOkClick()
{
    if (!IPGeprueft()) {
        return;
    }
    GetBoardData(AktBox);
    // The dialog closes only with a valid IP text and the shown box written back.
    accept();
}

void TForm2::btSaveClick()
{
    if (!IPGeprueft()) {
        return;
    }
    GetBoardData(AktBox);
    try {
        TIniFile ini(iniDatei_);
        // The whole table is written, not only the shown box; a failure is reported and the dialog
        // stays open.
        BoardsSchreiben(ini, boards_);
    } catch (const EQvrFehler& fehler) {
        dialoge_.Fehler(QString::fromStdString(fehler.what()));
    }
}

} // namespace qvr::rt
