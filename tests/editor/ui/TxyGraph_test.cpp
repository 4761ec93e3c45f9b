/*
 * Tests TxyGraph, a chart view whose series are numbered from 1. Series hold points with x in days
 * and y on either a first y axis or a reversed second one. Series(n) creates any missing lower
 * series as well. The tests look at the Qt chart through Linie, the axis ranges through XBereich,
 * YBereich and Y2Bereich, and the drawn output through GezeichnetePunkte and GezeichneteStuecke,
 * which the graph thins and draws itself. Settings travel as a whole through Einstellungen and
 * SetEinstellungen, and SetPlotting(false) holds back drawing until it is turned on again. Many
 * tests show the widget and process events so that plot-area pixels and mouse mapping are real.
 * Others write the model to a chart file in a temporary folder and read it back.
 */
#include "TxyGraph.h"

#include "Fehler.h"
#include "Gitterbild.h"
#include "Graphbild.h"
#include "QtDruck.h"
#include "TempOrdner.h"
#include "Zahlen.h"

#include <QApplication>
#include <QDateTimeAxis>
#include <QGraphicsLineItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QTest>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace qvr;

namespace {

// One time-axis unit is one day, so Tag + 8.0 / 24 is 08:00 and Tag + 0.5 is noon of this day.
constexpr double Tag = 46370.0; // 14.12.2026

class TxyGraphTest : public ::testing::Test
{
protected:
    // The width of 910 pixels sets the thinning bound of 4 * 910 + 2 drawn points used below.
    TxyGraphTest() { graph.resize(910, 450); }

    // Returns the first value axis attached to series n, which skips the time axis. It returns
    // nullptr if none is attached.
    QValueAxis* AchseVon(int n) const
    {
        for (QAbstractAxis* achse : graph.Linie(n)->attachedAxes()) {
            if (auto* wert = qobject_cast<QValueAxis*>(achse)) {
                return wert;
            }
        }
        return nullptr;
    }
    // Settings with fixed ranges, so that pixels and values map in a known way.
    void FesteBereiche()
    {
        TGraphEinstellungen e = graph.Einstellungen();
        e.X = {"Zeit", Tag, Tag + 1.0, false, true, false};
        e.Y = {"C", 0.0, 100.0, false, true, false};
        e.Y2 = {" ", -300.0, 300.0, false, false, true};
        graph.SetEinstellungen(e);
    }
    void Zeige()
    {
        graph.show();
        QApplication::processEvents();
    }

    TxyGraph graph;
};

TEST_F(TxyGraphTest, SeriesByNumberCarryTheirSettingsIntoTheChart)
{
    graph.SetLegendVisible(true); // a marker counts as visible only in a visible legend
    Zeige();
    // Asking for series 3 creates series 1 and 2 as well, so the count is 3.
    TSeries& drei = graph.Series(3);
    EXPECT_EQ(graph.SeriesCount(), 3);
    drei.SetActive(true);
    drei.SetLineColor(QColor(10, 20, 30));
    drei.SetLineStyle(TLinienStil::Gestrichelt);
    drei.SetDrawPoints(true);
    drei.SetName("Außentemperatur");
    drei.SetLegendStatus(LegendeGezeigt);
    // The second y axis is the reversed one on the right.
    drei.SetWhichYAxis(2);
    QLineSeries* linie = graph.Linie(3);
    EXPECT_EQ(linie->name(), "Außentemperatur");
    EXPECT_EQ(linie->pen().color(), QColor(10, 20, 30));
    EXPECT_EQ(linie->pen().style(), Qt::DashLine);
    EXPECT_TRUE(linie->pointsVisible());
    EXPECT_TRUE(linie->isVisible());
    ASSERT_NE(AchseVon(3), nullptr);
    EXPECT_TRUE(AchseVon(3)->isReverse());
    EXPECT_EQ(AchseVon(3)->alignment(), Qt::AlignRight);
    QApplication::processEvents(); // the legend lays its markers out
    EXPECT_TRUE(graph.chart()->legend()->markers(linie).at(0)->isVisible());
    EXPECT_EQ(graph.Modell().Serien[2].Name, "Au\xDF"
                                             "entemperatur");

    // Switching back to axis 1 moves the series onto the normal axis on the left, and hiding its
    // legend entry leaves the line visible.
    drei.SetWhichYAxis(1);
    drei.SetLegendStatus(LegendeVerborgen);
    QApplication::processEvents();
    EXPECT_FALSE(AchseVon(3)->isReverse());
    EXPECT_EQ(AchseVon(3)->alignment(), Qt::AlignLeft);
    EXPECT_FALSE(graph.chart()->legend()->markers(linie).at(0)->isVisible());
    EXPECT_TRUE(linie->isVisible());
    // Only deactivation hides the line itself.
    drei.SetActive(false);
    EXPECT_FALSE(linie->isVisible());
    // Series 1 and 2 came into being empty and inactive.
    EXPECT_FALSE(graph.Series(1).Active());
    EXPECT_FALSE(graph.Linie(1)->isVisible());
}

TEST_F(TxyGraphTest, SuspendedDrawingShowsEverythingOnResume)
{
    graph.Series(1).SetActive(true);
    // While plotting is off, added points and activation are kept but not drawn; SetPlotting(true)
    // draws them all at once.
    graph.SetPlotting(false);
    graph.Series(1).AddPunkte({{Tag, 1.0}, {Tag + 0.5, 2.0}});
    graph.Series(1).Add(Tag + 0.75, 3.0);
    graph.Series(2).SetActive(true);
    EXPECT_EQ(graph.GezeichnetePunkte(1).size(), 0);
    EXPECT_FALSE(graph.Linie(2)->isVisible());
    graph.SetPlotting(true);
    EXPECT_EQ(graph.GezeichnetePunkte(1).size(), 3);
    EXPECT_TRUE(graph.Linie(2)->isVisible());
    graph.Series(1).Clear();
    EXPECT_EQ(graph.GezeichnetePunkte(1).size(), 0);
    EXPECT_TRUE(graph.Series(1).Active()); // the settings stay
}

TEST_F(TxyGraphTest, AxesSizeThemselvesToTheDataOfTheActiveSeries)
{
    // Without data: the set ranges.
    EXPECT_EQ(graph.YBereich().Min, -10.0);
    EXPECT_EQ(graph.YBereich().Max, 40.0);
    EXPECT_EQ(graph.Y2Bereich().Min, -300.0);
    EXPECT_EQ(graph.Y2Bereich().Max, 300.0);

    TSeries& erste = graph.Series(1);
    erste.SetActive(true);
    erste.AddPunkte({{Tag + 8.0 / 24, 12.0}, {Tag + 9.5 / 24, 18.5}});
    TSeries& zweite = graph.Series(2);
    zweite.SetActive(true);
    zweite.SetWhichYAxis(2);
    zweite.AddPunkte({{Tag + 8.5 / 24, -40.0}, {Tag + 9.0 / 24, 250.0}});
    TSeries& aus = graph.Series(3);
    aus.AddPunkte({{Tag - 5.0, 1000.0}}); // inactive: does not count

    EXPECT_LE(graph.YBereich().Min, 12.0);
    EXPECT_GE(graph.YBereich().Max, 18.5);
    // The range fits the data and is not stretched down to zero.
    EXPECT_GT(graph.YBereich().Min, 0.0);
    EXPECT_LE(graph.Y2Bereich().Min, -40.0);
    EXPECT_GE(graph.Y2Bereich().Max, 250.0);
    // The time axis widens to whole steps: 08:00 .. 09:30 on quarter hours.
    EXPECT_NEAR(graph.XBereich().Min, Tag + 8.0 / 24, 1e-9);
    EXPECT_NEAR(graph.XBereich().Max, Tag + 9.5 / 24, 1e-9);

    // A new point outside moves the axis along.
    erste.Add(Tag + 11.0 / 24, 30.0);
    EXPECT_NEAR(graph.XBereich().Max, Tag + 11.0 / 24, 1e-9);
    EXPECT_GE(graph.YBereich().Max, 30.0);
    // Self-sizing to valid data raises no error text.
    EXPECT_TRUE(graph.FehlerAnzeige().isEmpty());
}

TEST_F(TxyGraphTest, ARangeWhoseMinimumIsNotBelowItsMaximumShowsTheErrorText)
{
    TGraphEinstellungen e = graph.Einstellungen();
    e.Y = {"C", 5.0, 5.0, false, true, false};
    graph.SetEinstellungen(e);
    EXPECT_EQ(graph.FehlerAnzeige(), "MAX/MINWerte inconsistent");
    e.Y.Max = 6.0;
    graph.SetEinstellungen(e);
    EXPECT_TRUE(graph.FehlerAnzeige().isEmpty());
    // A self-sizing axis without data keeps what it shows instead.
    graph.SetXMin(Tag + 3.0);
    graph.SetXMax(0.0);
    EXPECT_TRUE(graph.FehlerAnzeige().isEmpty());
}

TEST_F(TxyGraphTest, MousePositionsGiveTimeAndTheValuesOfBothAxes)
{
    FesteBereiche();
    Zeige();
    const QRectF flaeche = graph.chart()->plotArea();
    // Maps a fraction of the plot area, from 0 at the left or top to 1 at the right or bottom,
    // through chart and scene coordinates to a widget pixel.
    const auto pixel = [&](double fx, double fy) {
        return graph.mapFromScene(graph.chart()->mapToScene(
            QPointF(flaeche.left() + fx * flaeche.width(), flaeche.top() + fy * flaeche.height())));
    };
    const QPoint mitte = pixel(0.5, 0.5);
    // Tolerances are two pixels scaled by each axis span: one day for x, 100 for y and 600 for the
    // second y axis, which runs from -300 to 300.
    const double pixelX = 1.0 / flaeche.width();
    const double pixelY = 1.0 / flaeche.height();
    EXPECT_NEAR(graph.GetMouseX(mitte), Tag + 0.5, 2 * pixelX);
    EXPECT_NEAR(graph.GetMouseY(mitte), 50.0, 100.0 * 2 * pixelY);
    EXPECT_NEAR(graph.GetMouseY2(mitte), 0.0, 600.0 * 2 * pixelY);
    // Top left: the first axis at its maximum, the reversed second one at its minimum.
    const QPoint oben = pixel(0.0, 0.0);
    EXPECT_NEAR(graph.GetMouseX(oben), Tag, 2 * pixelX);
    EXPECT_NEAR(graph.GetMouseY(oben), 100.0, 100.0 * 2 * pixelY);
    EXPECT_NEAR(graph.GetMouseY2(oben), -300.0, 600.0 * 2 * pixelY);
}

TEST_F(TxyGraphTest, ShiftDragZoomsAndShiftClickShowsAllAgain)
{
    graph.Series(1).SetActive(true);
    graph.Series(1).AddPunkte({{Tag, 0.0}, {Tag + 1.0, 10.0}});
    Zeige();
    const QRectF flaeche = graph.chart()->plotArea();
    // A rectangle 200 by 100 pixels around the centre of the plot area is dragged with Shift held.
    const QPoint links = graph.mapFromScene(graph.chart()->mapToScene(flaeche.center() - QPointF(100, 50)));
    const QPoint rechts = graph.mapFromScene(graph.chart()->mapToScene(flaeche.center() + QPointF(100, 50)));
    QTest::mousePress(graph.viewport(), Qt::LeftButton, Qt::ShiftModifier, links);
    QTest::mouseMove(graph.viewport(), rechts);
    QTest::mouseRelease(graph.viewport(), Qt::LeftButton, Qt::ShiftModifier, rechts);
    const double breite = graph.XBereich().Max - graph.XBereich().Min;
    // The zoom covers well under half of the one-day data span and starts after its first point.
    EXPECT_LT(breite, 0.5);
    EXPECT_GT(graph.XBereich().Min, Tag);
    // New points do not undo the zoom.
    graph.Series(1).Add(Tag + 1.5, 5.0);
    EXPECT_DOUBLE_EQ(graph.XBereich().Max - graph.XBereich().Min, breite);
    // A Shift click without dragging resets to all data, which now reaches Tag + 1.5 because of
    // the later point.
    QTest::mouseClick(graph.viewport(), Qt::LeftButton, Qt::ShiftModifier, links);
    EXPECT_DOUBLE_EQ(graph.XBereich().Min, Tag);
    EXPECT_DOUBLE_EQ(graph.XBereich().Max, Tag + 1.5);
}

TEST_F(TxyGraphTest, LongSeriesAreThinnedForDrawingButKeptWhole)
{
    // One point per second over a whole day.
    std::vector<TGraphPunkt> tag(86400);
    for (int s = 0; s < 86400; ++s) {
        tag[static_cast<std::size_t>(s)] = {Tag + s / 86400.0, std::sin(s / 1000.0)};
    }
    graph.Series(1).SetActive(true);
    graph.Series(1).AddPunkte(tag);
    EXPECT_EQ(graph.Series(1).Punkte().size(), 86400u);
    // The bound allows at most four drawn points per pixel column plus two, 3642 for 910 pixels,
    // and the test expects more than one point per column.
    EXPECT_LE(graph.GezeichnetePunkte(1).size(), 4 * 910 + 2);
    EXPECT_GT(graph.GezeichnetePunkte(1).size(), 910);
    // The extremes of the curve are drawn.
    double min = 0.0;
    double max = 0.0;
    // Starting at 0 is harmless because the sine runs through both signs.
    for (const QPointF& p : graph.GezeichnetePunkte(1)) {
        min = std::min(min, p.y());
        max = std::max(max, p.y());
    }
    // Thinning must keep the extremes of each column, so the drawn curve still reaches ±1.
    EXPECT_NEAR(min, -1.0, 1e-6);
    EXPECT_NEAR(max, 1.0, 1e-6);
}

TEST_F(TxyGraphTest, DiscardingASeriesMovesTheLaterOnesDownWithTheirPoints)
{
    for (int n = 1; n <= 3; ++n) {
        graph.Series(n).SetActive(true);
        graph.Series(n).SetName(QString("Kurve %1").arg(n));
        graph.Series(n).Add(Tag, n);
    }
    // Discarding series 2 shifts series 3 into its place, with its name, points, chart series and
    // drawn line.
    graph.DiscardSeries(2);
    ASSERT_EQ(graph.SeriesCount(), 2);
    EXPECT_EQ(graph.Series(2).Name(), "Kurve 3");
    EXPECT_EQ(graph.Series(2).Punkte(), (std::vector<TGraphPunkt>{{Tag, 3.0}}));
    EXPECT_EQ(graph.Linie(2)->name(), "Kurve 3");
    EXPECT_EQ(graph.GezeichnetePunkte(2).at(0).y(), 3.0);
    EXPECT_EQ(graph.chart()->series().size(), 2) << "a chart series for each series";
}

TEST_F(TxyGraphTest, AChartFileReplacesSettingsSeriesAndPoints)
{
    TTempOrdner ordner;
    graph.SetGraphTitle("Heizung");
    graph.SetLegendVisible(true);
    graph.Series(1).SetActive(true);
    graph.Series(1).SetName("Vorlauf");
    graph.Series(1).AddPunkte({{Tag, 55.0}, {Tag + 0.1, 56.5}});
    graph.Series(2).SetWhichYAxis(2);
    graph.SaveToFile(ordner / "ubso.gra");
    // The model snapshot is compared after reading and again after a failed read.
    const TGraphModell gespeichert = graph.Modell();

    TxyGraph anderer;
    // A series the other graph had before reading must disappear, because the file replaces all
    // series.
    anderer.Series(5).SetActive(true);
    anderer.ReadFromFile(ordner / "ubso.gra");
    EXPECT_EQ(anderer.Modell(), gespeichert);
    EXPECT_EQ(anderer.SeriesCount(), 2);
    EXPECT_EQ(anderer.chart()->series().size(), 2) << "a chart series for each series";
    EXPECT_EQ(anderer.GezeichnetePunkte(1).size(), 2);
    EXPECT_EQ(anderer.chart()->title(), "Heizung");
    EXPECT_TRUE(anderer.chart()->legend()->isVisible());

    // The file declares five data lines but ends after the header, so reading throws and the model
    // keeps what it had.
    ordner.Schreibe("kaputt.gra", "QVRGRAPH 1\r\n[Serie 1]\r\nDaten=5\r\n");
    EXPECT_THROW(anderer.ReadFromFile(ordner / "kaputt.gra"), EQvrFehler);
    EXPECT_EQ(anderer.Modell(), gespeichert);
}

} // namespace

namespace {

// Returns one point per second from Tag on, following a sine of amplitude 10.
std::vector<TGraphPunkt> Tag1Sekunde(int sekunden)
{
    std::vector<TGraphPunkt> tag(static_cast<std::size_t>(sekunden));
    for (int s = 0; s < sekunden; ++s) {
        tag[static_cast<std::size_t>(s)] = {Tag + s / 86400.0, std::sin(s / 700.0) * 10.0};
    }
    return tag;
}

} // namespace

// A sample appended to a long recording changes only the end of its line, and the line is the
// one a full redraw gives: the same thinned points.
TEST_F(TxyGraphTest, ASampleAppendedToALongLineDrawsItAsAFullRedrawWould)
{
    Zeige();
    TSeries& serie = graph.Series(1);
    serie.SetActive(true);
    // Most of the day arrives at once; the last 600 seconds arrive one by one, with a jump of 30
    // every 97 seconds.
    serie.AddPunkte(Tag1Sekunde(86400 - 600));
    for (int s = 86400 - 600; s < 86400; ++s) {
        serie.Add(Tag + s / 86400.0, std::sin(s / 700.0) * 10.0 + (s % 97 == 0 ? 30.0 : 0.0));
    }
    const QList<QPointF> folgend = graph.GezeichnetePunkte(1);
    // The chart series holds no points; the graph draws the line itself.
    EXPECT_TRUE(graph.Linie(1)->points().isEmpty()) << "the chart series carries the legend only";
    // A full redraw of the same points.
    graph.SetPlotting(false);
    serie.SetActive(true);
    graph.SetPlotting(true);
    EXPECT_EQ(graph.GezeichnetePunkte(1), folgend);
    EXPECT_LE(folgend.size(), 4 * graph.width() + 2);
}

namespace {

// One hour in day units.
constexpr double Stunde = 1.0 / 24.0;

// A day of samples every `schritt` seconds of a value of 50 that was no number from 10:00 to
// 14:00.
std::vector<TGraphPunkt> TagMitLuecke(int schritt)
{
    std::vector<TGraphPunkt> tag;
    for (int s = 0; s < 86400; s += schritt) {
        const double x = Tag + s / 86400.0;
        // The gap covers seconds 36000 to 50399, from 10:00 up to but not including 14:00.
        const bool luecke = s >= 10 * 3600 && s < 14 * 3600;
        tag.push_back({x, luecke ? std::numeric_limits<double>::quiet_NaN() : 50.0});
    }
    return tag;
}

QTime Uhrzeit(const QPointF& punkt)
{
    // Drawn points carry x as milliseconds since the epoch, not in days, so it converts directly
    // to a clock time.
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(punkt.x())).time();
}

} // namespace

// The line of a value that was no number for four hours stops at the last point before and goes
// on from the first point after, in its chart series and on the screen, however its points came.
TEST_F(TxyGraphTest, AGapInTheValuesBreaksTheLineHoweverItIsDrawn)
{
    TTempOrdner ordner;
    struct TFall
    {
        const char* Name;
        int Schritt; // seconds between samples
        std::function<void(const std::vector<TGraphPunkt>&)> Fuelle;
    };
    const TFall faelle[] = {
        {"a few points at once", 900, [this](const auto& p) { graph.Series(1).AddPunkte(p); }},
        {"a day of seconds, thinned", 1, [this](const auto& p) { graph.Series(1).AddPunkte(p); }},
        {"sampled point by point, thinned", 10,
         [this](const auto& p) {
             for (const TGraphPunkt& punkt : p) {
                 graph.Series(1).Add(punkt.X, punkt.Y);
             }
         }},
        {"read back from a chart file", 1,
         [&](const auto& p) {
             graph.Series(1).AddPunkte(p);
             graph.SaveToFile(ordner / "ubso.gra");
             graph.ClearAll();
             graph.ReadFromFile(ordner / "ubso.gra");
             ASSERT_EQ(graph.Series(1).Punkte().size(), p.size()) << "the points that are no number are kept";
             // With one sample per second, index 11 * 3600 is the 11:00 sample, inside the gap.
             EXPECT_TRUE(std::isnan(graph.Series(1).Punkte()[11 * 3600].Y));
         }},
        {"zoomed into 08:00 to 16:00", 1,
         [this](const auto& p) {
             graph.Series(1).AddPunkte(p);
             const QRectF f = graph.chart()->plotArea();
             // With the fixed 0 to 100 range, values 60 and 40 map to pixels inside the plot area,
             // and hour 8 to 16 maps across its width.
             const auto pixel = [&](double stunde, double wert) {
                 return graph.mapFromScene(graph.chart()->mapToScene(
                     QPointF(f.left() + stunde / 24.0 * f.width(), f.bottom() - wert / 100.0 * f.height())));
             };
             QTest::mousePress(graph.viewport(), Qt::LeftButton, Qt::ShiftModifier, pixel(8.0, 60.0));
             QTest::mouseMove(graph.viewport(), pixel(16.0, 40.0));
             QTest::mouseRelease(graph.viewport(), Qt::LeftButton, Qt::ShiftModifier, pixel(16.0, 40.0));
             EXPECT_NEAR(graph.XBereich().Min, Tag + 8.0 * Stunde, 0.05 * Stunde);
         }},
    };
    FesteBereiche();
    Zeige();
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        graph.ClearAll();
        // Each case starts from the same fixed ranges and series settings after the previous case
        // is cleared.
        FesteBereiche();
        graph.Series(1).SetActive(true);
        graph.Series(1).SetLineColor(Qt::red);
        f.Fuelle(TagMitLuecke(f.Schritt));
        QApplication::processEvents();

        const QList<QPolygonF> stuecke = graph.GezeichneteStuecke(1);
        ASSERT_EQ(stuecke.size(), 2);
        // The last point before the gap is one step before 10:00; for a step of 900 seconds that
        // is 09:45.
        const QTime letzte = QTime(10, 0).addSecs(-f.Schritt);
        EXPECT_EQ(Uhrzeit(stuecke[0].back()), letzte);
        EXPECT_EQ(Uhrzeit(stuecke[1].front()), QTime(14, 0));

        // The gap on screen is the stretch of columns without the red line; its edges must lie
        // within two columns of the last point before the gap and of 14:00.
        const test::TSpaltenluecke luecke = test::LueckeAufDemSchirm(graph, Qt::red);
        const auto spalte = [this](QTime zeit) {
            return test::Spalte(graph, Tag + zeit.msecsSinceStartOfDay() / 86'400'000.0);
        };
        EXPECT_NEAR(luecke.Von, spalte(letzte), 2.0);
        EXPECT_NEAR(luecke.Von + luecke.Breite, spalte(QTime(14, 0)), 2.0);
    }
}

// The graph draws its lines itself, where the chart places their points: on either y axis, the
// second one reversed, and on a reversed time axis; a point between two gaps is a dot.
TEST_F(TxyGraphTest, ALineIsDrawnWhereTheChartPlacesItsPoints)
{
    struct TFall
    {
        const char* Name;
        int YAchse;
        bool ZeitUmgekehrt;
    };
    const TFall faelle[] = {
        {"first axis", 1, false}, {"second axis, reversed", 2, false}, {"time reversed", 1, true}};
    FesteBereiche();
    Zeige();
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        TGraphEinstellungen e = graph.Einstellungen();
        e.X.Umgekehrt = f.ZeitUmgekehrt;
        graph.SetEinstellungen(e);
        graph.ClearAll();
        TSeries& serie = graph.Series(1);
        serie.SetActive(true);
        serie.SetLineColor(Qt::red);
        serie.SetWhichYAxis(f.YAchse);
        // The NaN at Tag + 0.8 isolates the point at Tag + 0.9, which must still appear as a dot.
        constexpr double nan = std::numeric_limits<double>::quiet_NaN();
        serie.AddPunkte(
            {{Tag + 0.2, 20.0}, {Tag + 0.5, 80.0}, {Tag + 0.7, 50.0}, {Tag + 0.8, nan}, {Tag + 0.9, 30.0}});
        QApplication::processEvents();
        const QImage bild = graph.grab().toImage();
        for (const QPointF& punkt : graph.GezeichnetePunkte(1)) {
            // Each drawn point is mapped through the chart's own placement for Linie(1) to a
            // widget pixel. A 3 by 3 square around it must contain red.
            const QPoint pixel = graph.mapFromScene(
                graph.chart()->mapToScene(graph.chart()->mapToPosition(punkt, graph.Linie(1))));
            EXPECT_GT(test::Zaehle(bild, QRect(pixel - QPoint(1, 1), QSize(3, 3)), Qt::red), 0)
                << "at " << pixel.x() << ", " << pixel.y();
        }
    }
}

// A chart file may hold points no time axis shows (NaN, a billion hours from now, an infinite
// value) and ranges that are no ranges: such points are kept but not drawn, the line breaks at
// them, and such a range shows the error text; nothing of it is computed with.
TEST_F(TxyGraphTest, PointsAndRangesThatCannotBeShownAreLeftOut)
{
    TTempOrdner ordner;
    const std::string stunden = FloatToStr(1e15 / 24.0);
    // Of the seven points, only the first (value 1) and the last (value 5) can be drawn. The x
    // range from nan to 1e300 with self-sizing off is no range.
    ordner.Schreibe("seltsam.gra", "QVRGRAPH 1\r\n[X-Achse]\r\nMin=nan\r\nMax=1e300\r\nAutomatisch=0\r\n"
                                   "[Serie 1]\r\nAktiv=1\r\nDaten=7\r\n46370;1\r\nnan;2\r\n46370.5;nan\r\n" +
                                       stunden + ";3\r\n-" + stunden +
                                       ";4\r\n46370.25;inf\r\n46370.75;5\r\n");
    graph.ReadFromFile(ordner / "seltsam.gra");
    ASSERT_EQ(graph.Series(1).Punkte().size(), 7u) << "the file's points are all kept";
    const QList<QPolygonF> gezeichnet = graph.GezeichneteStuecke(1);
    ASSERT_EQ(gezeichnet.size(), 2) << "the points between break the line";
    EXPECT_EQ(gezeichnet[0].size(), 1);
    EXPECT_EQ(gezeichnet[0].front().y(), 1.0);
    EXPECT_EQ(gezeichnet[1].front().y(), 5.0);
    EXPECT_EQ(graph.FehlerAnzeige(), "MAX/MINWerte inconsistent");

    // Self-sizing, the time axis spans the drawable points alone.
    TGraphEinstellungen e = graph.Einstellungen();
    // Switching the time axis to self-sizing clears the error and fits the axis to the two
    // drawable points.
    e.X.Automatisch = true;
    graph.SetEinstellungen(e);
    EXPECT_TRUE(graph.FehlerAnzeige().isEmpty());
    EXPECT_GE(graph.XBereich().Min, Tag - 1.0);
    EXPECT_LE(graph.XBereich().Max, Tag + 2.0);
    // The infinite value is not counted, so the y range stays small.
    EXPECT_LE(graph.YBereich().Max, 100.0);
}

// A plot area that moves under the cross wire takes it away until the mouse moves again, so
// that it is neither shown nor printed where the mouse no longer is.
TEST_F(TxyGraphTest, TheCrossWireGoesWhenThePlotAreaMoves)
{
    FesteBereiche();
    graph.SetCrossWire(true);
    Zeige();
    // Counts the visible line items in the chart, which are the two lines of the cross wire once
    // the mouse is over the plot area.
    const auto sichtbar = [this] {
        int linien = 0;
        for (QGraphicsItem* teil : graph.chart()->childItems()) {
            if (auto* linie = dynamic_cast<QGraphicsLineItem*>(teil);
                linie != nullptr && linie->isVisible()) {
                ++linien;
            }
        }
        return linien;
    };
    const QPoint mitte = graph.mapFromScene(graph.chart()->mapToScene(graph.chart()->plotArea().center()));
    // Two moves make sure the second one is a real change of position.
    QTest::mouseMove(graph.viewport(), mitte + QPoint(1, 1));
    QTest::mouseMove(graph.viewport(), mitte);
    ASSERT_EQ(sichtbar(), 2);
    // Showing the legend with an entry shrinks the plot area, which must hide the cross wire.
    graph.SetLegendVisible(true);
    graph.Series(1).SetActive(true);
    graph.Series(1).SetLegendStatus(LegendeGezeigt);
    QApplication::processEvents();
    EXPECT_EQ(sichtbar(), 0);
    // The next mouse move brings both lines back.
    QTest::mouseMove(graph.viewport(), mitte + QPoint(2, 0));
    EXPECT_EQ(sichtbar(), 2);
}
