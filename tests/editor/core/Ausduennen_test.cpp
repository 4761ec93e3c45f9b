#include "Ausduennen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
