#include "rates/day_number.hpp"

#include "core/ascii_text.hpp"

namespace varnotel {

namespace {

// The number the digits of `text` write; -1 unless it is digits only.
int digits(std::string_view text) {
  int value = 0;
  for (const char c : text) {
    if (!isDigit(c)) return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// `value` as `width` digits at `at`, leading zeros kept.
void putDigits(std::string& out, std::size_t at, int value, std::size_t width) {
  for (std::size_t i = width; i-- > 0; value /= 10) out[at + i] = static_cast<char>('0' + value % 10);
}

std::chrono::year_month_day civil(int year, int month, int day) {
  return std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
         std::chrono::day{static_cast<unsigned>(day)};
}

}  // namespace

int dayNumber(int year, int month, int day) {
  return dayNumber(std::chrono::sys_days{civil(year, month, day)});
}

std::optional<int> existingDay(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  const std::chrono::year_month_day date = civil(year, month, day);
  if (!date.ok()) return std::nullopt;
  return dayNumber(std::chrono::sys_days{date});
}

std::optional<int> dayNumber(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  return existingDay(digits(text.substr(0, 4)), digits(text.substr(5, 2)), digits(text.substr(8, 2)));
}

CivilDate civilDate(int day) {
  const std::chrono::year_month_day date{calendarDay(day)};
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

std::string isoDate(int day) {
  const CivilDate date = civilDate(day);
  std::string out = "0000-00-00";
  putDigits(out, 0, date.year, 4);
  putDigits(out, 5, date.month, 2);
  putDigits(out, 8, date.day, 2);
  return out;
}

}  // namespace varnotel
