// Which points of a long series a chart needs to draw it: a line over tens of thousands of points
// on a few hundred pixel columns looks the same when each column keeps only its first, lowest,
// highest and last point.
#pragma once

#include "Graphmodell.h"

#include <cstddef>
#include <vector>

namespace qvr {

// The indices, in order, of the points of `punkte` that draw the same line over the x range
// [x0, x1] on `spalten` pixel columns: per column the first, the lowest, the highest and the
// last point, and the nearest point outside the range on either side, so that the line leaves
// the plot at its edges. All points when there are not many more than that, when the range is
// empty, or when the points are not in x order.
std::vector<std::size_t> SichtbarePunkte(const std::vector<TGraphPunkt>& punkte, double x0, double x1,
                                         int spalten);

} // namespace qvr
