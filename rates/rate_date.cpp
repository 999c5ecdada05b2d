#include "rates/rate_date.hpp"

#include <array>
#include <cctype>

#include "core/ascii_text.hpp"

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

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

std::string twoDigits(int value) {
  return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

std::optional<std::string> isoDate(int year, int month, int day) {
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return std::nullopt;
  const std::string digits = std::to_string(year);
  return std::string(4 - digits.size(), '0') + digits + "-" + twoDigits(month) + "-" + twoDigits(day);
}

// "2024-06-28": exactly four, two and two digits.
std::optional<std::string> fromIsoForm(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const int year = smallNumber(text.substr(0, 4));
  const int month = smallNumber(text.substr(5, 2));
  const int day = smallNumber(text.substr(8, 2));
  return isoDate(year, month, day);
}

int monthNumber(std::string_view name) {
  for (std::size_t i = 0; i < kMonthNames.size(); ++i) {
    const std::string_view month = kMonthNames[i];
    if (name.size() != month.size()) continue;
    bool same = true;
    for (std::size_t k = 0; k < name.size() && same; ++k)
      same = std::tolower(static_cast<unsigned char>(name[k])) == month[k];
    if (same) return static_cast<int>(i) + 1;
  }
  return -1;
}

// "28 June 2024": a day of one or two digits, a month name, a year of four digits.
std::optional<std::string> fromWordForm(std::string_view text) {
  const std::size_t first = text.find(' ');
  const std::size_t last = text.rfind(' ');
  if (first == std::string_view::npos || first == last) return std::nullopt;
  const std::string_view day = text.substr(0, first);
  const std::string_view month = withoutBlanks(text.substr(first + 1, last - first - 1));
  const std::string_view year = text.substr(last + 1);
  if (day.size() > 2 || year.size() != 4) return std::nullopt;
  return isoDate(smallNumber(year), monthNumber(month), smallNumber(day));
}

}  // namespace

std::optional<std::string> normalisedRateDate(std::string_view text) {
  const std::string_view date = withoutBlanks(text);
  if (auto iso = fromIsoForm(date)) return iso;
  return fromWordForm(date);
}

std::string displayedRateDate(std::string_view isoDate) {
  if (!fromIsoForm(isoDate)) return std::string(isoDate);
  return std::string(isoDate.substr(8, 2)) + "/" + std::string(isoDate.substr(5, 2)) + "/" +
         std::string(isoDate.substr(0, 4));
}

std::optional<std::chrono::sys_days> rateDay(std::string_view isoDate) {
  const std::optional<std::string> iso = fromIsoForm(isoDate);
  if (!iso) return std::nullopt;
  const std::chrono::year_month_day day{
      std::chrono::year{smallNumber(isoDate.substr(0, 4))},
      std::chrono::month{static_cast<unsigned>(smallNumber(isoDate.substr(5, 2)))},
      std::chrono::day{static_cast<unsigned>(smallNumber(isoDate.substr(8, 2)))}};
  return std::chrono::sys_days{day};
}

std::string rateDayText(std::chrono::sys_days day) {
  const std::chrono::year_month_day date{day};
  return isoDate(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                 static_cast<int>(static_cast<unsigned>(date.day())))
      .value_or(std::string());
}

}  // namespace varnotel
