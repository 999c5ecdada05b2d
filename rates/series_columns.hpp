// The points a chart draws of a period: its runs of days with rates (a day without one breaks the
// line), each thinned to the lowest and highest point of every pixel column, so that no extreme
// is lost however many days the period holds.
#pragma once

#include <span>
#include <vector>

#include "rates/rate_history.hpp"

namespace varnotel {

// The runs of `points` (days in ascending order, NaN where no rate was published) as lines to draw
// across `columns` columns spanning the days `first` to `last`: each run keeps its first and last
// point and, in every column it crosses, its lowest and highest point, in day order. A column
// holding at most two points of a run keeps them all. Points outside first..last are left out.
std::vector<std::vector<SeriesPoint>> drawnRuns(std::span<const SeriesPoint> points, int first, int last,
                                                int columns);

}  // namespace varnotel
