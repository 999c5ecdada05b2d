// A currency's rates over time as a chart draws them: the euro rate day by day (a legacy
// currency's fixed rate from its joining day on), the cross rate against another currency, the
// lowest, highest and latest rate of a period, and the period as text.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rates/rate_history.hpp"

namespace varnotel {

// Units of `code` per euro on every day held, oldest first; NaN where none was published. A
// legacy currency has the rates published before its joining day and its fixed rate on every
// day from then on. Empty when no day gives the currency a rate.
std::vector<SeriesPoint> euroSeries(const RateHistory& history, std::string_view code);
// Whether euroSeries(history, code) holds any rate, told without building it.
bool hasEuroSeries(const RateHistory& history, std::string_view code);

// Units of `code` per unit of `against` on every day held, from the two euro rates; NaN where
// either has none. Empty when either series is.
std::vector<SeriesPoint> crossSeries(const RateHistory& history, std::string_view code,
                                     std::string_view against);

// The points of the days from `first` to `last`, both included.
std::span<const SeriesPoint> period(std::span<const SeriesPoint> points, int first, int last);

struct SeriesSummary {
  bool any = false;  // false when no day of the period has a rate
  SeriesPoint lowest;
  SeriesPoint highest;
  SeriesPoint latest;
};
SeriesSummary summary(std::span<const SeriesPoint> points);

// One line per day with a rate: "YYYY-MM-DD", TAB, the rate in its shortest exact form with
// `decimalSeparator`, LF.
std::string seriesText(std::span<const SeriesPoint> points, std::string_view decimalSeparator);

}  // namespace varnotel
