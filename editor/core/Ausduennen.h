// Which points of a long series a chart needs to draw it: a line over tens of thousands of points
// on a few hundred pixel columns looks the same when each column keeps only its first, lowest,
// highest and last point.
#pragma once

#include "Graphmodell.h"
#include "Tageszahl.h"

#include <cstddef>
#include <vector>

namespace qvr {

// Larger values are no readings of a plant, and the steps of an axis over them would overflow.
inline constexpr double GroessterKurvenwert = 1e300;

// A point a chart can draw: its time a date the time axis shows, its value a number not beyond
// GroessterKurvenwert. Others (NaN, an infinity, a time a billion hours away) are not drawn, and
// a line breaks where they are.
constexpr bool Zeigbar(const TGraphPunkt& p)
{
    return ZeigbareTageszahl(p.X) && p.Y >= -GroessterKurvenwert && p.Y <= GroessterKurvenwert;
}

// The points of one series that draw its line over the x range [x0, x1] on `spalten` pixel
// columns: per column the first, the lowest, the highest and the last point, and the nearest point
// outside the range on either side, so that the line leaves the plot at its edges. All points when
// there are not many more than that, when the range is empty, or when the points are not in x
// order. A point that cannot be drawn breaks the line: the first of them after a drawn point is
// among the drawn points, and the line goes on from the next drawn point after it; the others are
// left out. So a gap stays a gap however many points share a column, and a point before the
// range joins the line only when no gap lies between.
//
// A series that grows is followed point by point: a point appended in x order changes at most the
// last column, so a sample costs the same however many points the series holds.
class TAusduennung
{
public:
    // Starts afresh with every point of `punkte`.
    void Neu(const std::vector<TGraphPunkt>& punkte, double x0, double x1, int spalten);
    // Takes the points appended to `punkte` since the last call. Returns the first position of
    // Indizes() that changed; its old length when only points were added or none changed.
    std::size_t Dazu(const std::vector<TGraphPunkt>& punkte);

    // The drawn points, in x order, as indices into the series; a point among them that cannot
    // be drawn (Zeigbar) marks a break of the line.
    const std::vector<std::size_t>& Indizes() const { return AlleZeigen() ? alle_ : duenn_; }

private:
    // The points of one pixel column.
    struct TSpalte
    {
        std::size_t Erster = 0;
        std::size_t Letzter = 0;
        std::size_t Tiefster = 0;
        std::size_t Hoechster = 0;
        double TiefsterWert = 0.0;
        double HoechsterWert = 0.0;

        void Beginne(std::size_t i, double y)
        {
            Erster = Letzter = Tiefster = Hoechster = i;
            TiefsterWert = HoechsterWert = y;
        }
        void Dazu(std::size_t i, double y)
        {
            Letzter = i;
            if (y < TiefsterWert) {
                Tiefster = i;
                TiefsterWert = y;
            }
            if (y > HoechsterWert) {
                Hoechster = i;
                HoechsterWert = y;
            }
        }
        // Appends the column's points in order, each once.
        void Gib(std::vector<std::size_t>& indizes) const;
    };

    bool Duennbar() const;
    // Up to this many drawable points are all drawn.
    std::size_t Schwelle() const { return 4 * static_cast<std::size_t>(spalten_) + 2; }
    bool AlleZeigen() const;
    void Nimm(const std::vector<TGraphPunkt>& punkte, std::size_t i, bool duennbar);
    // Point k into the list of all drawn points: a drawable one, or the break after one.
    void NimmInAlle(const std::vector<TGraphPunkt>& punkte, std::size_t k);
    // Takes the points from gelesen_ on while they fall into the last column, as most do: the
    // loop that a day of points runs through. Returns where it stopped.
    std::size_t InDerSpalte(const std::vector<TGraphPunkt>& punkte);
    // Point i, appended in x order, into the thinned points.
    void Duenne(const std::vector<TGraphPunkt>& punkte, std::size_t i);
    // Point i, which cannot be drawn, breaks the thinned line.
    void BrichDuenn(std::size_t i);
    // The open column's points written for good.
    void SchliesseSpalte();
    // The thinned points written out behind the columns that are done.
    void Ausgeben();

    double x0_ = 0.0;
    double x1_ = 0.0;
    int spalten_ = 0;
    double proSpalte_ = 0.0;
    std::size_t gelesen_ = 0; // points of the series taken, drawable or not
    std::size_t zeigbar_ = 0; // drawable points among them
    bool geordnet_ = true;
    double letztesX_ = 0.0;
    // Every drawable point and the breaks, kept while there are few of them or when they are
    // out of order.
    std::vector<std::size_t> alle_;
    // The thinned points: the one before the range, the columns, the first one after it. Up to
    // festeEnde_ they are written for good; the last column and the point after the range
    // follow when they are asked for.
    std::vector<std::size_t> duenn_;
    std::size_t festeEnde_ = 0;
    std::size_t duennAb_ = 0; // the first position of duenn_ changed by the points being taken
    std::size_t vor_ = 0;     // the last point before the range, when vorher_
    std::size_t nach_ = 0;    // the first point after it, when nachher_
    bool vorher_ = false;
    bool nachher_ = false;
    bool imBereich_ = false; // a point in the range was taken
    bool offen_ = false;     // spalte_ takes points, until a new column or a gap breaks it off
    TSpalte spalte_;
    long long aktuelle_ = 0; // the open column's number
};

// The indices of the points `punkte` draws over [x0, x1] on `spalten` columns (see TAusduennung).
std::vector<std::size_t> SichtbarePunkte(const std::vector<TGraphPunkt>& punkte, double x0, double x1,
                                         int spalten);

} // namespace qvr
