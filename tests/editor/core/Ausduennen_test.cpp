#include "Ausduennen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <numeric>

using namespace qvr;

namespace {

std::vector<TGraphPunkt> Welle(int n)
{
    std::vector<TGraphPunkt> p(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        p[static_cast<std::size_t>(i)] = {i * 0.5, std::sin(i / 700.0) * 10.0 + (i % 17 == 0 ? 3.0 : 0.0)};
    }
    return p;
}

std::vector<std::size_t> Alle(std::size_t n)
{
    std::vector<std::size_t> i(n);
    std::iota(i.begin(), i.end(), std::size_t{0});
    return i;
}

} // namespace

TEST(Ausduennen, ShortUnorderedOrRangelessSeriesKeepEveryPoint)
{
    const auto kurz = Welle(402);
    EXPECT_EQ(SichtbarePunkte(kurz, 0.0, 1000.0, 100), Alle(402));
    auto ungeordnet = Welle(5000);
    std::swap(ungeordnet[10], ungeordnet[11]);
    EXPECT_EQ(SichtbarePunkte(ungeordnet, 0.0, 2500.0, 100), Alle(5000));
    EXPECT_EQ(SichtbarePunkte(Welle(5000), 7.0, 7.0, 100).size(), 5000u);
    EXPECT_TRUE(SichtbarePunkte({}, 0.0, 1.0, 100).empty());
}

TEST(Ausduennen, EachColumnKeepsItsFirstLowestHighestAndLastPoint)
{
    const auto punkte = Welle(86400);
    const double x0 = 10000.0;
    const double x1 = 30000.0;
    const int spalten = 300;
    const auto gewaehlt = SichtbarePunkte(punkte, x0, x1, spalten);
    ASSERT_LE(gewaehlt.size(), 4u * spalten + 2);
    ASSERT_TRUE(std::is_sorted(gewaehlt.begin(), gewaehlt.end()));
    ASSERT_EQ(std::adjacent_find(gewaehlt.begin(), gewaehlt.end()), gewaehlt.end());
    // The neighbours outside the range carry the line to the plot's edges.
    EXPECT_EQ(punkte[gewaehlt.front()].X, x0 - 0.5);
    EXPECT_EQ(punkte[gewaehlt.back()].X, x1 + 0.5);

    struct TSpalte
    {
        double Min = 1e300, Max = -1e300;
        std::size_t Erster = SIZE_MAX, Letzter = 0;
    };
    const auto spalte = [&](double x) {
        return std::min(static_cast<int>((x - x0) * spalten / (x1 - x0)), spalten - 1);
    };
    std::map<int, TSpalte> erwartet;
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        if (punkte[i].X >= x0 && punkte[i].X <= x1) {
            TSpalte& s = erwartet[spalte(punkte[i].X)];
            s.Min = std::min(s.Min, punkte[i].Y);
            s.Max = std::max(s.Max, punkte[i].Y);
            s.Erster = std::min(s.Erster, i);
            s.Letzter = std::max(s.Letzter, i);
        }
    }
    std::map<int, TSpalte> bekommen;
    for (const std::size_t i : gewaehlt) {
        if (punkte[i].X >= x0 && punkte[i].X <= x1) {
            TSpalte& s = bekommen[spalte(punkte[i].X)];
            s.Min = std::min(s.Min, punkte[i].Y);
            s.Max = std::max(s.Max, punkte[i].Y);
            s.Erster = std::min(s.Erster, i);
            s.Letzter = std::max(s.Letzter, i);
        }
    }
    ASSERT_EQ(bekommen.size(), erwartet.size());
    for (const auto& [nummer, s] : erwartet) {
        const TSpalte& b = bekommen[nummer];
        EXPECT_EQ(b.Min, s.Min) << nummer;
        EXPECT_EQ(b.Max, s.Max) << nummer;
        EXPECT_EQ(b.Erster, s.Erster) << nummer;
        EXPECT_EQ(b.Letzter, s.Letzter) << nummer;
    }
}

namespace {

// Checks how the drawn points `gewaehlt` break the line of `punkte`: a break (a point that cannot
// be drawn) follows a drawn point and no other break; two drawn points are joined only when no
// point between them cannot be drawn, and broken apart only when one cannot. Gives the number of
// breaks.
int PruefeBrueche(const std::vector<TGraphPunkt>& punkte, const std::vector<std::size_t>& gewaehlt)
{
    int brueche = 0;
    const std::size_t* letzter = nullptr; // the last drawn point
    bool gebrochen = false;
    for (const std::size_t& i : gewaehlt) {
        if (!Zeigbar(punkte[i])) {
            EXPECT_TRUE(letzter != nullptr && !gebrochen) << "a break at " << i << " breaks off no line";
            gebrochen = true;
            ++brueche;
            continue;
        }
        if (letzter != nullptr) {
            const bool luecke = std::any_of(punkte.begin() + static_cast<std::ptrdiff_t>(*letzter) + 1,
                                            punkte.begin() + static_cast<std::ptrdiff_t>(i),
                                            [](const TGraphPunkt& p) { return !Zeigbar(p); });
            EXPECT_EQ(luecke, gebrochen) << "between points " << *letzter << " and " << i;
        }
        letzter = &i;
        gebrochen = false;
    }
    return brueche;
}

} // namespace

TEST(Ausduennen, PointsThatCannotBeDrawnBreakTheLine)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double unendlich = std::numeric_limits<double>::infinity();
    const double milliardeStunden = 1e15 / 24.0;
    const TGraphPunkt falsch[] = {
        {nan, 1.0}, {1.0, nan}, {milliardeStunden, 0.0}, {-unendlich, 2.0}, {3.0, 1e308}};
    struct TFall
    {
        const char* Name;
        int N;
        double X0, X1;
        std::vector<std::size_t> Schlecht; // the points that cannot be drawn
        int Brueche;
        std::size_t Erster, Letzter; // the first and the last drawn point
    };
    const TFall faelle[] = {
        // All points drawn: the first is no break, a run of five is one, the last one ends the line.
        {"few points", 50, 0.0, 25.0, {0, 3, 17, 18, 19, 20, 21, 25, 49}, 4, 1, 49},
        // 250 points to a column: one point that cannot be drawn breaks its column.
        {"thinned", 5000, 0.0, 2500.0, {0, 3, 17, 25, 2600, 2601, 4999}, 5, 1, 4999},
        // The point before the range is not joined across a gap, the point after it stays apart.
        {"gaps at the range's edges", 5000, 1000.0, 2000.0, {100, 1999, 3000, 4001, 4002}, 2, 2000, 4003},
        {"a gap after the range", 5000, 1000.0, 2000.0, {4001, 4003}, 1, 1999, 4002},
        {"nothing drawable in the range", 5000, 1000.0, 1001.0, {2000, 2001, 2002}, 0, 2003, 2003},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        auto punkte = Welle(f.N);
        for (std::size_t k = 0; k < f.Schlecht.size(); ++k) {
            punkte[f.Schlecht[k]] = falsch[k % std::size(falsch)];
        }
        const auto gewaehlt = SichtbarePunkte(punkte, f.X0, f.X1, 20);
        ASSERT_FALSE(gewaehlt.empty());
        EXPECT_EQ(PruefeBrueche(punkte, gewaehlt), f.Brueche);
        EXPECT_EQ(gewaehlt.front(), f.Erster);
        EXPECT_EQ(gewaehlt.back(), f.Letzter);
        if (f.N == 50) {
            EXPECT_EQ(gewaehlt.size(), 41u + 4u) << "few points: every drawable one and the breaks";
        }
    }
}

// A growing series, followed point by point, is drawn as the whole series would be, and what it
// reports as unchanged stays so: over a range with points before and after it, through the step
// from drawing all points to thinning, past gaps of points that cannot be drawn (in a column, at
// the edges of the range, while drawing all points), and when the points leave x order.
TEST(Ausduennen, AppendedPointsAreThinnedAsTheWholeSeries)
{
    struct TFall
    {
        const char* Name;
        double X0, X1;
        std::size_t Rueckwaerts; // a point earlier in x at this index; 0 for none
    };
    const TFall faelle[] = {
        {"the whole range", 0.0, 750.0, 0},
        {"points before and after the range", 100.0, 450.0, 0},
        {"a range after every point", 5000.0, 6000.0, 0},
        {"out of order", 0.0, 750.0, 1200},
    };
    for (const TFall& f : faelle) {
        std::vector<TGraphPunkt> alle = Welle(1500);
        for (const std::size_t schlecht : {5, 6, 150, 199, 600, 601, 602, 777, 900, 901}) {
            alle[schlecht].Y = std::numeric_limits<double>::quiet_NaN();
        }
        if (f.Rueckwaerts > 0) {
            alle[f.Rueckwaerts].X = 10.0;
        }
        std::vector<TGraphPunkt> punkte(alle.begin(), alle.begin() + 10);
        TAusduennung auswahl;
        auswahl.Neu(punkte, f.X0, f.X1, 50);
        std::vector<std::size_t> vorher = auswahl.Indizes();
        for (std::size_t n = punkte.size(); n < alle.size(); ++n) {
            punkte.push_back(alle[n]);
            const std::size_t ab = auswahl.Dazu(punkte);
            const std::vector<std::size_t>& jetzt = auswahl.Indizes();
            ASSERT_EQ(jetzt, SichtbarePunkte(punkte, f.X0, f.X1, 50)) << f.Name << ", point " << n;
            ASSERT_LE(ab, std::min(vorher.size(), jetzt.size())) << f.Name << ", point " << n;
            ASSERT_TRUE(
                std::equal(vorher.begin(), vorher.begin() + static_cast<std::ptrdiff_t>(ab), jetzt.begin()))
                << f.Name << ", point " << n;
            vorher = jetzt;
        }
        SCOPED_TRACE(f.Name);
        PruefeBrueche(alle, vorher);
    }
}
