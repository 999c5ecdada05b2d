#include "rates/rate_date.hpp"

#include <array>

#include "core/ascii_text.hpp"
#include "rates/day_number.hpp"

namespace varnotel {

namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {
    "january", "february", "march",     "april",   "may",      "june",
    "july",    "august",   "september", "october", "november", "december",
};

// The number written by `text` when it is 1..4 digits and nothing else; -1 otherwise.
int smallNumber(std::string_view text) {
  if (text.empty() || text.size() > 4) return -1;
  int value = 0;
  for (const char c : text) {
    if (!isDigit(c)) return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

int monthNumber(std::string_view name) {
  const std::string lower = asciiLower(name);
  for (std::size_t i = 0; i < kMonthNames.size(); ++i) {
    if (lower == kMonthNames[i]) return static_cast<int>(i) + 1;
  }
  return -1;
}

// "28 June 2024": a day of one or two digits, a month name, a year of four digits.
std::optional<int> fromWordForm(std::string_view text) {
  const std::size_t first = text.find(' ');
  const std::size_t last = text.rfind(' ');
  if (first == std::string_view::npos || first == last) return std::nullopt;
  const std::string_view day = text.substr(0, first);
  const std::string_view month = withoutBlanks(text.substr(first + 1, last - first - 1));
  const std::string_view year = text.substr(last + 1);
  if (day.size() > 2 || year.size() != 4) return std::nullopt;
  return existingDay(smallNumber(year), monthNumber(month), smallNumber(day));
}

}  // namespace

std::optional<std::string> normalisedRateDate(std::string_view text) {
  const std::string_view date = withoutBlanks(text);
  std::optional<int> day = dayNumber(date);
  if (!day) day = fromWordForm(date);
  if (!day) return std::nullopt;
  return isoDate(*day);
}

}  // namespace varnotel
