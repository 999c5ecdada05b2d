#include "rates/ecb_calendar.hpp"

#include <algorithm>
#include <array>

namespace varnotel {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::sys_days;
using std::chrono::sys_seconds;
using std::chrono::year;
using std::chrono::year_month_day;

namespace {

// Dates outside these bounds are taken as the bound: a clock set far off stays computable
// (std::chrono::year ends at 32767) and the holiday count stays short.
constexpr sys_days kFirstDay = sys_days{year{1900} / 1 / 1};
constexpr sys_days kLastDay = sys_days{year{9999} / 12 / 31};

sys_days bounded(sys_days day) { return std::clamp(day, kFirstDay, kLastDay); }

sys_seconds bounded(sys_seconds time) {
  return std::clamp(time, sys_seconds{kFirstDay}, sys_seconds{kLastDay + days{1}} - std::chrono::seconds{1});
}

// Monday = 0 .. Sunday = 6; 1970-01-01 was a Thursday.
long weekdayIndex(sys_days day) {
  const long n = static_cast<long>(day.time_since_epoch().count()) + 3;
  return ((n % 7) + 7) % 7;
}

// Weekdays (Monday to Friday) in [M, day) where M is the Monday 1969-12-29.
long weekdaysSinceOrigin(sys_days day) {
  const long n = static_cast<long>(day.time_since_epoch().count()) + 3;
  const long weeks = n >= 0 ? n / 7 : -((-n + 6) / 7);
  const long rest = n - weeks * 7;
  return weeks * 5 + std::min(rest, 5L);
}

// The closing days of a year that fall on a weekday.
std::array<sys_days, 6> closingDays(year y) {
  const sys_days easter{easterSunday(y)};
  return {sys_days{y / 1 / 1}, easter - days{2},      easter + days{1},
          sys_days{y / 5 / 1}, sys_days{y / 12 / 25}, sys_days{y / 12 / 26}};
}

bool isClosingDay(sys_days day) {
  const year y = year_month_day{day}.year();
  const std::array<sys_days, 6> closing = closingDays(y);
  return std::find(closing.begin(), closing.end(), day) != closing.end();
}

sys_days lastSunday(year y, std::chrono::month m) {
  return sys_days{y / m / std::chrono::Sunday[std::chrono::last]};
}

}  // namespace

year_month_day easterSunday(year y) {
  const int Y = static_cast<int>(y);
  const int a = Y % 19;
  const int b = Y / 100;
  const int c = Y % 100;
  const int d = b / 4;
  const int e = b % 4;
  const int f = (b + 8) / 25;
  const int g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4;
  const int k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int month = (h + l - 7 * m + 114) / 31;
  const int day = (h + l - 7 * m + 114) % 31 + 1;
  return y / std::chrono::month{static_cast<unsigned>(month)} / std::chrono::day{static_cast<unsigned>(day)};
}

bool isTargetWorkingDay(sys_days day) { return weekdayIndex(day) < 5 && !isClosingDay(day); }

long workingDaysBetween(sys_days from, sys_days to) {
  from = bounded(from);
  to = bounded(to);
  if (to <= from) return 0;
  long count = weekdaysSinceOrigin(to) - weekdaysSinceOrigin(from);
  const int first = static_cast<int>(year_month_day{from}.year());
  const int last = static_cast<int>(year_month_day{to}.year());
  for (int y = first; y <= last; ++y) {
    for (const sys_days closed : closingDays(year{y})) {
      if (closed >= from && closed < to && weekdayIndex(closed) < 5) --count;
    }
  }
  return count;
}

std::chrono::seconds frankfurtOffset(sys_seconds utc) {
  utc = bounded(utc);
  const year y = year_month_day{std::chrono::floor<days>(utc)}.year();
  const sys_seconds summerStarts = sys_seconds{lastSunday(y, std::chrono::March)} + hours{1};
  const sys_seconds summerEnds = sys_seconds{lastSunday(y, std::chrono::October)} + hours{1};
  return utc >= summerStarts && utc < summerEnds ? hours{2} : hours{1};
}

sys_seconds publicationTime(sys_days day) {
  // The switches are at 01:00 UTC, so the offset at 14:00 UTC is the one of the afternoon.
  const sys_seconds afternoon = sys_seconds{day} + hours{14};
  return sys_seconds{day} + hours{16} - frankfurtOffset(afternoon);
}

sys_seconds nextPublication(sys_seconds now) {
  now = bounded(now);
  sys_days day = std::chrono::floor<days>(now + frankfurtOffset(now));
  while (!isTargetWorkingDay(day) || publicationTime(day) <= now) day += days{1};
  return publicationTime(day);
}

RatesAge ratesAge(sys_days ratesDate, sys_seconds now) {
  ratesDate = bounded(ratesDate);
  now = bounded(now);
  const sys_days today = std::chrono::floor<days>(now + frankfurtOffset(now));
  if (today <= ratesDate) return {};
  long missed = workingDaysBetween(ratesDate + days{1}, today);
  if (isTargetWorkingDay(today) && now >= publicationTime(today)) ++missed;
  return {missed > 0, missed};
}

}  // namespace varnotel
