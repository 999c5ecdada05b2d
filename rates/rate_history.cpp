#include "rates/rate_history.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <utility>

#include "rates/day_number.hpp"

namespace varnotel {

namespace {

// The shortest text that reads back as exactly `rate`.
std::string rateText(double rate) {
  std::array<char, 32> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rate);
  if (error != std::errc()) return {};
  return {buffer.data(), end};
}

auto findDay(const std::vector<HistoryDay>& days, int day) {
  return std::lower_bound(days.begin(), days.end(), day,
                          [](const HistoryDay& held, int wanted) { return held.day < wanted; });
}

}  // namespace

RateHistory::RateHistory(std::vector<std::string> codes, std::vector<HistoryDay> days)
    : codes_(std::move(codes)), days_(std::move(days)) {}

std::optional<std::size_t> RateHistory::codeIndex(std::string_view code) const {
  const auto found = std::find(codes_.begin(), codes_.end(), code);
  if (found == codes_.end()) return std::nullopt;
  return static_cast<std::size_t>(found - codes_.begin());
}

std::size_t RateHistory::addedCode(const std::string& code) {
  if (const std::optional<std::size_t> index = codeIndex(code)) return *index;
  codes_.push_back(code);
  return codes_.size() - 1;
}

void RateHistory::merge(const RateHistory& newer) {
  // Where each of newer's codes sits here, codes this history lacks added at the end.
  std::vector<std::size_t> place;
  place.reserve(newer.codes_.size());
  for (const std::string& code : newer.codes_) place.push_back(addedCode(code));

  std::vector<HistoryDay> merged;
  merged.reserve(days_.size() + newer.days_.size());
  auto held = days_.begin();
  for (const HistoryDay& day : newer.days_) {
    while (held != days_.end() && held->day < day.day) merged.push_back(std::move(*held++));
    if (held != days_.end() && held->day == day.day) ++held;
    HistoryDay placed{day.day, std::vector<double>(codes_.size(), NAN)};
    for (std::size_t i = 0; i < day.rates.size(); ++i) placed.rates[place[i]] = day.rates[i];
    merged.push_back(std::move(placed));
  }
  while (held != days_.end()) merged.push_back(std::move(*held++));
  days_ = std::move(merged);
}

bool RateHistory::holds(int day) const {
  const auto found = findDay(days_, day);
  return found != days_.end() && found->day == day;
}

std::optional<int> RateHistory::dayOnOrBefore(int day) const {
  const auto after = std::upper_bound(days_.begin(), days_.end(), day,
                                      [](int wanted, const HistoryDay& held) { return wanted < held.day; });
  if (after == days_.begin()) return std::nullopt;
  return std::prev(after)->day;
}

std::optional<RateDocument> RateHistory::day(int day) const {
  const auto found = findDay(days_, day);
  if (found == days_.end() || found->day != day) return std::nullopt;
  RateDocument document;
  document.date = isoDate(day);
  for (std::size_t i = 0; i < codes_.size(); ++i) {
    const double rate = rateAt(*found, i);
    if (!std::isnan(rate)) document.rates.push_back({codes_[i], rateText(rate)});
  }
  return document;
}

bool RateHistory::holdsCurrency(std::string_view code) const {
  const std::optional<std::size_t> index = codeIndex(code);
  if (!index) return false;
  return std::any_of(days_.begin(), days_.end(),
                     [&](const HistoryDay& day) { return !std::isnan(rateAt(day, *index)); });
}

std::vector<SeriesPoint> RateHistory::series(std::string_view code) const {
  const std::optional<std::size_t> index = codeIndex(code);
  if (!index || !holdsCurrency(code)) return {};
  std::vector<SeriesPoint> points;
  points.reserve(days_.size());
  for (const HistoryDay& day : days_) points.push_back({day.day, rateAt(day, *index)});
  return points;
}

}  // namespace varnotel
