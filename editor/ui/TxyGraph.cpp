/*
 * Draws numbered series of (day number, value) points as a time chart. TSeries handles write into
 * the graph's model and report each change to TxyGraph::Geaendert. TxyGraph keeps one TLinie per
 * model series: a QLineSeries for legend and axis, a TLinienbild that draws the points, the
 * series' extents and its point selection. While plotting is off, changes only mark the graph
 * stale, and SetPlotting(true) then shows everything at once. ZeigeAchsen derives the time axis
 * and both value axes from the extents of active series and the settings, and reports whether the
 * time axis moved; if it did, every series' points are chosen anew for the new range and widget
 * width.
 */
#include "TxyGraph.h"

#include "Druckjob.h"
#include "Fehler.h"
#include "Linienbild.h"
#include "QtFarbe.h"
#include "QtText.h"
#include "Tageszahl.h"
#include "Zahlen.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QResizeEvent>
#include <QRubberBand>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace qvr {
namespace {

// Day numbers count days; TageszahlVon1970 is the day number that the code maps to millisecond 0
// of the time axis.
constexpr double MsProTag = 86'400'000.0;
constexpr double TageszahlVon1970 = 25569.0;
constexpr qint64 MsProStunde = 3'600'000;
// Tick count of a time axis whose range comes from the settings rather than from rounded data.
constexpr int StandardTicks = 7;
// ZeigePunkte chooses points for at least this many columns, so a narrow widget, or one not yet
// laid out, still gets a usable line.
constexpr int MindestSpalten = 200;

// The time axis counts milliseconds since 1970 (UTC) and labels them in local time, while day
// numbers are local wall-clock times. The offset between the two only changes on the hour, so
// it is looked up once per hour of a run of points rather than once per point. It takes the day
// numbers of dates the axis shows (ZeigbareTageszahl) and times near them, whose milliseconds
// fit an integer many times over.
class TZeitumrechner
{
public:
    // Example for a zone one hour ahead of UTC: day number 25569.5 gives wand = 0.5 * 86,400,000 =
    // 43,200,000 and hour 12, so versatz_ = 3,600,000 and the result is 39,600,000 ms.
    qint64 Ms(double tageszahl)
    {
        const double wand = std::round((tageszahl - TageszahlVon1970) * MsProTag);
        const auto stunde = static_cast<qint64>(std::floor(wand / MsProStunde));
        // The first call always looks up, since stunde_ starts at the lowest qint64; callers make
        // a new converter per pass, so the cache lasts one pass.
        if (stunde != stunde_) {
            stunde_ = stunde;
            const QDateTime utc = QDateTime::fromMSecsSinceEpoch(stunde * MsProStunde, Qt::UTC);
            // The hour's UTC date and time, read as local time, give the zone's offset at that
            // wall-clock hour.
            versatz_ =
                static_cast<qint64>(QDateTime(utc.date(), utc.time(), Qt::LocalTime).offsetFromUtc()) * 1000;
        }
        return static_cast<qint64>(wand) - versatz_;
    }
    // Inverse of Ms, using the offset at the instant itself: 39,600,000 + 3,600,000 = 43,200,000
    // ms, which is 0.5 day, giving 25569.5.
    static double Tageszahl(qint64 ms)
    {
        const QDateTime lokal = QDateTime::fromMSecsSinceEpoch(ms);
        const double wand = static_cast<double>(ms + static_cast<qint64>(lokal.offsetFromUtc()) * 1000);
        return wand / MsProTag + TageszahlVon1970;
    }

private:
    qint64 stunde_ = std::numeric_limits<qint64>::min();
    qint64 versatz_ = 0;
};

// Durchgezogen, and any value not listed, give a solid line.
Qt::PenStyle Stift(TLinienStil stil)
{
    switch (stil) {
    case TLinienStil::Gestrichelt:
        return Qt::DashLine;
    case TLinienStil::Gepunktet:
        return Qt::DotLine;
    case TLinienStil::StrichPunkt:
        return Qt::DashDotLine;
    case TLinienStil::Durchgezogen:
        break;
    }
    return Qt::SolidLine;
}

// A time range widened to whole steps of a round length (a minute, five minutes, ... a day,
// several days) that divide it into at most eight intervals, so that the ticks fall on round
// times. Gives the number of ticks.
int RundeZeitbereich(double& min, double& max)
{
    constexpr double Minute = 1.0 / 1440.0;
    // Step lengths in minutes, shortest first; the first one that splits the span into at most
    // eight intervals wins.
    constexpr double schritte[] = {1, 2, 5, 10, 15, 30, 60, 120, 180, 240, 360, 720, 1440};
    constexpr double MaxIntervalle = 8.0;
    // Example: min 100.3, max 100.55 span 360 minutes; 60 is the first step with at most 8
    // intervals (6). Then 100.3 * 24 = 2407.2 floors to 2407 and 100.55 * 24 = 2413.2 ceils to
    // 2414, so the range runs 07:00 to 14:00 with 2414 - 2407 + 1 = 8 ticks.
    const double spanne = max - min;
    // A span of 20 days fits no listed step, so the step becomes ceil(20 / 8) = 3 days.
    double schritt = std::ceil(spanne / MaxIntervalle); // whole days for long ranges
    for (const double minuten : schritte) {
        if (spanne / (minuten * Minute) <= MaxIntervalle + 1e-9) {
            schritt = minuten * Minute;
            break;
        }
    }
    // Day numbers are exact in whole milliseconds; round there so that 08:00 stays 08:00.
    const double unten = std::floor(min / schritt + 1e-9) * schritt;
    const double oben = std::ceil(max / schritt - 1e-9) * schritt;
    min = unten;
    // A zero span still covers one step, so the axis never gets min equal to max.
    max = std::max(oben, unten + schritt);
    // Ticks are the whole steps in the range plus one, one at each end.
    return static_cast<int>(std::lround((max - min) / schritt)) + 1;
}

} // namespace

// ----- TSeries

TGraphSerie& TSeries::Daten()
{
    return graph_.modell_.Serie(nummer_);
}

const TGraphSerie& TSeries::Daten() const
{
    static const TGraphSerie leer;
    // A handle whose number is beyond the model's count, as after ClearAll, reads a default series
    // instead of indexing past the end.
    return nummer_ <= graph_.modell_.Anzahl() ? graph_.modell_.Serien[static_cast<std::size_t>(nummer_) - 1]
                                              : leer;
}

void TSeries::Clear()
{
    Daten().Daten.clear();
    // Punkte makes Geaendert recompute the extents from all points, here from none.
    graph_.Geaendert(nummer_, TxyGraph::TAenderung::Punkte);
}

void TSeries::Add(double x, double y)
{
    Daten().Daten.push_back({x, y});
    // NeuerPunkt only widens the extents by the last point and lets the line grow without choosing
    // all points again.
    graph_.Geaendert(nummer_, TxyGraph::TAenderung::NeuerPunkt);
}

void TSeries::AddPunkte(const std::vector<TGraphPunkt>& punkte)
{
    auto& daten = Daten().Daten;
    daten.insert(daten.end(), punkte.begin(), punkte.end());
    graph_.Geaendert(nummer_, TxyGraph::TAenderung::Punkte);
}

void TSeries::SetActive(bool aktiv)
{
    Daten().Aktiv = aktiv;
    graph_.Geaendert(nummer_, TxyGraph::TAenderung::Aussehen);
}

QColor TSeries::LineColor() const
{
    return QtFarbe(Daten().Farbe);
}

void TSeries::SetLineColor(const QColor& farbe)
{
    Daten().Farbe = AlsFarbe(farbe);
    graph_.Geaendert(nummer_, TxyGraph::TAenderung::Aussehen);
}

void TSeries::SetDrawPoints(bool punkte)
{
    Daten().Punktmarken = punkte;
    graph_.Geaendert(nummer_, TxyGraph::TAenderung::Aussehen);
}

void TSeries::SetLineStyle(TLinienStil stil)
{
    Daten().Linie = stil;
    graph_.Geaendert(nummer_, TxyGraph::TAenderung::Aussehen);
}

QString TSeries::Name() const
{
    return VonCp1252(Daten().Name);
}

void TSeries::SetName(const QString& name)
{
    Daten().Name = NachCp1252(name);
    graph_.Geaendert(nummer_, TxyGraph::TAenderung::Aussehen);
}

void TSeries::SetLegendStatus(int status)
{
    // Any status other than LegendeGezeigt hides the legend entry.
    Daten().Legende = status == LegendeGezeigt ? LegendeGezeigt : LegendeVerborgen;
    graph_.Geaendert(nummer_, TxyGraph::TAenderung::Aussehen);
}

void TSeries::SetWhichYAxis(int achse)
{
    // Any axis number other than 2 means the left axis.
    Daten().YAchse = achse == 2 ? 2 : 1;
    graph_.Geaendert(nummer_, TxyGraph::TAenderung::Aussehen);
}

// ----- TxyGraph

void TxyGraph::TGrenzen::Dazu(const TGraphPunkt& p)
{
    if (!Zeigbar(p)) {
        return; // not drawn, so it sizes no axis
    }
    // The first drawable point sets all four bounds, so Leer stays true until a drawable point
    // comes.
    if (Leer) {
        XMin = XMax = p.X;
        YMin = YMax = p.Y;
        Leer = false;
        return;
    }
    XMin = std::min(XMin, p.X);
    XMax = std::max(XMax, p.X);
    YMin = std::min(YMin, p.Y);
    YMax = std::max(YMax, p.Y);
}

TxyGraph::TxyGraph(QWidget* parent)
    : QChartView(new QChart, parent), chart_(chart()), xAchse_(new QDateTimeAxis), yAchse_(new QValueAxis),
      y2Achse_(new QValueAxis)
{
    chart_->setDropShadowEnabled(false);
    chart_->layout()->setContentsMargins(0, 0, 0, 0);
    setAccessibleName("Graph");
    setRenderHint(QPainter::Antialiasing, false);
    // Without mouse tracking, move events arrive only while a button is held; the cross wire and
    // MausBewegt need them on every move.
    viewport()->setMouseTracking(true);
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->addAxis(xAchse_, Qt::AlignBottom);
    chart_->addAxis(yAchse_, Qt::AlignLeft);
    chart_->addAxis(y2Achse_, Qt::AlignRight);
    xAchse_->setTickCount(StandardTicks);
    // The cross wire and error text are items of the chart, so they sit in its coordinates; Z
    // value 20 puts them above items with lower Z values.
    kreuzWaagrecht_ = new QGraphicsLineItem(chart_);
    kreuzSenkrecht_ = new QGraphicsLineItem(chart_);
    for (QGraphicsLineItem* linie : {kreuzWaagrecht_, kreuzSenkrecht_}) {
        linie->setPen(QPen(Qt::black, 0, Qt::DotLine));
        linie->setZValue(20);
        linie->hide();
    }
    fehlerText_ = new QGraphicsSimpleTextItem(chart_);
    fehlerText_->setZValue(20);
    fehlerText_->hide();
    // A plot area that moves (the legend shown, a title, a resize) leaves the cross wire where
    // the mouse no longer is: it goes until the mouse moves again, also from a print.
    connect(chart_, &QChart::plotAreaChanged, this, [this] {
        kreuzWaagrecht_->hide();
        kreuzSenkrecht_->hide();
        // The error text stays centred in the plot area wherever that area moves.
        fehlerText_->setPos(chart_->plotArea().center() - fehlerText_->boundingRect().center());
        for (const TLinie& linie : linien_) {
            linie.Bild->PasseFlaecheAn();
        }
    });
    // The lines follow their axes: a range set, zoomed or reversed.
    const auto zeichneLinien = [this] {
        for (const TLinie& linie : linien_) {
            linie.Bild->update();
        }
    };
    // The time axis has its own rangeChanged signal with QDateTime values, so it is connected
    // apart from the value axes.
    connect(xAchse_, &QDateTimeAxis::rangeChanged, this, zeichneLinien);
    for (QAbstractAxis* achse : std::initializer_list<QAbstractAxis*>{xAchse_, yAchse_, y2Achse_}) {
        connect(achse, &QAbstractAxis::reverseChanged, this, zeichneLinien);
    }
    for (QValueAxis* achse : {yAchse_, y2Achse_}) {
        connect(achse, &QValueAxis::rangeChanged, this, zeichneLinien);
    }
    // Until data comes, the time axis shows today.
    const double heute = std::floor(JetztTageszahl());
    modell_.Einstellungen.X.Min = heute;
    modell_.Einstellungen.X.Max = heute + 1.0;
    ZeigeEinstellungen();
}

TxyGraph::~TxyGraph() = default;

TSeries& TxyGraph::Series(int n)
{
    // The model call comes before PasseLinienAn so that lines are matched to the model's series
    // count after it.
    modell_.Serie(n);
    while (griffe_.size() < static_cast<std::size_t>(n)) {
        // Handles are numbered from 1, so handle k sits at index k - 1.
        griffe_.push_back(TSeries(*this, static_cast<int>(griffe_.size()) + 1));
    }
    PasseLinienAn();
    return griffe_[static_cast<std::size_t>(n) - 1];
}

void TxyGraph::ClearAll()
{
    modell_.Serien.clear();
    PasseLinienAn();
    // With no series left, the axes fall back to the set ranges.
    if (plotting_) {
        ZeigeAchsen();
    } else {
        veraltet_ = true;
    }
}

QList<QPointF> TxyGraph::GezeichnetePunkte(int n) const
{
    QList<QPointF> punkte;
    for (const QPolygonF& stueck : GezeichneteStuecke(n)) {
        punkte.append(stueck);
    }
    return punkte;
}

QList<QPolygonF> TxyGraph::GezeichneteStuecke(int n) const
{
    // n is 1-based; at() checks the index and throws for a series without a line.
    return linien_.at(static_cast<std::size_t>(n) - 1).Bild->Stuecke();
}

void TxyGraph::EntferneLinie(TLinie& linie)
{
    // removeSeries gives the series back to the caller, so it is deleted here together with its
    // line image.
    chart_->removeSeries(linie.Serie);
    delete linie.Serie;
    delete linie.Bild;
    linie.Serie = nullptr;
    linie.Bild = nullptr;
}

void TxyGraph::DiscardSeries(int n)
{
    // Numbers outside 1..Anzahl() are ignored.
    if (n < 1 || n > modell_.Anzahl()) {
        return;
    }
    modell_.Serien.erase(modell_.Serien.begin() + (n - 1));
    EntferneLinie(linien_[static_cast<std::size_t>(n) - 1]);
    linien_.erase(linien_.begin() + (n - 1));
    if (!plotting_) {
        veraltet_ = true;
        return;
    }
    // Series after n have moved down one place, so each from n on is styled again at its new
    // number.
    for (int i = n; i <= modell_.Anzahl(); ++i) {
        ZeigeSerie(i);
    }
    // The removed series' extents no longer count; if the time axis moved, all remaining series
    // get their points anew.
    if (ZeigeAchsen()) {
        ZeigeAllePunkte();
    }
}

void TxyGraph::PasseLinienAn()
{
    // Keeps exactly one line per model series: surplus lines from the end are removed, missing
    // ones are appended.
    while (linien_.size() > modell_.Serien.size()) {
        EntferneLinie(linien_.back());
        linien_.pop_back();
    }
    while (linien_.size() < modell_.Serien.size()) {
        TLinie linie;
        // In this file the QLineSeries never gets points; it carries name, pen, visibility and
        // axis for the legend, while the TLinienbild draws the points.
        linie.Serie = new QLineSeries;
        linie.Serie->setVisible(false); // a new series is inactive
        chart_->addSeries(linie.Serie);
        linie.Serie->attachAxis(xAchse_);
        linie.Serie->attachAxis(yAchse_);
        linie.Bild = new TLinienbild(*chart_, *xAchse_);
        linie.Bild->setVisible(false);
        linie.Bild->SetzeAchse(*yAchse_);
        linien_.push_back(std::move(linie));
        // A new line takes its series' extents at once, so a series that already has points sizes
        // the axes.
        AktualisiereGrenzen(static_cast<int>(linien_.size()));
        if (plotting_) {
            ZeigeSerie(static_cast<int>(linien_.size()));
            ZeigePunkte(static_cast<int>(linien_.size()));
        } else {
            veraltet_ = true;
        }
    }
}

void TxyGraph::Geaendert(int n, TAenderung was)
{
    // The series may be new to the graph, so its line must exist before its extents are touched.
    PasseLinienAn();
    const auto i = static_cast<std::size_t>(n) - 1;
    // Aussehen leaves the extents as they are; only point changes touch them.
    if (was == TAenderung::NeuerPunkt) {
        linien_[i].Grenzen.Dazu(modell_.Serien[i].Daten.back());
    } else if (was == TAenderung::Punkte) {
        AktualisiereGrenzen(n);
    }
    // Extents are kept up to date even while plotting is off, so a later ZeigeAlles finds them
    // ready.
    if (!plotting_) {
        veraltet_ = true;
        return;
    }
    if (was == TAenderung::Aussehen) {
        ZeigeSerie(n);
    }
    // A time axis that moved takes every series drawn anew for its new range.
    if (ZeigeAchsen(was == TAenderung::NeuerPunkt ? n : 0)) {
        ZeigeAllePunkte();
    } else if (was == TAenderung::NeuerPunkt) {
        ZeigeNeuePunkte(n);
    } else if (was == TAenderung::Punkte) {
        ZeigePunkte(n);
    }
}

void TxyGraph::ZeigeSerie(int n)
{
    const TGraphSerie& serie = modell_.Serien[static_cast<std::size_t>(n) - 1];
    const TLinie& linie = linien_[static_cast<std::size_t>(n) - 1];
    const QPen stift(QtFarbe(serie.Farbe), 1, Stift(serie.Linie));
    QValueAxis* achse = serie.YAchse == 2 ? y2Achse_ : yAchse_;
    QLineSeries* legende = linie.Serie;
    legende->setName(VonCp1252(serie.Name));
    legende->setPen(stift);
    legende->setPointsVisible(serie.Punktmarken);
    legende->setVisible(serie.Aktiv);
    // Switching sides detaches the other value axis first, so the series is attached to one value
    // axis only.
    if (!legende->attachedAxes().contains(achse)) {
        legende->detachAxis(serie.YAchse == 2 ? yAchse_ : y2Achse_);
        legende->attachAxis(achse);
    }
    for (QLegendMarker* marke : chart_->legend()->markers(legende)) {
        // A marker shows only for an active series whose legend status is LegendeGezeigt.
        marke->setVisible(serie.Aktiv && serie.Legende == LegendeGezeigt);
    }
    linie.Bild->SetzeStift(stift, serie.Punktmarken);
    linie.Bild->SetzeAchse(*achse);
    linie.Bild->setVisible(serie.Aktiv);
}

void TxyGraph::AktualisiereGrenzen(int n)
{
    TGrenzen grenzen;
    // Extents rebuilt from scratch, skipping points that cannot be drawn.
    for (const TGraphPunkt& p : modell_.Serien[static_cast<std::size_t>(n) - 1].Daten) {
        grenzen.Dazu(p);
    }
    linien_[static_cast<std::size_t>(n) - 1].Grenzen = grenzen;
}

void TxyGraph::ZeigePunkte(int n)
{
    const auto i = static_cast<std::size_t>(n) - 1;
    const TBereich x = XBereich();
    // The series keeps every point; the chart gets those that make its line on this width.
    linien_[i].Auswahl.Neu(modell_.Serien[i].Daten, x.Min, x.Max, std::max(width(), MindestSpalten));
    // Starting at 0 rebuilds the whole drawn line from the new selection.
    GibLinie(n, 0);
}

void TxyGraph::ZeigeNeuePunkte(int n)
{
    const auto i = static_cast<std::size_t>(n) - 1;
    TLinie& linie = linien_[i];
    // ab is the first place where the selection changed; if it equals both the drawn count and the
    // selection size, nothing new was selected.
    const std::size_t ab = linie.Auswahl.Dazu(modell_.Serien[i].Daten);
    if (ab == static_cast<std::size_t>(linie.Bild->Punkte().size()) && ab == linie.Auswahl.Indizes().size()) {
        return; // the line stays as it is
    }
    GibLinie(n, ab);
}

void TxyGraph::GibLinie(int n, std::size_t ab)
{
    const auto i = static_cast<std::size_t>(n) - 1;
    const std::vector<TGraphPunkt>& daten = modell_.Serien[i].Daten;
    const std::vector<std::size_t>& indizes = linien_[i].Auswahl.Indizes();
    QList<QPointF>& punkte = linien_[i].Bild->Aendere();
    // Drawn points from ab on are dropped and rebuilt: with 10 drawn, ab = 8 and 12 selected, 8
    // are kept and 4 appended.
    punkte.resize(static_cast<qsizetype>(std::min<std::size_t>(ab, static_cast<std::size_t>(punkte.size()))));
    if (punkte.isEmpty()) {
        punkte.reserve(static_cast<qsizetype>(indizes.size()));
    }
    // One converter for the whole pass, so consecutive points in the same hour share one offset
    // lookup.
    TZeitumrechner zeit;
    for (auto k = static_cast<std::size_t>(punkte.size()); k < indizes.size(); ++k) {
        // The drawn points hold one that cannot be drawn where the line breaks.
        const TGraphPunkt& p = daten[indizes[k]];
        punkte.append(Zeigbar(p) ? QPointF(static_cast<qreal>(zeit.Ms(p.X)), p.Y) : TLinienbild::Bruch());
    }
}

void TxyGraph::ZeigeAllePunkte()
{
    for (int n = 1; n <= modell_.Anzahl(); ++n) {
        ZeigePunkte(n);
    }
}

bool TxyGraph::ZeigeAchsen(int neu)
{
    // The previous time range is kept to tell the caller whether the axis moved.
    const QDateTime vorherMin = xAchse_->min();
    const QDateTime vorherMax = xAchse_->max();
    const TGraphEinstellungen& e = modell_.Einstellungen;
    TGrenzen x;
    TGrenzen y[2];
    // Inactive series and series without drawable points size no axis.
    for (std::size_t i = 0; i < modell_.Serien.size(); ++i) {
        const TGraphSerie& serie = modell_.Serien[i];
        const TGrenzen& g = linien_[i].Grenzen;
        if (!serie.Aktiv || g.Leer) {
            continue;
        }
        x.Dazu({g.XMin, 0.0});
        x.Dazu({g.XMax, 0.0});
        // Series on axis 2 feed y[1]; all others feed y[0].
        TGrenzen& yg = y[serie.YAchse == 2 ? 1 : 0];
        yg.Dazu({g.XMin, g.YMin});
        yg.Dazu({g.XMin, g.YMax});
    }
    bool unstimmig = false;
    // The range an axis shows: its data when it sizes itself and has some, otherwise its set
    // range; nothing (the axis keeps what it shows) when neither is sound. A set range is sound
    // when it runs upwards between values the axis can show.
    // Too narrow a range of data is widened: a value range about its middle, the time range
    // from its start on.
    const auto bereich = [&unstimmig](const TGraphAchse& achse, double dMin, double dMax, bool daten,
                                      double mindestBreite, bool zeit) -> std::optional<TBereich> {
        // Example: automatic value axis, data 5 to 5.4, width 0.4 < 1, so anfang = (5 + 5.4 - 1) /
        // 2 = 4.7 and the range is 4.7 to 5.7.
        if (achse.Automatisch && daten) {
            if (dMax - dMin < mindestBreite) {
                const double anfang = zeit ? dMin : (dMin + dMax - mindestBreite) / 2.0;
                return TBereich{anfang, anfang + mindestBreite};
            }
            return TBereich{dMin, dMax};
        }
        const auto zeigbar = [zeit](double v) {
            return zeit ? ZeigbareTageszahl(v) : v >= -GroessterKurvenwert && v <= GroessterKurvenwert;
        };
        if (achse.Min < achse.Max && zeigbar(achse.Min) && zeigbar(achse.Max)) {
            return TBereich{achse.Min, achse.Max};
        }
        // Only a non-automatic axis with an unsound range raises the error; an automatic one
        // without data quietly keeps its range.
        unstimmig = unstimmig || !achse.Automatisch;
        return std::nullopt;
    };
    const auto xb = bereich(e.X, x.XMin, x.XMax, !x.Leer, 1.0 / 1440.0, true);
    const auto yb = bereich(e.Y, y[0].YMin, y[0].YMax, !y[0].Leer, 1.0, false);
    const auto y2b = bereich(e.Y2, y[1].YMin, y[1].YMax, !y[1].Leer, 1.0, false);
    // While zoomed, no axis range is touched; only the error text below is updated.
    if (!gezoomt_) {
        if (xb) {
            TBereich b = *xb;
            const bool rund = e.X.Automatisch && !x.Leer;
            // Ticks are rounded only for an automatic axis that has data; a set range keeps
            // StandardTicks.
            const int ticks = rund ? RundeZeitbereich(b.Min, b.Max) : StandardTicks;
            const TAchsenstand stand{b.Min, b.Max, ticks, true};
            // Comparing with the last state skips a setRange that would redraw every line through
            // rangeChanged.
            if (stand != xStand_) {
                xStand_ = stand;
                xAchse_->setTickCount(ticks);
                TZeitumrechner zeit;
                xAchse_->setRange(QDateTime::fromMSecsSinceEpoch(zeit.Ms(b.Min)),
                                  QDateTime::fromMSecsSinceEpoch(zeit.Ms(b.Max)));
            }
        }
        // A new point leaves a value axis alone while the axis shows it: an axis laid out anew
        // lays out every series on it, and the nice numbers of a range grown a little are
        // mostly those it shows.
        const TGraphPunkt* punkt = nullptr;
        // An inactive series or an undrawable last point leaves punkt null, which keeps both value
        // axes unchanged.
        if (neu > 0 && modell_.Serien[static_cast<std::size_t>(neu) - 1].Aktiv) {
            const TGraphSerie& serie = modell_.Serien[static_cast<std::size_t>(neu) - 1];
            punkt = Zeigbar(serie.Daten.back()) ? &serie.Daten.back() : nullptr;
        }
        const auto setze = [&](QValueAxis* achse, TAchsenstand& stand, int nummer,
                               const std::optional<TBereich>& b, bool nett) {
            if (!b) {
                return;
            }
            if (neu > 0) {
                const bool seine =
                    punkt != nullptr &&
                    (nummer == 2) == (modell_.Serien[static_cast<std::size_t>(neu) - 1].YAchse == 2);
                // Example: left axis 0 to 100, new point 42 on it, so the axis stays; a point at
                // 120 sets it to the data extents.
                if (!seine || (punkt->Y >= achse->min() && punkt->Y <= achse->max())) {
                    return;
                }
            }
            // Nice numbers count in the state, so the same range with and without them is not
            // taken as equal.
            const TAchsenstand neuerStand{b->Min, b->Max, nett ? 1 : 0, true};
            if (neuerStand == stand) {
                return;
            }
            stand = neuerStand;
            achse->setRange(b->Min, b->Max);
            if (nett) {
                achse->applyNiceNumbers();
            }
        };
        setze(yAchse_, yStand_, 1, yb, e.Y.Automatisch && !y[0].Leer);
        setze(y2Achse_, y2Stand_, 2, y2b, e.Y2.Automatisch && !y[1].Leer);
    }
    // The message text comes from the settings and shows only while a set range is unsound.
    const QString fehler = unstimmig ? VonCp1252(e.Fehlertext) : QString();
    if (fehlerText_->text() != fehler || fehlerText_->isVisible() != unstimmig) {
        fehlerText_->setText(fehler);
        fehlerText_->setVisible(unstimmig);
        fehlerText_->setPos(chart_->plotArea().center() - fehlerText_->boundingRect().center());
    }
    // Only the time axis is compared, since only it decides which points each series draws.
    return xAchse_->min() != vorherMin || xAchse_->max() != vorherMax;
}

void TxyGraph::ZeigeEinstellungen()
{
    const TGraphEinstellungen& e = modell_.Einstellungen;
    // One font, sized in pixels, serves the title, legend, error text and all axis texts.
    QFont schrift(VonCp1252(e.Schrift));
    schrift.setPixelSize(e.Schrifthoehe);
    chart_->setTitle(VonCp1252(e.Titel));
    chart_->setTitleFont(schrift);
    chart_->setBackgroundBrush(QtFarbe(e.Rand));
    chart_->setBackgroundRoundness(0);
    chart_->setPlotAreaBackgroundBrush(QtFarbe(e.Hintergrund));
    chart_->setPlotAreaBackgroundVisible(true);
    // The right margin comes from the settings; the other margins are fixed.
    chart_->setMargins(QMargins(4, 8, e.RandRechts, 4));
    chart_->legend()->setFont(schrift);
    chart_->legend()->setVisible(e.Legende);
    fehlerText_->setFont(schrift);
    xAchse_->setFormat(VonCp1252(e.XFormat));
    const auto achse = [&](QAbstractAxis* a, const TGraphAchse& einstellung) {
        a->setTitleText(VonCp1252(einstellung.Titel));
        a->setTitleFont(schrift);
        a->setLabelsFont(schrift);
        a->setGridLineVisible(einstellung.Gitter);
        a->setGridLineColor(QtFarbe(e.Gitterfarbe));
        a->setReverse(einstellung.Umgekehrt);
    };
    achse(xAchse_, e.X);
    achse(yAchse_, e.Y);
    achse(y2Achse_, e.Y2);
    if (!e.Fadenkreuz) {
        kreuzWaagrecht_->hide();
        kreuzSenkrecht_->hide();
    }
    // Last, so the axes show their ranges with the settings just applied.
    ZeigeAchsen();
}

void TxyGraph::ZeigeAlles()
{
    // Lines first, then styles, then settings and axes, then points, since point selection depends
    // on the time range.
    PasseLinienAn();
    for (int n = 1; n <= modell_.Anzahl(); ++n) {
        ZeigeSerie(n);
    }
    ZeigeEinstellungen();
    ZeigeAllePunkte();
    // Every change made while plotting was off has now been shown.
    veraltet_ = false;
}

void TxyGraph::SetPlotting(bool an)
{
    plotting_ = an;
    // Turning plotting on catches up on changes made while it was off; turning it off only stops
    // later updates.
    if (an && veraltet_) {
        ZeigeAlles();
    }
}

void TxyGraph::SetXMin(double x)
{
    modell_.Einstellungen.X.Min = x;
    // Points are chosen anew only if the time axis moved.
    if (plotting_ && ZeigeAchsen()) {
        ZeigeAllePunkte();
    }
}

void TxyGraph::SetXMax(double x)
{
    modell_.Einstellungen.X.Max = x;
    if (plotting_ && ZeigeAchsen()) {
        ZeigeAllePunkte();
    }
}

QString TxyGraph::GraphTitle() const
{
    return VonCp1252(modell_.Einstellungen.Titel);
}

void TxyGraph::SetGraphTitle(const QString& titel)
{
    modell_.Einstellungen.Titel = NachCp1252(titel);
    // The title is shown at once, without a full ZeigeEinstellungen pass.
    chart_->setTitle(titel);
}

void TxyGraph::SetCrossWire(bool an)
{
    modell_.Einstellungen.Fadenkreuz = an;
    if (!an) {
        kreuzWaagrecht_->hide();
        kreuzSenkrecht_->hide();
    }
}

void TxyGraph::SetLegendVisible(bool sichtbar)
{
    modell_.Einstellungen.Legende = sichtbar;
    chart_->legend()->setVisible(sichtbar);
}

void TxyGraph::SetEinstellungen(const TGraphEinstellungen& einstellungen)
{
    modell_.Einstellungen = einstellungen;
    // New settings end a zoom, so their ranges are applied.
    gezoomt_ = false;
    ZeigeEinstellungen();
    ZeigeAllePunkte();
}

QPointF TxyGraph::Anteil(const QPoint& pixel) const
{
    // Widget pixel to plot-area fraction: 0 at left and top, 1 at right and bottom, outside 0 to 1
    // beyond the area; an empty area gives (0, 0).
    const QPointF p = chart_->mapFromScene(mapToScene(pixel));
    const QRectF flaeche = chart_->plotArea();
    if (flaeche.width() <= 0 || flaeche.height() <= 0) {
        return {};
    }
    return {(p.x() - flaeche.left()) / flaeche.width(), (p.y() - flaeche.top()) / flaeche.height()};
}

namespace {

double Wert(const TxyGraph::TBereich& b, double anteilVonOben, bool umgekehrt)
{
    // Example: range 0 to 50 and fraction 0.2 from the top give 40, or 10 on a reversed axis.
    return umgekehrt ? b.Min + anteilVonOben * (b.Max - b.Min) : b.Max - anteilVonOben * (b.Max - b.Min);
}

} // namespace

TxyGraph::TBereich TxyGraph::XBereich() const
{
    // The axis range converted back into day numbers, for point selection and mouse positions.
    return {TZeitumrechner::Tageszahl(xAchse_->min().toMSecsSinceEpoch()),
            TZeitumrechner::Tageszahl(xAchse_->max().toMSecsSinceEpoch())};
}

TxyGraph::TBereich TxyGraph::YBereich() const
{
    return {yAchse_->min(), yAchse_->max()};
}

TxyGraph::TBereich TxyGraph::Y2Bereich() const
{
    return {y2Achse_->min(), y2Achse_->max()};
}

QString TxyGraph::FehlerAnzeige() const
{
    return fehlerText_->isVisible() ? fehlerText_->text() : QString();
}

double TxyGraph::GetMouseX(const QPoint& pixel) const
{
    const TBereich b = XBereich();
    const double anteil = Anteil(pixel).x();
    // The left edge is Min unless the axis is reversed.
    return xAchse_->isReverse() ? b.Max - anteil * (b.Max - b.Min) : b.Min + anteil * (b.Max - b.Min);
}

double TxyGraph::GetMouseY(const QPoint& pixel) const
{
    return Wert(YBereich(), Anteil(pixel).y(), yAchse_->isReverse());
}

double TxyGraph::GetMouseY2(const QPoint& pixel) const
{
    return Wert(Y2Bereich(), Anteil(pixel).y(), y2Achse_->isReverse());
}

TxyGraph::TMausTexte TxyGraph::MausTexte(const QPoint& pixel) const
{
    return {VonCp1252(TageszahlText(GetMouseX(pixel))),
            QString::fromStdString(FloatToStrFE(GetMouseY(pixel), 4, 2)),
            QString::fromStdString(FloatToStrFE(GetMouseY2(pixel), 4, 2))};
}

void TxyGraph::SaveToFile(const std::string& datei) const
{
    SpeichereGraph(modell_, datei);
}

void TxyGraph::ReadFromFile(const std::string& datei)
{
    modell_ = LiesGraph(datei);
    gezoomt_ = false;
    PasseLinienAn();
    // Every change of points keeps the extents of its series; a model read whole has none yet.
    for (int n = 1; n <= modell_.Anzahl(); ++n) {
        AktualisiereGrenzen(n);
    }
    if (plotting_) {
        ZeigeAlles();
    } else {
        veraltet_ = true;
    }
}

void TxyGraph::Print(QPrinter& drucker)
{
    TDruckjob job(drucker);
    QPainter maler;
    if (!job.Beginne(maler)) {
        // A print job that cannot begin throws before anything is drawn.
        throw EQvrFehler(DruckerOeffnetNicht);
    }
    const QRect seite = maler.viewport();
    QSize groesse = viewport()->size();
    // Example: a view of 800 x 400 on a page of 1000 x 1400 becomes 1000 x 500 at the page's top
    // left.
    groesse.scale(seite.size(), Qt::KeepAspectRatio);
    render(&maler, QRectF(seite.topLeft(), groesse), viewport()->rect());
    job.Beende(maler);
}

void TxyGraph::CopyToClipboard()
{
    // The image is the widget as it is on screen, cross wire included if shown.
    QApplication::clipboard()->setImage(grab().toImage());
}

void TxyGraph::ZeigeFadenkreuz(const QPoint& pixel)
{
    const QPointF p = chart_->mapFromScene(mapToScene(pixel));
    const QRectF flaeche = chart_->plotArea();
    // The cross wire shows only when enabled and the mouse is inside the plot area.
    const bool zeigen = modell_.Einstellungen.Fadenkreuz && flaeche.contains(p);
    kreuzWaagrecht_->setVisible(zeigen);
    kreuzSenkrecht_->setVisible(zeigen);
    if (zeigen) {
        kreuzWaagrecht_->setLine(flaeche.left(), p.y(), flaeche.right(), p.y());
        kreuzSenkrecht_->setLine(p.x(), flaeche.top(), p.x(), flaeche.bottom());
    }
}

// Zooming: Shift and a drag zooms into the dragged rectangle, Shift and a click shows all again.
void TxyGraph::mousePressEvent(QMouseEvent* event)
{
    // Shift with the left button starts a zoom drag instead of the view's usual handling.
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier)) {
        zoomt_ = true;
        zoomStart_ = event->position().toPoint();
        if (gummiband_ == nullptr) {
            // The rubber band is made on first use, as a child of the viewport.
            gummiband_ = new QRubberBand(QRubberBand::Rectangle, viewport());
        }
        gummiband_->setGeometry(QRect(zoomStart_, QSize()));
        gummiband_->show();
        event->accept();
        return;
    }
    // QGraphicsView's handler is called directly, so QChartView's own mouse handling is passed
    // over.
    QGraphicsView::mousePressEvent(event);
}

void TxyGraph::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pixel = event->position().toPoint();
    if (zoomt_) {
        // The band spans from the press point to the mouse in whichever direction the drag goes.
        gummiband_->setGeometry(QRect(zoomStart_, pixel).normalized());
    }
    ZeigeFadenkreuz(pixel);
    // Sent on every move, so listeners can update position texts from MausTexte.
    emit MausBewegt(pixel);
    QGraphicsView::mouseMoveEvent(event);
}

void TxyGraph::mouseReleaseEvent(QMouseEvent* event)
{
    if (!zoomt_ || event->button() != Qt::LeftButton) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    zoomt_ = false;
    gummiband_->hide();
    const QRect rechteck = QRect(zoomStart_, event->position().toPoint()).normalized();
    // A rectangle under 4 pixels in either direction counts as a click and shows all again.
    if (rechteck.width() < 4 || rechteck.height() < 4) {
        gezoomt_ = false;
        ZeigeAchsen();
    } else {
        // The viewport rectangle is mapped into chart coordinates before zoomIn.
        chart_->zoomIn(chart_->mapFromScene(mapToScene(rechteck)).boundingRect());
        gezoomt_ = true;
        // The axes show the zoomed part now; showing all again sets every range anew.
        xStand_ = yStand_ = y2Stand_ = {};
    }
    // The zoomed or restored time range needs its own point selection.
    ZeigeAllePunkte();
    event->accept();
}

void TxyGraph::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    // Only a width change matters, since the points are chosen per column.
    if (event->size().width() != event->oldSize().width() && plotting_) {
        ZeigeAllePunkte();
    }
    // The plot area may have moved, so the error text is centred again.
    fehlerText_->setPos(chart_->plotArea().center() - fehlerText_->boundingRect().center());
}

} // namespace qvr
