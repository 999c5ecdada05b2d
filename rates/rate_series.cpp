#include "rates/rate_series.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "rates/day_number.hpp"
#include "rates/legacy_currencies.hpp"

namespace varnotel {

namespace {

struct FixedRate {
  int from = 0;  // the joining day
  double rate = NAN;
};

std::optional<FixedRate> fixedRate(std::string_view code) {
  const LegacyCurrency* legacy = legacyCurrency(code);
  if (legacy == nullptr) return std::nullopt;
  double rate = NAN;
  std::from_chars(legacy->rate.data(), legacy->rate.data() + legacy->rate.size(), rate);
  const std::chrono::year_month_day joined = legacy->joined;
  return FixedRate{
      dayNumber(static_cast<int>(joined.year()), static_cast<int>(static_cast<unsigned>(joined.month())),
                static_cast<int>(static_cast<unsigned>(joined.day()))),
      rate};
}

}  // namespace

std::vector<SeriesPoint> euroSeries(const RateHistory& history, std::string_view code) {
  std::vector<SeriesPoint> points = history.series(code);
  const std::optional<FixedRate> fixed = fixedRate(code);
  if (!fixed) return points;
  if (points.empty()) {
    for (const HistoryDay& day : history.days()) points.push_back({day.day, NAN});
  }
  for (SeriesPoint& point : points) {
    if (point.day >= fixed->from) point.rate = fixed->rate;
  }
  if (std::all_of(points.begin(), points.end(), [](const SeriesPoint& p) { return std::isnan(p.rate); }))
    return {};
  return points;
}

bool hasEuroSeries(const RateHistory& history, std::string_view code) {
  if (history.holdsCurrency(code)) return true;
  const std::optional<FixedRate> fixed = fixedRate(code);
  return fixed && std::any_of(history.days().begin(), history.days().end(),
                              [&](const HistoryDay& day) { return day.day >= fixed->from; });
}

std::vector<SeriesPoint> crossSeries(const RateHistory& history, std::string_view code,
                                     std::string_view against) {
  std::vector<SeriesPoint> points = euroSeries(history, code);
  const std::vector<SeriesPoint> other = euroSeries(history, against);
  if (points.empty() || other.empty()) return {};
  // Both series hold every day of the history, in the same order.
  for (std::size_t i = 0; i < points.size(); ++i) points[i].rate /= other[i].rate;
  return points;
}

std::span<const SeriesPoint> period(std::span<const SeriesPoint> points, int first, int last) {
  const auto begin = std::lower_bound(points.begin(), points.end(), first,
                                      [](const SeriesPoint& p, int day) { return p.day < day; });
  const auto end =
      std::upper_bound(begin, points.end(), last, [](int day, const SeriesPoint& p) { return day < p.day; });
  return {begin, end};
}

SeriesSummary summary(std::span<const SeriesPoint> points) {
  SeriesSummary result;
  for (const SeriesPoint& point : points) {
    if (std::isnan(point.rate)) continue;
    if (!result.any || point.rate < result.lowest.rate) result.lowest = point;
    if (!result.any || point.rate > result.highest.rate) result.highest = point;
    result.latest = point;
    result.any = true;
  }
  return result;
}

std::string seriesText(std::span<const SeriesPoint> points, std::string_view decimalSeparator) {
  std::string out;
  std::array<char, 32> buffer{};
  for (const SeriesPoint& point : points) {
    if (std::isnan(point.rate)) continue;
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), point.rate);
    if (error != std::errc()) continue;
    std::string rate(buffer.data(), end);
    if (const std::size_t dot = rate.find('.'); dot != std::string::npos)
      rate.replace(dot, 1, decimalSeparator);
    out += isoDate(point.day) + "\t" + rate + "\n";
  }
  return out;
}

}  // namespace varnotel
