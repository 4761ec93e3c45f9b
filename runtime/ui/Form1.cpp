/*
 * Builds the main window by hand at fixed pixel positions and turns its clicks into calls on
 * TSteuerung, which reports back through the TAnzeige overrides at the end (file name, mode, cycle
 * count, errors). The constructor's order matters: boxen_ must exist before steuerung_ takes it,
 * and BaueFenster must create NewLoad and Timer1 before FormCreate uses them. The debugger panel
 * has ten rows, each a letter combo, an index spin, a value label, an edit and a "set" button,
 * linked by the "Tag" property. Timer1 runs only after a successful start and, while the checkbox
 * is on, refreshes the value labels once a second.
 */
#include "Form1.h"

#include "Bedienelemente.h"
#include "Debugger.h"
#include "Dialoge.h"
#include "Fehler.h"
#include "QtText.h"
#include "Schaltkanal.h"
#include "Zahlen.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

namespace qvr::rt {
namespace {

// The first debugger row's top edge; with a pitch of 24 the window is 96 + 24 × 10 + 8 = 344
// pixels high.
constexpr int ErsteZeileOben = 96;
constexpr int ZeilenAbstand = 24;

// The letter of a row's combo box: its text's first character, or 0 when it is empty.
char ErsterBuchstabe(const QComboBox* combo)
{
    const QString text = combo->currentText();
    // QChar::toLatin1 also yields 0 for a character outside Latin-1, so such a row counts as
    // having no letter.
    return text.isEmpty() ? '\0' : text.at(0).toLatin1();
}

} // namespace

TForm1::TForm1(TDialoge& dialoge, const TStartOrte& orte, std::unique_ptr<TBoxen> boxen, QWidget* parent)
    : QWidget(parent), dialoge_(dialoge), boxen_(boxen ? std::move(boxen) : std::make_unique<TBoxen>()),
      steuerung_(static_cast<TAnzeige&>(*this), uhr_, *boxen_)
{
    BaueFenster();
    FormCreate(orte);
}

TForm1::~TForm1() = default;

void TForm1::BaueFenster()
{
    setWindowTitle("Quvera_RT");
    setFixedSize(300, ErsteZeileOben + ZeilenAbstand * DebugZeilen + 8);

    gbModus = new QGroupBox("V1.0", this);
    gbModus->setGeometry(24, 4, 96, 84);
    rbConfig = new QRadioButton("Config", gbModus);
    rbConfig->setGeometry(10, 24, 80, 20);
    rbRun = new QRadioButton("Run", gbModus);
    rbRun->setGeometry(10, 52, 80, 20);
    connect(rbConfig, &QRadioButton::clicked, this, [this] { rbConfigClick(); });
    connect(rbRun, &QRadioButton::clicked, this, [this] { rbRunClick(); });

    btSetup = new QPushButton("I/O-Setup", this);
    btSetup->setGeometry(132, 8, 72, 23);
    NewLoad = new QPushButton("Neu laden", this);
    NewLoad->setGeometry(132, 36, 72, 23);
    btnSUhr = new QPushButton("SUhr", this);
    btnSUhr->setGeometry(132, 64, 72, 23);
    connect(btSetup, &QPushButton::clicked, this, [this] { btSetupClick(); });
    connect(NewLoad, &QPushButton::clicked, this, [this] { NewLoadClick(); });
    connect(btnSUhr, &QPushButton::clicked, this, [this] { btnSUhrClick(); });

    cbDebuggerOn = new QCheckBox("Debugger", this);
    cbDebuggerOn->setGeometry(212, 8, 84, 20);
    lbDatei = new QLabel(this);
    lbDatei->setGeometry(212, 38, 84, 17);
    lbZyklus = new QLabel("0", this);
    lbZyklus->setGeometry(212, 66, 84, 17);

    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    BaueDebugger();
}

void TForm1::BaueDebugger()
{
    const QStringList buchstaben{"A", "E", "F", "H", "I", "M", "Q", "S", "V", "X", "Y"};
    for (int i = 0; i < DebugZeilen; ++i) {
        const int r = i + 1;
        const int oben = ErsteZeileOben + ZeilenAbstand * i;

        auto* combo = new QComboBox(this);
        combo->setEditable(true);
        combo->addItems(buchstaben);
        // A row starts with no letter, which makes DebugShow and the "set" button skip it until
        // one is chosen or typed.
        combo->setCurrentIndex(-1);
        combo->setGeometry(24, oben, 50, 21);

        auto* index = new QSpinBox(this);
        // Until a letter is chosen the index may run over all wires; CBDebugChange narrows the
        // range to the letter's.
        index->setRange(0, AnzahlWires);
        index->setSingleStep(1);
        index->setGeometry(80, oben, 52, 21);

        auto* wert = new QLabel("0", this);
        wert->setGeometry(140, oben + 2, 41, 19);
        wert->setAutoFillBackground(true);
        QPalette farben = wert->palette();
        farben.setColor(QPalette::Window, QColor(166, 202, 240));
        wert->setPalette(farben);

        auto* neu = new QLineEdit("0", this);
        neu->setGeometry(194, oben, 41, 21);

        auto* setzen = new QPushButton("set", this);
        setzen->setGeometry(250, oben, 25, 21);

        for (QObject* control : std::initializer_list<QObject*>{combo, index, wert, neu, setzen}) {
            // Every control of row r carries r as "Tag", which TagVon reads back in the handlers;
            // rows run 1..10, elements 0..9.
            control->setProperty("Tag", r);
        }
        connect(combo, &QComboBox::currentTextChanged, this, [this, combo] { CBDebugChange(combo); });
        connect(setzen, &QPushButton::clicked, this, [this, setzen] { BTNDebugClick(setzen); });

        cbDebug[static_cast<std::size_t>(i)] = combo;
        seDebug[static_cast<std::size_t>(i)] = index;
        lbDebug[static_cast<std::size_t>(i)] = wert;
        edDebug[static_cast<std::size_t>(i)] = neu;
        btnDebug[static_cast<std::size_t>(i)] = setzen;
    }
}

void TForm1::FormCreate(const TStartOrte& orte)
{
    NewLoad->setEnabled(false);
    // Only a start that ends in Laeuft enables reloading and starts the one-second timer; after
    // any other result DebugShow never runs.
    start_ = steuerung_.FormCreate(orte.IniDatei, orte.AbbildName, this);
    if (start_ == TStart::Laeuft) {
        NewLoad->setEnabled(true);
        Timer1->setInterval(1000);
        Timer1->start();
    }
}

void TForm1::SetzeSUhr(prozess::TForm_S& dialog)
{
    TProzessabbild* abbild = steuerung_.Prozessabbild();
    // Without a process image the dialog gets no time program.
    dialog.SetzeProgramm(abbild != nullptr ? &abbild->Schaltprogramm : nullptr);
    sUhr_ = &dialog;
}

bool TForm1::event(QEvent* ereignis)
{
    // Every event reaches WndProc, told whether it is the tick; the tick is consumed here, all
    // others go on to QWidget.
    const bool tick = ereignis->type() == TickEreignis;
    steuerung_.WndProc(tick);
    if (tick) {
        return true;
    }
    return QWidget::event(ereignis);
}

void TForm1::NewLoadClick()
{
    steuerung_.NewLoadClick();
}

void TForm1::btnSUhrClick()
{
    // The rule file is written only when the time program dialog closes with OK; a failed write is
    // shown as an error dialog.
    if (sUhr_ == nullptr || dialoge_.ZeigeModal(*sUhr_) != mrOk) {
        return;
    }
    try {
        steuerung_.WriteRegelfile();
    } catch (const std::exception& fehler) {
        Fehler(fehler.what());
    }
}

void TForm1::btSetupClick()
{
    // The control handles the click first; the setup dialog opens only once SetzeIOSetup has set
    // it.
    steuerung_.btSetupClick();
    if (ioSetup_ != nullptr) {
        dialoge_.ZeigeModal(*ioSetup_);
    }
}

void TForm1::rbConfigClick()
{
    steuerung_.rbConfigClick();
}

void TForm1::rbRunClick()
{
    steuerung_.rbRunClick();
}

void TForm1::Timer1Timer()
{
    if (cbDebuggerOn->isChecked()) {
        DebugShow();
    }
}

void TForm1::CBDebugChange(QObject* sender)
{
    const int r = TagVon(sender);
    if (r < 1 || r > DebugZeilen) {
        return;
    }
    const auto i = static_cast<std::size_t>(r - 1);
    const int maximum = DebugMaxIndex(ErsterBuchstabe(cbDebug[i]));
    // A maximum of 0 leaves the row's previous range and value unchanged.
    if (maximum == 0) {
        return;
    }
    seDebug[i]->setMaximum(maximum);
    // A new letter starts its index at 1.
    seDebug[i]->setValue(1);
}

void TForm1::BTNDebugClick(QObject* sender)
{
    const int r = TagVon(sender);
    TProzessabbild* abbild = steuerung_.Prozessabbild();
    if (r < 1 || r > DebugZeilen || abbild == nullptr) {
        return;
    }
    const auto i = static_cast<std::size_t>(r - 1);
    const char buchstabe = ErsterBuchstabe(cbDebug[i]);
    if (buchstabe == '\0') {
        return;
    }
    std::string text = NachCp1252(edDebug[i]->text());
    // A comma typed as decimal separator reaches StrToFloat as a dot: "1,5" becomes "1.5".
    for (char& c : text) {
        if (c == ',') {
            c = '.';
        }
    }
    try {
        DebugSetze(*abbild, buchstabe, seDebug[i]->value(), StrToFloat(text));
    } catch (const EConvertError& fehler) {
        // Text that does not convert sets nothing and is reported; other exceptions pass on.
        Fehler(fehler.what());
    }
}

void TForm1::DebugShow()
{
    const TProzessabbild* abbild = steuerung_.Prozessabbild();
    if (abbild == nullptr) {
        return;
    }
    // The separator is read once per refresh and used for all ten rows.
    const char dezimal = Dezimaltrenner();
    for (std::size_t i = 0; i < DebugZeilen; ++i) {
        const char buchstabe = ErsterBuchstabe(cbDebug[i]);
        if (buchstabe == '\0') {
            continue;
        }
        // When DebugText gives no text the label keeps what it last showed.
        if (const auto text = DebugText(*abbild, buchstabe, seDebug[i]->value(), dezimal)) {
            lbDebug[i]->setText(QString::fromStdString(*text));
        }
    }
}

void TForm1::ZeigeDatei(const std::string& name)
{
    lbDatei->setText(VonDateiname(name));
}

void TForm1::ZeigeModus(TBetriebsart modus)
{
    (modus == TBetriebsart::Run ? rbRun : rbConfig)->setChecked(true);
}

void TForm1::ZeigeZyklus(int cycleCounter)
{
    lbZyklus->setText(QString::number(cycleCounter));
}

void TForm1::Fehler(const std::string& text)
{
    dialoge_.Fehler(QString::fromStdString(text));
}

} // namespace qvr::rt
