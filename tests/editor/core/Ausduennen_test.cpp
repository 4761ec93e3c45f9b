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

TEST(Ausduennen, PointsThatCannotBeDrawnAreLeftOut)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double unendlich = std::numeric_limits<double>::infinity();
    const double milliardeStunden = 1e15 / 24.0;
    for (const int n : {50, 5000}) {
        auto punkte = Welle(n);
        const std::size_t schlecht[] = {0, 3, 17, 25, static_cast<std::size_t>(n) - 1};
        const TGraphPunkt falsch[] = {
            {nan, 1.0}, {1.0, nan}, {milliardeStunden, 0.0}, {-unendlich, 2.0}, {3.0, 1e308}};
        for (std::size_t k = 0; k < std::size(schlecht); ++k) {
            punkte[schlecht[k]] = falsch[k];
        }
        const auto gewaehlt = SichtbarePunkte(punkte, 0.0, n * 0.5, 20);
        ASSERT_FALSE(gewaehlt.empty()) << n;
        for (const std::size_t i : gewaehlt) {
            EXPECT_TRUE(Zeigbar(punkte[i])) << n << ": point " << i;
        }
        if (n == 50) {
            EXPECT_EQ(gewaehlt.size(), 45u) << "few points: every drawable one";
        }
    }
}

// A growing series, followed point by point, is drawn as the whole series would be, and what it
// reports as unchanged or fixed stays so: over a range with points before and after it, through
// the step from drawing all points to thinning, past points that cannot be drawn, and when the
// points leave x order.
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
        alle[777].Y = std::numeric_limits<double>::quiet_NaN();
        if (f.Rueckwaerts > 0) {
            alle[f.Rueckwaerts].X = 10.0;
        }
        std::vector<TGraphPunkt> punkte(alle.begin(), alle.begin() + 10);
        TAusduennung auswahl;
        auswahl.Neu(punkte, f.X0, f.X1, 50);
        std::vector<std::size_t> vorher = auswahl.Indizes();
        std::size_t fest = auswahl.Fest();
        for (std::size_t n = punkte.size(); n < alle.size(); ++n) {
            punkte.push_back(alle[n]);
            const std::size_t ab = auswahl.Dazu(punkte);
            const std::vector<std::size_t>& jetzt = auswahl.Indizes();
            ASSERT_EQ(jetzt, SichtbarePunkte(punkte, f.X0, f.X1, 50)) << f.Name << ", point " << n;
            ASSERT_LE(ab, std::min(vorher.size(), jetzt.size())) << f.Name << ", point " << n;
            ASSERT_TRUE(
                std::equal(vorher.begin(), vorher.begin() + static_cast<std::ptrdiff_t>(ab), jetzt.begin()))
                << f.Name << ", point " << n;
            if (ab > 0) {
                // The fixed points stayed, and they are no more than what is drawn.
                ASSERT_GE(ab, fest) << f.Name << ", point " << n;
                ASSERT_LE(auswahl.Fest(), jetzt.size()) << f.Name << ", point " << n;
            }
            vorher = jetzt;
            fest = auswahl.Fest();
        }
    }
}
