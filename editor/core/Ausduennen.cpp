#include "Ausduennen.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace qvr {
namespace {

std::vector<std::size_t> Alle(std::size_t n)
{
    std::vector<std::size_t> indizes(n);
    std::iota(indizes.begin(), indizes.end(), std::size_t{0});
    return indizes;
}

// The points of one pixel column.
struct TSpalte
{
    std::size_t Erster = 0;
    std::size_t Letzter = 0;
    std::size_t Tiefster = 0;
    std::size_t Hoechster = 0;

    void Beginne(std::size_t i) { Erster = Letzter = Tiefster = Hoechster = i; }
    void Dazu(std::size_t i, const std::vector<TGraphPunkt>& p)
    {
        Letzter = i;
        if (p[i].Y < p[Tiefster].Y) {
            Tiefster = i;
        }
        if (p[i].Y > p[Hoechster].Y) {
            Hoechster = i;
        }
    }
    void Gib(std::vector<std::size_t>& indizes) const
    {
        std::size_t vier[] = {Erster, Tiefster, Hoechster, Letzter};
        std::sort(std::begin(vier), std::end(vier));
        for (const std::size_t i : vier) {
            if (indizes.empty() || indizes.back() < i) {
                indizes.push_back(i);
            }
        }
    }
};

} // namespace

std::vector<std::size_t> SichtbarePunkte(const std::vector<TGraphPunkt>& punkte, double x0, double x1,
                                         int spalten)
{
    const std::size_t n = punkte.size();
    const bool geordnet = std::is_sorted(
        punkte.begin(), punkte.end(), [](const TGraphPunkt& a, const TGraphPunkt& b) { return a.X < b.X; });
    if (spalten < 1 || n <= 4 * static_cast<std::size_t>(spalten) + 2 || !(x0 < x1) || !geordnet) {
        return Alle(n);
    }
    const auto vorX = [](const TGraphPunkt& p, double x) { return p.X < x; };
    const auto bisX = [](double x, const TGraphPunkt& p) { return x < p.X; };
    // [anfang, ende): the points inside the range.
    const auto anfang =
        static_cast<std::size_t>(std::lower_bound(punkte.begin(), punkte.end(), x0, vorX) - punkte.begin());
    const auto ende =
        static_cast<std::size_t>(std::upper_bound(punkte.begin(), punkte.end(), x1, bisX) - punkte.begin());
    std::vector<std::size_t> indizes;
    indizes.reserve(4 * static_cast<std::size_t>(spalten) + 2);
    if (anfang > 0) {
        indizes.push_back(anfang - 1);
    }
    const double proSpalte = spalten / (x1 - x0);
    TSpalte spalte;
    long long aktuelle = -1;
    for (std::size_t i = anfang; i < ende; ++i) {
        const auto nummer = std::min(static_cast<long long>((punkte[i].X - x0) * proSpalte), spalten - 1LL);
        if (nummer != aktuelle) {
            if (aktuelle >= 0) {
                spalte.Gib(indizes);
            }
            spalte.Beginne(i);
            aktuelle = nummer;
        } else {
            spalte.Dazu(i, punkte);
        }
    }
    if (aktuelle >= 0) {
        spalte.Gib(indizes);
    }
    if (ende < n) {
        indizes.push_back(ende);
    }
    return indizes;
}

} // namespace qvr
