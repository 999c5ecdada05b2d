#include "rates/ecb_calendar.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace varnotel {
namespace {

using namespace std::chrono;

constexpr sys_days day(int y, unsigned m, unsigned d) {
  return sys_days{year{y} / month{m} / std::chrono::day{d}};
}

// A moment given in UTC.
constexpr sys_seconds utc(int y, unsigned m, unsigned d, int h, int min = 0) {
  return sys_seconds{day(y, m, d)} + hours{h} + minutes{min};
}

TEST(EcbCalendar, EasterByTheGregorianComputus) {
  const struct {
    int year;
    year_month_day easter;
  } cases[] = {
      {2024, year{2024} / 3 / 31}, {2025, year{2025} / 4 / 20}, {2026, year{2026} / 4 / 5},
      {2027, year{2027} / 3 / 28}, {2000, year{2000} / 4 / 23}, {2038, year{2038} / 4 / 25},
  };
  for (const auto& c : cases) EXPECT_EQ(easterSunday(year{c.year}), c.easter) << c.year;
}

TEST(EcbCalendar, WorkingDays) {
  const struct {
    const char* name;
    sys_days day;
    bool working;
  } cases[] = {
      {"Thursday", day(2026, 12, 24), true},
      {"Christmas", day(2026, 12, 25), false},
      {"Boxing Day on a Saturday", day(2026, 12, 26), false},
      {"Sunday", day(2026, 12, 27), false},
      {"Monday after", day(2026, 12, 28), true},
      {"New Year", day(2027, 1, 1), false},
      {"1 May", day(2026, 5, 1), false},
      {"Good Friday 2024", day(2024, 3, 29), false},
      {"Easter Monday 2024", day(2024, 4, 1), false},
      {"Good Friday 2025", day(2025, 4, 18), false},
      {"Easter Monday 2025", day(2025, 4, 21), false},
      {"Good Friday 2026", day(2026, 4, 3), false},
      {"Easter Monday 2026", day(2026, 4, 6), false},
      {"Good Friday 2027", day(2027, 3, 26), false},
      {"Easter Monday 2027", day(2027, 3, 29), false},
      {"Maundy Thursday 2026", day(2026, 4, 2), true},
      {"Whit Monday is open", day(2026, 5, 25), true},
  };
  for (const auto& c : cases) EXPECT_EQ(isTargetWorkingDay(c.day), c.working) << c.name;
}

TEST(EcbCalendar, FrankfurtTimeSwitchesAtOneUtc) {
  EXPECT_EQ(frankfurtOffset(utc(2026, 3, 29, 0, 59)), hours{1});
  EXPECT_EQ(frankfurtOffset(utc(2026, 3, 29, 1)), hours{2});
  EXPECT_EQ(frankfurtOffset(utc(2026, 10, 25, 0, 59)), hours{2});
  EXPECT_EQ(frankfurtOffset(utc(2026, 10, 25, 1)), hours{1});
  EXPECT_EQ(publicationTime(day(2026, 7, 6)), utc(2026, 7, 6, 14));
  EXPECT_EQ(publicationTime(day(2026, 12, 28)), utc(2026, 12, 28, 15));
}

TEST(EcbCalendar, RatesGoStaleAtTheNextPublication) {
  const struct {
    const char* name;
    sys_days rates;
    sys_seconds now;
    bool stale;
    long missed;
  } cases[] = {
      {"same day", day(2026, 12, 24), utc(2026, 12, 24, 20), false, 0},
      {"Christmas and the weekend", day(2026, 12, 24), utc(2026, 12, 28, 14, 59), false, 0},
      {"Monday 16:00 CET", day(2026, 12, 24), utc(2026, 12, 28, 15), true, 1},
      {"read on a closing day after a working day", day(2026, 12, 23), utc(2026, 12, 25, 12), true, 1},
      {"Friday's rates all Monday morning", day(2026, 7, 3), utc(2026, 7, 6, 13, 59), false, 0},
      {"Monday 16:00 CEST", day(2026, 7, 3), utc(2026, 7, 6, 14), true, 1},
      {"Easter: Thursday to Tuesday", day(2026, 4, 2), utc(2026, 4, 7, 13, 59), false, 0},
      {"Easter Tuesday 16:00", day(2026, 4, 2), utc(2026, 4, 7, 14), true, 1},
      {"Easter 2024", day(2024, 3, 28), utc(2024, 4, 2, 13, 59), false, 0},
      {"Easter 2025", day(2025, 4, 17), utc(2025, 4, 22, 14), true, 1},
      {"Easter 2027", day(2027, 3, 25), utc(2027, 3, 30, 13, 59), false, 0},
      {"summer time starts on the weekend", day(2026, 3, 27), utc(2026, 3, 30, 13, 59), false, 0},
      {"first day of summer time", day(2026, 3, 27), utc(2026, 3, 30, 14), true, 1},
      {"last day of summer time", day(2026, 10, 23), utc(2026, 10, 26, 14), false, 0},
      {"first day of winter time", day(2026, 10, 23), utc(2026, 10, 26, 15), true, 1},
      {"turn of the year", day(2026, 12, 31), utc(2027, 1, 4, 14, 59), false, 0},
      {"turn of the year, after", day(2026, 12, 31), utc(2027, 1, 4, 15), true, 1},
      {"a week late", day(2026, 6, 26), utc(2026, 7, 6, 15), true, 6},
      {"six months", day(2024, 6, 28), utc(2024, 12, 31, 15), true, 130},
      {"a date in the future", day(2027, 5, 3), utc(2026, 12, 25, 12), false, 0},
      {"a clock before 1900", day(2026, 1, 2), sys_seconds{day(1800, 1, 1)}, false, 0},
  };
  for (const auto& c : cases) {
    const RatesAge age = ratesAge(c.rates, c.now);
    EXPECT_EQ(age.stale, c.stale) << c.name;
    EXPECT_EQ(age.missedDays, c.missed) << c.name;
  }
}

TEST(EcbCalendar, AClockFarOffStaysComputable) {
  const RatesAge far =
      ratesAge(day(2026, 7, 6), sys_seconds{seconds{std::numeric_limits<std::int64_t>::max() / 2}});
  EXPECT_TRUE(far.stale);
  EXPECT_GT(far.missedDays, 1'000'000);
  EXPECT_EQ(
      ratesAge(day(2026, 7, 6), sys_seconds{seconds{std::numeric_limits<std::int64_t>::min() / 2}}).stale,
      false);
}

TEST(EcbCalendar, NextPublication) {
  EXPECT_EQ(nextPublication(utc(2026, 12, 24, 10)), utc(2026, 12, 24, 15));
  EXPECT_EQ(nextPublication(utc(2026, 12, 24, 15)), utc(2026, 12, 28, 15));
  EXPECT_EQ(nextPublication(utc(2026, 4, 2, 16)), utc(2026, 4, 7, 14));
  EXPECT_EQ(nextPublication(utc(2026, 3, 27, 15)), utc(2026, 3, 30, 14));
}

}  // namespace
}  // namespace varnotel
