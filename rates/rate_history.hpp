// The euro reference rates of many days: each day once, the data learned last winning; the rates
// of one day and the series of one currency.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rates/rate_document.hpp"

namespace varnotel {

// The rates of one day, by the history's code index; NaN where the day has no rate for a code
// (a day may hold fewer entries than the history has codes: the rest have none).
struct HistoryDay {
  int day = 0;  // day number (rates/day_number.hpp)
  std::vector<double> rates;
};

// One day of a currency's series; NaN where the day has no rate for it.
struct SeriesPoint {
  int day = 0;
  double rate = NAN;
};

class RateHistory {
 public:
  RateHistory() = default;
  // `days` in ascending order of day, each day once; the caller (a reader) sees to that.
  RateHistory(std::vector<std::string> codes, std::vector<HistoryDay> days);

  bool empty() const { return days_.empty(); }
  std::size_t size() const { return days_.size(); }
  const std::vector<std::string>& codes() const { return codes_; }
  const std::vector<HistoryDay>& days() const { return days_; }
  // The oldest and newest day held; only when not empty.
  int oldest() const { return days_.front().day; }
  int newest() const { return days_.back().day; }

  // Every day of `newer` replaces the day of the same date held here, or is added.
  void merge(const RateHistory& newer);

  bool holds(int day) const;
  // The newest day held on or before `day`; nothing when every day held is later.
  std::optional<int> dayOnOrBefore(int day) const;
  // The rates of a day held, as a document read without error ("YYYY-MM-DD", codes in the
  // history's order, each rate in its shortest exact form); nothing for a day not held.
  std::optional<RateDocument> day(int day) const;

  // True when some day gives `code` (three upper-case letters) a rate.
  bool holdsCurrency(std::string_view code) const;
  // Every day held, oldest first, with the rate of `code`; empty when no day has it.
  std::vector<SeriesPoint> series(std::string_view code) const;

 private:
  std::optional<std::size_t> codeIndex(std::string_view code) const;
  std::size_t addedCode(const std::string& code);

  std::vector<std::string> codes_;
  std::vector<HistoryDay> days_;
};

// The rate a day gives the code at `index`; NaN when none.
inline double rateAt(const HistoryDay& day, std::size_t index) {
  return index < day.rates.size() ? day.rates[index] : NAN;
}

}  // namespace varnotel
