#include "rates/rate_series.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "rates/day_number.hpp"

namespace varnotel {
namespace {

int day(const char* iso) { return *dayNumber(iso); }

// Four days around BGN's joining day, with a gap in ISK and no published DEM.
RateHistory history() {
  return RateHistory({"USD", "BGN", "ISK", "GBP"}, {{day("2025-12-30"), {1.17, 1.9558, 150.0, 0.87}},
                                                    {day("2025-12-31"), {1.18, 1.9558, NAN, 0.88}},
                                                    {day("2026-01-02"), {1.16, NAN, NAN, 0.86}},
                                                    {day("2026-01-05"), {1.2, NAN, 151.0, 0.9}}});
}

std::vector<double> ratesOf(const std::vector<SeriesPoint>& points) {
  std::vector<double> out;
  for (const SeriesPoint& p : points) out.push_back(std::isnan(p.rate) ? -1.0 : p.rate);
  return out;
}

TEST(RateSeries, EuroRatesLegacyCutOverAndGaps) {
  const RateHistory h = history();
  struct Case {
    const char* code;
    std::vector<double> rates;
  };
  const Case cases[] = {
      {"USD", {1.17, 1.18, 1.16, 1.2}},
      {"ISK", {150.0, -1.0, -1.0, 151.0}},            // a gap stays a gap
      {"BGN", {1.9558, 1.9558, 1.95583, 1.95583}},    // the market rate, then the fixed one
      {"DEM", {1.95583, 1.95583, 1.95583, 1.95583}},  // joined before every day held
      {"XYZ", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(ratesOf(euroSeries(h, c.code)), c.rates);
    EXPECT_EQ(hasEuroSeries(h, c.code), !c.rates.empty());
  }
  EXPECT_EQ(euroSeries(h, "USD").front().day, day("2025-12-30"));
}

TEST(RateSeries, CrossRatesDayByDay) {
  const std::vector<SeriesPoint> cross = crossSeries(history(), "GBP", "USD");
  ASSERT_EQ(cross.size(), 4u);
  EXPECT_DOUBLE_EQ(cross[0].rate, 0.87 / 1.17);
  EXPECT_TRUE(std::isnan(crossSeries(history(), "GBP", "ISK")[1].rate));
  EXPECT_TRUE(crossSeries(history(), "GBP", "XYZ").empty());
}

TEST(RateSeries, PeriodSummaryAndText) {
  const std::vector<SeriesPoint> isk = euroSeries(history(), "ISK");
  const std::span<const SeriesPoint> shown = period(isk, day("2025-12-31"), day("2026-01-05"));
  ASSERT_EQ(shown.size(), 3u);
  const SeriesSummary s = summary(shown);
  ASSERT_TRUE(s.any);
  EXPECT_EQ(s.lowest.rate, 151.0);
  EXPECT_EQ(s.latest.day, day("2026-01-05"));
  EXPECT_FALSE(summary(period(isk, day("2025-12-31"), day("2026-01-02"))).any);
  EXPECT_EQ(seriesText(euroSeries(history(), "GBP"), ","),
            "2025-12-30\t0,87\n2025-12-31\t0,88\n2026-01-02\t0,86\n2026-01-05\t0,9\n");
  EXPECT_EQ(seriesText(shown, "."), "2026-01-05\t151\n");
}

}  // namespace
}  // namespace varnotel
