/*
 * Builds the main window's client area by hand at fixed pixel positions: the grid picture with its
 * column and row numbers, the loop fields, the help memo, the live display and measurement
 * buttons, the logo and a 500 ms timer, and then connects the signals and the menus. The
 * constructor builds the window before it runs FormCreate, because the start-up uses the controls
 * built there. FormCreate sets the border from the height of the primary screen, reads the
 * settings and the error texts, resets the project and the loop fields, and draws the empty grid
 * with only "Debug" and "Messen" enabled. AskSave guards both the "Ende" button and the window's
 * close event.
 */
#include "Form1.h"

#include "Bildcache.h"
#include "Bildflaeche.h"
#include "Dialoge.h"
#include "Fehler.h"
#include "Kreisbild.h"
#include "Logo.h"
#include "Schriften.h"
#include "UpDown.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace qvr {
namespace {

// Client area of the window and the place of the grid.
constexpr int ClientBreite = 953;
constexpr int ClientHoehe = 579;
constexpr int GridX = 40;
constexpr int GridY = 41;
constexpr int GridGroesse = GridPixel;
// Screen height in pixels up to which the window is shown without a border; MitRahmen compares
// against it.
constexpr int RandHoehe = 650;
// The column of the controls right of the grid.
constexpr int RechtsX = 590;

// A label placed at (x, y) and sized to its text by adjustSize; the parent owns it.
QLabel* Beschriftung(const QString& text, int x, int y, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// A button of the fixed 70 x 25 pixel size used in the button rows under the memos.
QPushButton* Knopf(const QString& text, int x, int y, QWidget* parent)
{
    auto* knopf = new QPushButton(text, parent);
    knopf->setGeometry(x, y, 70, 25);
    return knopf;
}

// A line edit 21 pixels high at (x, y) with the caller's width.
QLineEdit* Eingabe(const QString& text, int x, int y, int breite, QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setGeometry(x, y, breite, 21);
    return edit;
}

} // namespace

TForm1::TForm1(TEditor& editor, TDialoge& dialoge, QWidget* parent)
    : QMainWindow(parent), ed_(editor), dialoge_(dialoge), bilder_(std::make_unique<TBildcache>())
{
    // BaueFenster must run first: FormCreate reaches Image1, edNum, UpDown1, HelpMemo and the
    // buttons that it creates.
    BaueFenster();
    FormCreate();
    // Key preview: the window sees every key before the focused control.
    qApp->installEventFilter(this);
}

TForm1::~TForm1() = default;

void TForm1::BaueFenster()
{
    setFont(SchriftOderErsatz("Tahoma", 8, Fensterschrift));
    auto* flaeche = new QWidget(this);
    flaeche->setFixedSize(ClientBreite, ClientHoehe);
    setCentralWidget(flaeche);

    BaueWerkzeugleisten(flaeche);
    Image1 = new TBildflaeche(GridGroesse, GridGroesse, flaeche);
    Image1->setObjectName("Image1");
    Image1->move(GridX, GridY);
    // The grid is square, so one loop writes both the column numbers below the grid and the row
    // numbers to its right. For example, i = 2 puts the label "3" at x = 40 + 2 * ZellPixel.
    for (int i = 0; i < AnzahlSpalten; ++i) {
        auto* spalte = new QLabel(QString::number(i + 1), flaeche);
        spalte->setGeometry(GridX + ZellPixel * i, GridY + GridGroesse, ZellPixel, 13);
        spalte->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        auto* zeile = new QLabel(QString::number(i + 1), flaeche);
        zeile->setGeometry(GridX + GridGroesse + 3, GridY + ZellPixel * i, 20, ZellPixel);
        zeile->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    Beschriftung("Regelkreis", RechtsX, 50, flaeche);
    edNum = Eingabe("1", RechtsX, 66, 45, flaeche);
    // The up-down steps the loop number in edNum within 1..AnzahlRegelkreise.
    UpDown1 = new TUpDown(edNum, 1, AnzahlRegelkreise, flaeche);
    UpDown1->setGeometry(RechtsX + 45, 66, 17, 21);
    Beschriftung("Abtastzeit", RechtsX + 80, 50, flaeche);
    edZeit = Eingabe("10", RechtsX + 80, 66, 50, flaeche);
    Beschriftung("s", RechtsX + 134, 69, flaeche);

    Button1 = new QPushButton("Ende", flaeche);
    QFont fett = Button1->font();
    fett.setBold(true);
    Button1->setFont(fett);
    // The button is aligned to the right edge of the client area: 953 - 10 - 75 = 868 pixels from
    // the left.
    Button1->setGeometry(ClientBreite - 10 - 75, 50, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &TForm1::EndeClick);

    Beschriftung("Regelkreisbeschreibung", RechtsX, 96, flaeche);
    RKBeschreibung = new QPlainTextEdit(flaeche);
    RKBeschreibung->setGeometry(RechtsX, 112, 356, 166);
    RKBeschreibung->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    HelpMemo = new QPlainTextEdit(flaeche);
    HelpMemo->setGeometry(RechtsX, 284, 353, 185);
    HelpMemo->setReadOnly(true);
    HelpMemo->setFrameShape(QFrame::NoFrame);

    btDebug = Knopf("Debug", RechtsX, 480, flaeche);
    btDStop = Knopf("Stop", RechtsX + 74, 480, flaeche);
    btnSUhr = Knopf("SUhr", RechtsX + 148, 480, flaeche);
    btMessen = Knopf("Messen", RechtsX, 512, flaeche);
    btMStop = Knopf("Stop", RechtsX + 74, 512, flaeche);
    Beschriftung("Messwertupdate", RechtsX, 549, flaeche);
    edMesszeit = Eingabe("60", RechtsX + 100, 546, 50, flaeche);

    Logo = new QLabel(flaeche);
    // Places the logo in the bottom right corner, 10 pixels from the right edge and 6 pixels from
    // the bottom edge of the client area.
    Logo->setGeometry(ClientBreite - 10 - LogoBreite, ClientHoehe - 6 - LogoHoehe, LogoBreite, LogoHoehe);
    ZeigeLogo(*Logo, ed_.ProgDir, &dialoge_);

    ComTimer = new QTimer(this);
    // Only the interval is set here; this file never starts the timer.
    ComTimer->setInterval(500);

    // The single click and the double click of the grid both run the same handler, which applies
    // the current tool.
    connect(Image1, &TBildflaeche::Klick, this, &TForm1::Image1DblClick);
    connect(Image1, &TBildflaeche::DoppelKlick, this, &TForm1::Image1DblClick);
    connect(Image1, &TBildflaeche::MausLos, this, &TForm1::Image1MouseUp);
    VerbindeKreisfelder();
    VerbindeMaus();
    VerbindeOnline();

    BaueMenue();
    // The window takes the size of its contents and keeps it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

bool TForm1::MitRahmen(int bildschirmHoehe)
{
    // The comparison is strict: a screen 650 pixels high gets no border, and one 651 pixels high
    // gets one.
    return bildschirmHoehe > RandHoehe;
}

void TForm1::SetzeRahmen(int bildschirmHoehe)
{
    setWindowFlag(Qt::FramelessWindowHint, !MitRahmen(bildschirmHoehe));
}

void TForm1::ZeigeFehler(const std::exception& fehler)
{
    // The exception text is read as UTF-8.
    dialoge_.Fehler(QString::fromUtf8(fehler.what()));
}

void TForm1::FormCreate()
{
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    // Without a primary screen the height counts as 0, so the window is shown without a border.
    SetzeRahmen(bildschirm != nullptr ? bildschirm->geometry().height() : 0);
    // Modified is cleared here and again at the end, so start-up leaves the project unmodified
    // whatever the steps in between do to it.
    ed_.Modified = false;
    // ProgDir and the settings file came with the editor object.
    ed_.LeseEinstellungen();
    // The decimal separator: every number text of the editor is written and read with "."
    // by the number layer, whatever the locale.
    ed_.Fehlertexte.clear();
    ed_.Texte.clear();
    // A data file that cannot be read is reported and start-up goes on, so that the editor
    // reaches its empty state with empty texts where the file is missing.
    try {
        ed_.LeseFehlertexte();
    } catch (const EQvrFehler& fehler) {
        ZeigeFehler(fehler);
    }
    ed_.BildeDesignListe();
    BaueDesignMenue();
    ed_.Schaltprogramm = {};
    ed_.Festwerte.fill(0.0);
    // Errors from the default texts are shown through the callback, and start-up goes on behind
    // them.
    InitRKreise([this](const EQvrFehler& fehler) { ZeigeFehler(fehler); });
    ed_.AktRKreis = 1;
    bildVorbereitet_ = false;
    Image1->Schrift.setPointSize(7);
    ImagePaint();
    // No process image is attached yet, so the live display has nothing to read.
    ed_.Prozessabbild = nullptr;
    // Only "Debug" and "Messen" can start; the stop buttons and "SUhr" wait for a running live
    // display or measurement.
    btDStop->setEnabled(false);
    btnSUhr->setEnabled(false);
    btMStop->setEnabled(false);
    btDebug->setEnabled(true);
    btMessen->setEnabled(true);
    ZeichneAlles();
    ed_.ReadSettings();
    ed_.Modified = false;
}

void TForm1::InitRKreise(const TFehlerWeiter& weiter)
{
    // Clears the description, empties the project, puts the loop number field and the up-down back
    // to loop 1, and then loads the default texts.
    RKBeschreibung->clear();
    ed_.LeereProjekt();
    edNum->setText("1");
    UpDown1->SetPosition(1);
    ed_.LadeStandardTexte(weiter);
}

bool TForm1::AskSave()
{
    // Returns false only when the project is modified, the user answers yes and the save is
    // cancelled or fails. A "no" answer drops the changes by clearing Modified below.
    if (ed_.Modified && dialoge_.Frage("Regelkreise speichern?") && !SpeichernNeuClick()) {
        return false;
    }
    ed_.Modified = false;
    return true;
}

void TForm1::EndeClick()
{
    // The close event that follows finds nothing unsaved and asks no second time.
    if (AskSave()) {
        close();
    }
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open with the changes still unsaved.
    if (AskSave()) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool TForm1::OnImage() const
{
    // The global cursor position is mapped into grid coordinates and tested against the grid's own
    // rectangle, so the answer does not depend on which widget received the mouse event.
    return Image1->rect().contains(Image1->mapFromGlobal(QCursor::pos()));
}

} // namespace qvr
