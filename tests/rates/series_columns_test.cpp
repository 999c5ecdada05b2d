#include "rates/series_columns.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace varnotel {
namespace {

// Days 0..n-1, each rate given (NaN for a day without one).
std::vector<SeriesPoint> series(const std::vector<double>& rates) {
  std::vector<SeriesPoint> points;
  for (std::size_t i = 0; i < rates.size(); ++i) points.push_back({static_cast<int>(i), rates[i]});
  return points;
}

// Each run as its days.
std::vector<std::vector<int>> daysOf(const std::vector<std::vector<SeriesPoint>>& runs) {
  std::vector<std::vector<int>> out;
  for (const auto& run : runs) {
    out.emplace_back();
    for (const SeriesPoint& p : run) out.back().push_back(p.day);
  }
  return out;
}

TEST(SeriesColumns, RunsAndTheirKeptDays) {
  struct Case {
    const char* what;
    std::vector<double> rates;
    int first, last, columns;
    std::vector<std::vector<int>> days;
  };
  const Case cases[] = {
      {"a column per day keeps every day", {1, 2, 3, 4}, 0, 3, 4, {{0, 1, 2, 3}}},
      {"two days a column are both kept", {1, 2, 3, 4}, 0, 3, 2, {{0, 1, 2, 3}}},
      {"one column: the ends, the lowest and the highest", {5, 1, 4, 9, 3, 6}, 0, 5, 1, {{0, 1, 3, 5}}},
      {"per column its lowest and highest", {5, 1, 4, 2, 9, 3, 8, 7}, 0, 7, 2, {{0, 1, 4, 5, 7}}},
      {"a day without a rate breaks the line", {1, 2, NAN, 4, 5}, 0, 4, 5, {{0, 1}, {3, 4}}},
      {"days outside the period are left out", {9, 1, 2, 3, 9}, 1, 3, 3, {{1, 2, 3}}},
      {"no day with a rate, no line", {NAN, NAN}, 0, 1, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(daysOf(drawnRuns(series(c.rates), c.first, c.last, c.columns)), c.days);
  }
}

// Thirty thousand days over 700 columns: a few points per column, the extremes of the whole
// period among them.
TEST(SeriesColumns, ManyDaysKeepTheirExtremes) {
  std::vector<double> rates;
  for (int i = 0; i < 30'000; ++i) rates.push_back(1.0 + std::sin(i * 0.37) * 0.1 + i * 1e-6);
  rates[12'345] = 0.5;
  rates[23'456] = 2.0;
  const auto runs = drawnRuns(series(rates), 0, 29'999, 700);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_LE(runs[0].size(), 2u * 700 + 2);
  EXPECT_EQ(runs[0].front().day, 0);
  EXPECT_EQ(runs[0].back().day, 29'999);
  auto byRate = [](const SeriesPoint& a, const SeriesPoint& b) { return a.rate < b.rate; };
  EXPECT_EQ(std::min_element(runs[0].begin(), runs[0].end(), byRate)->day, 12'345);
  EXPECT_EQ(std::max_element(runs[0].begin(), runs[0].end(), byRate)->day, 23'456);
  EXPECT_TRUE(std::is_sorted(runs[0].begin(), runs[0].end(),
                             [](const SeriesPoint& a, const SeriesPoint& b) { return a.day < b.day; }));
}

}  // namespace
}  // namespace varnotel
