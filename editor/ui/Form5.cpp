/*
 * Draws chosen signals as curves over time, either sampled live from the editor's process image or
 * taken from a loaded day of measurement data. The left tree lists the signals of every group from
 * the editor's text tables. Double-clicking a signal adds a curve with a chosen colour to Kurven,
 * to the curve list and to a series of the chart. Curve number n is series n and list row n−1, and
 * adding and removing keep the three in step. OnlineModus decides the path: Timer1 appends one
 * point per curve each second while online, and ShowOfflineGraph rebuilds every series from
 * Messreihe when offline.
 */
#include "Form5.h"

#include "Dialoge.h"
#include "Druckdialog.h"
#include "Editor.h"
#include "Fehler.h"
#include "Form1.h"
#include "GraphDesigner.h"
#include "Logo.h"
#include "QtFarbe.h"
#include "QtText.h"
#include "Tageszahl.h"
#include "TxyGraph.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>

namespace qvr {
namespace {

constexpr int Breite = 910;
constexpr int Hoehe = 600;
constexpr int GraphHoehe = 450;
// This is the sampling interval of Timer1 in online mode.
constexpr int Abtastung = 1000; // ms
// Signal leaves store their 1-based number in RolleNummer, and group nodes store their group
// letter in RolleArt.
constexpr int RolleNummer = Qt::UserRole;
constexpr int RolleArt = Qt::UserRole + 1;

struct TGruppe
{
    const char* Text;
    char Art;
};
// The order here is the order of the tree. Each letter is the key passed to TextTabelle and,
// through the curve, to Messreihe.Reihe and KurvenWert.
constexpr TGruppe Gruppen[TForm5::AnzahlGruppen] = {
    {"analoge Eingänge", 'E'},  {"analoge Ausgänge", 'A'}, {"digitale Eingänge", 'I'},
    {"digitale Ausgänge", 'Q'}, {"analoge Merker", 'H'},   {"digitale Merker", 'M'},
    {"interne Variable", 'V'},  {"Festwerte", 'F'},
};

// The chart files' dialogs share their filter and extension.
TDateiDialog GraphDialog(const QString& titel, const QString& name)
{
    return {titel, "Graphen (*.gra)|*.gra", "gra", {}, name, true};
}

std::string Pfad(const QString& name)
{
    // QFile::encodeName gives the file system's local 8-bit encoding that the std::string file
    // functions expect.
    return QFile::encodeName(name).toStdString();
}

// Draws the lines of the curve list, each in its curve's colour.
class TKurvenZeile : public QStyledItemDelegate
{
public:
    // The form is held by reference. The delegate becomes a child of lbWerte, so it cannot outlive
    // the form.
    explicit TKurvenZeile(const TForm5& form) : QStyledItemDelegate(nullptr), form_(form) {}
    void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        form_.lbWerteDrawItem(*maler, option, index.row());
    }

private:
    const TForm5& form_;
};

// The hourglass while a day is loaded.
class TSanduhr
{
public:
    // The wait cursor is restored in the destructor, so it also ends when loading throws.
    TSanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TSanduhr() { QApplication::restoreOverrideCursor(); }
    TSanduhr(const TSanduhr&) = delete;
    TSanduhr& operator=(const TSanduhr&) = delete;
};

} // namespace

// Uhr returns the time used as the x value of new points and as the starting minimum of the
// offline range.
TForm5::TForm5(TEditor& ed, TDialoge& dialoge, int bildschirmHoehe, QWidget* parent)
    : QDialog(parent), Uhr(JetztTageszahl), ed_(ed), dialoge_(dialoge)
{
    // FormCreate uses the widgets, so BaueFenster has to run first.
    BaueFenster();
    FormCreate(bildschirmHoehe);
}

TForm5::~TForm5() = default;

void TForm5::BaueFenster()
{
    setWindowTitle("Grafik");
    setFixedSize(Breite, Hoehe);
    xyGraph1 = new TxyGraph(this);
    xyGraph1->setGeometry(0, 0, Breite, GraphHoehe);
    xyGraph1->setToolTip("Shift +Maus ziehen zum Zoomen, Shift+Click für zurück");
    connect(xyGraph1, &TxyGraph::MausBewegt, this, &TForm5::xyGraph1MouseMove);

    stZeit = new QLabel(this);
    stZeit->setGeometry(8, 452, 260, 16);
    auto* lblKurve = new QLabel("Auswahlliste Messwerte", this);
    lblKurve->setGeometry(8, 468, 220, 16);
    lbKurve = new QTreeWidget(this);
    lbKurve->setGeometry(8, 484, 220, 94);
    lbKurve->setHeaderHidden(true);
    lbKurve->setUniformRowHeights(true);
    lblKurve->setBuddy(lbKurve);
    auto* lblWerte = new QLabel("Graphenliste", this);
    lblWerte->setGeometry(236, 468, 180, 16);
    lbWerte = new QListWidget(this);
    lbWerte->setGeometry(236, 484, 180, 94);
    lbWerte->setUniformItemSizes(true);
    lbWerte->setItemDelegate(new TKurvenZeile(*this));
    // This makes the list the owner of the delegate, so the delegate is deleted with it.
    lbWerte->itemDelegate()->setParent(lbWerte);
    lblWerte->setBuddy(lbWerte);
    stWert = new QLabel(this);
    stWert->setGeometry(8, 582, 220, 16);
    connect(lbKurve, &QTreeWidget::itemDoubleClicked, this, [this] { lbKurveDblClick(); });
    connect(lbWerte, &QListWidget::itemDoubleClicked, this, [this] { lbWerteDblClick(); });

    // Auto-default is switched off so that Enter does not press whichever button has focus. Only
    // btEnde is the default button.
    const auto knopf = [this](QWidget* eltern, const QString& text, const QString& hinweis, int x, int y) {
        auto* k = new QPushButton(text, eltern);
        k->setGeometry(x, y, 80, 24);
        k->setAutoDefault(false);
        if (!hinweis.isEmpty()) {
            k->setToolTip(hinweis);
        }
        return k;
    };
    auto* graphik = new QGroupBox("Graphik", this);
    graphik->setGeometry(424, 462, 96, 82);
    btLoad = knopf(graphik, "Laden", "Graphen aus Datei laden", 8, 20);
    btSave = knopf(graphik, "Speichern", "Graphen n Datei speichern", 8, 50);
    auto* datendatei = new QGroupBox("Datendatei", this);
    datendatei->setGeometry(528, 462, 96, 82);
    btCSVLoad = knopf(datendatei, "Laden", {}, 8, 20);
    btShow = knopf(datendatei, "Refresh", {}, 8, 50);
    auto* online = new QGroupBox("Online-Messung", this);
    online->setGeometry(632, 462, 104, 112);
    btStart = knopf(online, "Start", "Messung starten", 12, 20);
    btStop = knopf(online, "Stop", "Messung stoppen", 12, 50);
    btClear = knopf(online, "Löschen", "Grafik und Setup löschen", 12, 80);
    cbLegende = new QCheckBox("Legende", this);
    cbLegende->setGeometry(432, 552, 88, 20);
    btDesign = knopf(this, "Designer", {}, 536, 550);
    btDruck = knopf(this, "Drucken", "Ausdruck des aktuellen Graphen", 744, 462);
    btClip = knopf(this, "Clipboard", "Grafik ins Clipboard kopieren", 744, 490);
    btCross = knopf(this, "Fadenkreuz", {}, 744, 518);
    btEnde = knopf(this, "Ende", {}, 744, 546);
    btEnde->setDefault(true);
    stWert1 = new QLabel(this);
    stWert1->setGeometry(632, 582, 190, 16);
    stWert1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Logo = new QLabel(this);
    // The logo sits 8 pixels inside the window's bottom-right corner.
    Logo->setGeometry(Breite - LogoBreite - 8, Hoehe - LogoHoehe - 8, LogoBreite, LogoHoehe);
    Logo->setAccessibleName("Logo");
    ZeigeLogo(*Logo, ed_.ProgDir);
    Timer1 = new QTimer(this);
    // A chart is wider than high.
    Drucker.setPageOrientation(QPageLayout::Landscape);

    connect(btLoad, &QPushButton::clicked, this, &TForm5::btLoadClick);
    connect(btSave, &QPushButton::clicked, this, &TForm5::btSaveClick);
    connect(btCSVLoad, &QPushButton::clicked, this, &TForm5::btCSVLoadClick);
    connect(btShow, &QPushButton::clicked, this, &TForm5::btShowClick);
    connect(btStart, &QPushButton::clicked, this, &TForm5::btStartClick);
    connect(btStop, &QPushButton::clicked, this, &TForm5::btStopClick);
    connect(btClear, &QPushButton::clicked, this, &TForm5::btClearClick);
    connect(cbLegende, &QCheckBox::clicked, this, &TForm5::cbLegendeClick);
    connect(btDesign, &QPushButton::clicked, this, &TForm5::btDesignClick);
    connect(btDruck, &QPushButton::clicked, this, &TForm5::btDruckClick);
    connect(btClip, &QPushButton::clicked, this, &TForm5::btClipClick);
    connect(btCross, &QPushButton::clicked, this, &TForm5::btCrossClick);
    connect(btEnde, &QPushButton::clicked, this, &TForm5::btEndeClick);
    connect(Timer1, &QTimer::timeout, this, &TForm5::Timer1Timer);
}

void TForm5::FormCreate(int bildschirmHoehe)
{
    // The window loses its frame when TForm1::MitRahmen says the screen height has no room for
    // one.
    setWindowFlag(Qt::FramelessWindowHint, !TForm1::MitRahmen(bildschirmHoehe));
    Timer1->stop();
    Timer1->setInterval(Abtastung);
    xyGraph1->ClearAll();
    xyGraph1->SetGraphTitle({});
    btStop->setEnabled(false);
    btStart->setEnabled(true);
    stWert->clear();
    stWert1->clear();
    OnlineModus = false;
    Kurven.Leere();
}

void TForm5::showEvent(QShowEvent* event)
{
    // The base class handles the show first. Then the tree is rebuilt and the buttons are set on
    // every show, not just the first.
    QDialog::showEvent(event);
    FormActivate();
}

void TForm5::FormActivate()
{
    xyGraph1->SetCrossWire(false);
    xyGraph1->SetGraphTitle({});
    BaueBaum();
    // Without a process image there is nothing to sample, so online mode and the timer are
    // switched off.
    if (ed_.Prozessabbild == nullptr) {
        btStart->setEnabled(false);
        btStop->setEnabled(false);
        Timer1->stop();
        OnlineModus = false;
        return;
    }
    OnlineModus = true;
    // The buttons follow the timer, so a measurement still running when the window is shown again
    // can still be stopped.
    btStop->setEnabled(Timer1->isActive());
    btStart->setEnabled(!Timer1->isActive());
}

void TForm5::BaueBaum()
{
    // Drawn once when it stands: about 11,000 nodes.
    lbKurve->setUpdatesEnabled(false);
    lbKurve->clear();
    // Items are collected first and then added in one call per level, which is much cheaper than
    // adding them one by one.
    QList<QTreeWidgetItem*> gruppen;
    for (const TGruppe& gruppe : Gruppen) {
        auto* knoten = new QTreeWidgetItem(QStringList(QString::fromUtf8(gruppe.Text)));
        knoten->setData(0, RolleArt, QChar(gruppe.Art));
        // Text tables count from 1, so leaf n stores the number n that KurvenWert and
        // OfflinePunkte receive later.
        const TTextTabelle& texte = *ed_.TextTabelle(gruppe.Art);
        QList<QTreeWidgetItem*> signale;
        signale.reserve(texte.Anzahl());
        for (int n = 1; n <= texte.Anzahl(); ++n) {
            auto* signal = new QTreeWidgetItem(QStringList(VonCp1252(texte[n])));
            signal->setData(0, RolleNummer, n);
            signale.append(signal);
        }
        knoten->addChildren(signale);
        gruppen.append(knoten);
    }
    lbKurve->addTopLevelItems(gruppen);
    lbKurve->setUpdatesEnabled(true);
}

void TForm5::lbKurveDblClick()
{
    const QTreeWidgetItem* knoten = lbKurve->currentItem();
    // Only a signal can become a curve: a node with children is a group, and a node without a
    // parent is a group with no signals. The MaxKurven limit is checked first.
    if (Kurven.Anzahl() >= MaxKurven || knoten == nullptr || knoten->childCount() > 0 ||
        knoten->parent() == nullptr) {
        return;
    }
    const std::string text = NachCp1252(knoten->text(0));
    if (!Kurven.KannHinzufuegen(text)) {
        return;
    }
    // The colour dialog starts at black. Cancelling returns no colour, and then nothing is added.
    const auto farbe = dialoge_.Farbe(Qt::black);
    if (!farbe) {
        return;
    }
    // The group letter comes from the parent node, because the leaves store only their number.
    const char art = knoten->parent()->data(0, RolleArt).toChar().toLatin1();
    const TKurve kurve{{static_cast<std::uint8_t>(farbe->red()), static_cast<std::uint8_t>(farbe->green()),
                        static_cast<std::uint8_t>(farbe->blue())},
                       art,
                       knoten->data(0, RolleNummer).toInt()};
    // The list row is added in the same order as Fuege, so row n−1 shows curve n.
    lbWerte->addItem(knoten->text(0));
    const int n = Kurven.Fuege(text, kurve);
    if (OnlineModus) {
        // In online mode only the series is set up, and the timer supplies the points. In offline
        // mode the whole chart is built again so the new curve gets its data.
        ZeigeKurve(n, YAchseVonArt(art));
    } else {
        ShowOfflineGraph();
    }
}

void TForm5::ZeigeKurve(int n, int yAchse)
{
    // The series number is the curve number, so the two stay paired.
    TSeries& serie = xyGraph1->Series(n);
    serie.SetActive(true);
    serie.SetLineColor(QtFarbe(Kurven.Kurve(n).Farbe));
    serie.SetDrawPoints(false);
    serie.SetLineStyle(TLinienStil::Durchgezogen);
    serie.SetName(VonCp1252(Kurven.Text(n)));
    serie.SetLegendStatus(LegendeGezeigt);
    serie.SetWhichYAxis(yAchse);
}

void TForm5::lbWerteDblClick()
{
    // currentRow is −1 when nothing is selected, which gives k = 0 and an early return.
    const int k = lbWerte->currentRow() + 1;
    // While the timer is sampling, removing a curve would shift series numbers under Timer1Timer,
    // so removal waits until sampling stops.
    if (Timer1->isActive() || k < 1) {
        return;
    }
    // The later series move down by one, each with its settings and its own points, and the
    // last number is given up.
    xyGraph1->DiscardSeries(k);
    // The chart, Kurven and the list each drop entry k in the same step, so numbering stays
    // aligned.
    Kurven.Entferne(k);
    delete lbWerte->takeItem(k - 1);
    if (!OnlineModus) {
        ShowOfflineGraph();
    }
}

void TForm5::lbWerteDrawItem(QPainter& maler, const QStyleOptionViewItem& option, int zeile) const
{
    // The background is painted for every row, but text only for rows that have a curve.
    const bool gewaehlt = option.state & QStyle::State_Selected;
    maler.fillRect(option.rect, option.palette.brush(gewaehlt ? QPalette::Highlight : QPalette::Base));
    if (zeile < 0 || zeile >= Kurven.Anzahl()) {
        return;
    }
    maler.save();
    maler.setFont(option.font);
    // The list row is 0-based and curve numbers are 1-based.
    maler.setPen(QtFarbe(Kurven.Kurve(zeile + 1).Farbe));
    maler.drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                   VonCp1252(Kurven.Text(zeile + 1)));
    maler.restore();
}

void TForm5::Timer1Timer()
{
    // If the process image has gone, the next tick stops the timer instead of reading it.
    if (ed_.Prozessabbild == nullptr) {
        OnlineModus = false;
    }
    if (!OnlineModus) {
        Timer1->stop();
        return;
    }
    const double t = Uhr();
    // Each point is appended while the chart draws: that redraws the end of its line only,
    // where suspending the drawing would lay out every line anew on resuming.
    for (int i = 1; i <= Kurven.Anzahl(); ++i) {
        const TKurve& kurve = Kurven.Kurve(i);
        // A signal with no value skips this tick for its own series only, and the other curves
        // still get their point.
        if (const auto wert = KurvenWert(*ed_.Prozessabbild, kurve.Art, kurve.Nummer)) {
            xyGraph1->Series(i).Add(t, *wert);
        }
    }
}

void TForm5::btStartClick()
{
    btStart->setEnabled(false);
    btStop->setEnabled(true);
    OnlineModus = true;
    Timer1->start();
}

void TForm5::btStopClick()
{
    btStop->setEnabled(false);
    btStart->setEnabled(true);
    OnlineModus = false;
    Timer1->stop();
}

void TForm5::btClearClick()
{
    // Only the points are removed. Each series keeps its colour, name and axis.
    for (int n = 1; n <= xyGraph1->SeriesCount(); ++n) {
        xyGraph1->Series(n).Clear();
    }
    btStop->setEnabled(false);
    // Start is offered again only if a measurement was running.
    btStart->setEnabled(OnlineModus);
    Timer1->stop();
    OnlineModus = false;
    xyGraph1->SetGraphTitle({});
}

void TForm5::btCSVLoadClick()
{
    // The old data is cleared before the dialog opens, so cancelling leaves the chart and
    // Messreihe empty.
    btClearClick();
    Messreihe.Leere();
    // The dialog starts in the editor's measurement directory and proposes no file name.
    TDateiDialog dialog{"Messdaten laden",
                        "Messdaten (*.csv)|*.csv",
                        "csv",
                        QFile::decodeName(QByteArray::fromStdString(ed_.MessDir)),
                        {},
                        false};
    const auto gewaehlt = dialoge_.DateiOeffnen(dialog);
    if (!gewaehlt) {
        return;
    }
    LadeMessdateien(Pfad(*gewaehlt));
}

void TForm5::LadeMessdateien(const std::string& datei)
{
    // The hourglass lasts for the whole load. A load error is shown as a message and not passed
    // on.
    const TSanduhr sanduhr;
    try {
        LadeMesstag(datei, Messreihe);
    } catch (const EQvrFehler& fehler) {
        ZeigeFehler(fehler);
    }
}

// Live points are never replaced by file data: in online mode this returns at once.
void TForm5::ShowOfflineGraph()
{
    if (OnlineModus) {
        return;
    }
    // Plotting is paused while the series are rebuilt, so the chart is drawn once at the end and
    // not once per step.
    xyGraph1->SetPlotting(false);
    xyGraph1->ClearAll();
    double xMin = Uhr();
    double xMax = 0.0;
    for (int i = 1; i <= Kurven.Anzahl(); ++i) {
        const TKurve& kurve = Kurven.Kurve(i);
        // Every curve is set up first, including curves whose group has no data. The axis for its
        // group is assigned only when points exist.
        ZeigeKurve(i, 2);
        const TMessreihe& reihe = Messreihe.Reihe(kurve.Art);
        if (reihe.Anzahl() == 0) {
            continue;
        }
        // The range runs from the first time to the last time of each series. For example, series
        // spanning 10.2–10.9 and 10.5–11.0 give an x range of 10.2 to 11.0.
        xMin = std::min(xMin, reihe.Zeit(0));
        xMax = std::max(xMax, reihe.Zeit(reihe.Anzahl() - 1));
        TSeries& serie = xyGraph1->Series(i);
        serie.SetWhichYAxis(YAchseVonArt(kurve.Art));
        serie.AddPunkte(OfflinePunkte(reihe, kurve.Nummer));
    }
    xyGraph1->SetXMin(xMin);
    xyGraph1->SetXMax(xMax);
    xyGraph1->SetPlotting(true);
    // One repaint of the viewport shows the finished chart.
    xyGraph1->viewport()->update();
}

void TForm5::btShowClick()
{
    ShowOfflineGraph();
}

void TForm5::btSaveClick()
{
    const auto gewaehlt = dialoge_.DateiSpeichern(GraphDialog("Graph speichern", "ubso.gra"));
    if (!gewaehlt) {
        return;
    }
    try {
        xyGraph1->SaveToFile(Pfad(*gewaehlt));
    } catch (const EQvrFehler& fehler) {
        ZeigeFehler(fehler);
    }
}

void TForm5::btLoadClick()
{
    // The buttons are reset before the dialog opens, so the reset holds even when the dialog is
    // cancelled.
    btStart->setEnabled(true);
    btStop->setEnabled(false);
    const auto gewaehlt = dialoge_.DateiOeffnen(GraphDialog("Graph laden", "ubso.rdt"));
    if (!gewaehlt) {
        return;
    }
    try {
        xyGraph1->ReadFromFile(Pfad(*gewaehlt));
    } catch (const EQvrFehler& fehler) {
        ZeigeFehler(fehler);
    }
    // The check box follows the legend setting of the loaded file without its handler writing that
    // setting back to the chart.
    const QSignalBlocker still(cbLegende);
    cbLegende->setChecked(xyGraph1->LegendVisible());
}

void TForm5::btDruckClick()
{
    // A chart is a single page, so the page range is fixed at 1 to 1.
    TDruckdialog dialog(Drucker, dialoge_, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, 1);
    dialog.setFromTo(1, 1);
    // Printing goes to the same Drucker member each time, so the landscape layout and earlier
    // choices carry over.
    if (dialoge_.ZeigeModal(dialog) == mrOk) {
        try {
            xyGraph1->Print(Drucker);
        } catch (const EQvrFehler& fehler) {
            ZeigeFehler(fehler);
        }
    }
}

void TForm5::btClipClick()
{
    xyGraph1->CopyToClipboard();
}

void TForm5::btCrossClick()
{
    xyGraph1->SetCrossWire(!xyGraph1->CrossWire());
}

void TForm5::cbLegendeClick()
{
    xyGraph1->SetLegendVisible(cbLegende->isChecked());
}

void TForm5::btDesignClick()
{
    // The designer can switch the legend on or off, so the check box is synchronised again
    // afterwards.
    editxyGraph(*xyGraph1, dialoge_, this);
    const QSignalBlocker still(cbLegende);
    cbLegende->setChecked(xyGraph1->LegendVisible());
}

void TForm5::btEndeClick()
{
    close();
}

void TForm5::xyGraph1MouseMove(const QPoint& pixel)
{
    // With the crosshair off, the value labels are emptied but the time label keeps its last text.
    if (!xyGraph1->CrossWire()) {
        stWert->clear();
        stWert1->clear();
        return;
    }
    // The chart turns the mouse pixel into the time and value texts shown under it.
    const TxyGraph::TMausTexte texte = xyGraph1->MausTexte(pixel);
    stZeit->setText(texte.Zeit);
    stWert->setText(texte.Wert);
    stWert1->setText(texte.Wert2);
}

void TForm5::ZeigeFehler(const std::exception& fehler)
{
    // The exception's message is treated as UTF-8 text.
    dialoge_.Fehler(QString::fromUtf8(fehler.what()));
}

} // namespace qvr
