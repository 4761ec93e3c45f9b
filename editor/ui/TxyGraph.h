// The chart of the trend graph window: series of time and value points on a time axis and two
// y axes (the second on the right, running downwards), a legend, a cross wire, printing, the
// clipboard, its own chart file and a designer dialog. It shows a TGraphModell through Qt Charts;
// the model is what is saved, read and tested.
#pragma once

#include "Ausduennen.h"
#include "Graphmodell.h"

#include <QChartView>
#include <QColor>
#include <QPolygonF>
#include <QString>

#include <deque>
#include <vector>

class QDateTimeAxis;
class QGraphicsLineItem;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QPrinter;
class QRubberBand;
class QValueAxis;

namespace qvr {

class TLinienbild;
class TxyGraph;

// One series of the chart, by its number. Every change shows at once unless the chart's
// drawing is suspended (TxyGraph::SetPlotting).
class TSeries
{
public:
    // Removes all points; the settings stay.
    void Clear();
    void Add(double x, double y);
    // Appends many points at once: the way to fill a series with a day of samples.
    void AddPunkte(const std::vector<TGraphPunkt>& punkte);
    const std::vector<TGraphPunkt>& Punkte() const { return Daten().Daten; }

    bool Active() const { return Daten().Aktiv; }
    void SetActive(bool aktiv);
    QColor LineColor() const;
    void SetLineColor(const QColor& farbe);
    bool DrawPoints() const { return Daten().Punktmarken; }
    void SetDrawPoints(bool punkte);
    TLinienStil LineStyle() const { return Daten().Linie; }
    void SetLineStyle(TLinienStil stil);
    QString Name() const;
    void SetName(const QString& name);
    // LegendeGezeigt (3) or LegendeVerborgen (0).
    int LegendStatus() const { return Daten().Legende; }
    void SetLegendStatus(int status);
    // 1 or 2.
    int WhichYAxis() const { return Daten().YAchse; }
    void SetWhichYAxis(int achse);

private:
    friend class TxyGraph;
    TSeries(TxyGraph& graph, int nummer) : graph_(graph), nummer_(nummer) {}
    TGraphSerie& Daten();
    const TGraphSerie& Daten() const;

    TxyGraph& graph_;
    int nummer_;
};

class TxyGraph : public QChartView
{
    Q_OBJECT
public:
    explicit TxyGraph(QWidget* parent = nullptr);
    ~TxyGraph() override;

    // Series n (1-based), created empty on first use together with the series before it.
    TSeries& Series(int n);
    int SeriesCount() const { return modell_.Anzahl(); }
    // Removes every series.
    void ClearAll();
    // Removes series n from the chart; the series after it move down by one number.
    void DiscardSeries(int n);

    // Suspends drawing (false) while many changes are made, and shows them all on resume.
    void SetPlotting(bool an);
    bool Plotting() const { return plotting_; }

    double XMin() const { return modell_.Einstellungen.X.Min; }
    double XMax() const { return modell_.Einstellungen.X.Max; }
    void SetXMin(double x);
    void SetXMax(double x);
    QString GraphTitle() const;
    void SetGraphTitle(const QString& titel);
    bool CrossWire() const { return modell_.Einstellungen.Fadenkreuz; }
    void SetCrossWire(bool an);
    bool LegendVisible() const { return modell_.Einstellungen.Legende; }
    void SetLegendVisible(bool sichtbar);

    const TGraphEinstellungen& Einstellungen() const { return modell_.Einstellungen; }
    void SetEinstellungen(const TGraphEinstellungen& einstellungen);
    const TGraphModell& Modell() const { return modell_; }

    // The time (day number) and the values of the two y axes at a pixel of the widget.
    double GetMouseX(const QPoint& pixel) const;
    double GetMouseY(const QPoint& pixel) const;
    double GetMouseY2(const QPoint& pixel) const;
    // The same as the trend graph's status line writes them while the cross wire is on.
    struct TMausTexte
    {
        QString Zeit;
        QString Wert;
        QString Wert2;
    };
    TMausTexte MausTexte(const QPoint& pixel) const;

    // The chart file with settings, series and points (throws the file errors), and reading one
    // back, which replaces them all (a file that is no chart file throws and changes nothing).
    void SaveToFile(const std::string& datei) const;
    void ReadFromFile(const std::string& datei);
    // Prints the chart on one page, as large as the page allows. Throws the platform's error
    // when the page cannot reach the printer or its file.
    void Print(QPrinter& drucker);
    void CopyToClipboard();

    // The ranges the axes show now, in their own units (x in day numbers).
    struct TBereich
    {
        double Min = 0.0;
        double Max = 0.0;
    };
    TBereich XBereich() const;
    TBereich YBereich() const;
    TBereich Y2Bereich() const;
    // The text over the plot area when an axis has no sound range; empty otherwise.
    QString FehlerAnzeige() const;
    // The chart series of series n, with its name, pen, y axis and legend entry. It holds no
    // points: the graph draws the line itself, so that it can break it.
    QLineSeries* Linie(int n) const { return linien_.at(static_cast<std::size_t>(n) - 1).Serie; }
    // The points series n draws now (x in milliseconds since 1970), in order, and the pieces
    // it draws them in, each joined from point to point: a gap lies between two pieces.
    QList<QPointF> GezeichnetePunkte(int n) const;
    QList<QPolygonF> GezeichneteStuecke(int n) const;

signals:
    // The mouse moved over the chart, at this pixel of the widget.
    void MausBewegt(const QPoint& pixel);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TSeries;
    // What a change of series n needs to show.
    enum class TAenderung
    {
        Aussehen,
        Punkte,
        NeuerPunkt
    };
    void Geaendert(int n, TAenderung was);
    void ZeigeSerie(int n);
    void AktualisiereGrenzen(int n);
    // The points of series n that draw its line over the time axis as it stands.
    void ZeigePunkte(int n);
    void ZeigeAllePunkte();
    // The same after points were appended to series n: mostly only the end of its line.
    void ZeigeNeuePunkte(int n);
    // Hands the drawn points of series n to its line, from position `ab` of them on.
    void GibLinie(int n, std::size_t ab);
    // Sizes the axes to the data; `neu` is the series that just got a point, which leaves
    // a value axis alone as long as it shows the point. True when the time axis shows another
    // range than before.
    bool ZeigeAchsen(int neu = 0);
    void ZeigeEinstellungen();
    void ZeigeAlles();
    void ZeigeFadenkreuz(const QPoint& pixel);
    void PasseLinienAn();
    // Position 0..1 of a pixel across and down the plot area.
    QPointF Anteil(const QPoint& pixel) const;

    TGraphModell modell_;
    std::deque<TSeries> griffe_; // handles by series number, stable addresses
    QChart* chart_;
    QDateTimeAxis* xAchse_;
    QValueAxis* yAchse_;
    QValueAxis* y2Achse_;
    QGraphicsLineItem* kreuzWaagrecht_;
    QGraphicsLineItem* kreuzSenkrecht_;
    QGraphicsSimpleTextItem* fehlerText_;
    // The extent of the drawable points of a series, so that a new point does not scan them all.
    struct TGrenzen
    {
        double XMin, XMax, YMin, YMax;
        bool Leer = true;
        void Dazu(const TGraphPunkt& p);
    };
    // The line of one series: its chart series, empty, for the legend and the axes, and the
    // item that draws its points.
    struct TLinie
    {
        QLineSeries* Serie = nullptr;
        TLinienbild* Bild = nullptr;
        TAusduennung Auswahl; // which points are drawn
        TGrenzen Grenzen;
    };
    std::vector<TLinie> linien_;
    // Takes the chart series and the item of a line out of the chart and deletes them.
    void EntferneLinie(TLinie& linie);
    // The ranges last given to the axes, so that one given again changes nothing.
    struct TAchsenstand
    {
        double Min = 0.0;
        double Max = 0.0;
        int Ticks = 0;
        bool Gesetzt = false;
        bool operator==(const TAchsenstand&) const = default;
    };
    TAchsenstand xStand_, yStand_, y2Stand_;
    QRubberBand* gummiband_ = nullptr;
    QPoint zoomStart_;
    bool zoomt_ = false;   // a Shift + drag is running
    bool gezoomt_ = false; // the axes show a zoomed part; data changes leave them alone
    bool plotting_ = true;
    bool veraltet_ = false; // something changed while drawing was suspended
};

} // namespace qvr
