// The ECB's publishing calendar: TARGET working days, Frankfurt time, and when rates go stale.
#pragma once

#include <chrono>

namespace varnotel {

// Easter Sunday of a Gregorian year (the computus of the Gregorian calendar).
std::chrono::year_month_day easterSunday(std::chrono::year year);

// True for a day the ECB publishes rates: not a Saturday or Sunday, nor 1 January, Good Friday,
// Easter Monday, 1 May, 25 or 26 December.
bool isTargetWorkingDay(std::chrono::sys_days day);

// The number of working days in [from, to); 0 when `to` is not after `from`.
long workingDaysBetween(std::chrono::sys_days from, std::chrono::sys_days to);

// Frankfurt's offset from UTC at `utc`: one hour, two in summer time (from 01:00 UTC on the last
// Sunday of March until 01:00 UTC on the last Sunday of October).
std::chrono::seconds frankfurtOffset(std::chrono::sys_seconds utc);

// 16:00 Frankfurt time on `day`, in UTC: when that day's rates are published.
std::chrono::sys_seconds publicationTime(std::chrono::sys_days day);

// The first publication time after `now`.
std::chrono::sys_seconds nextPublication(std::chrono::sys_seconds now);

struct RatesAge {
  bool stale = false;
  long missedDays = 0;  // working days whose rates were published after those held
};

// Rates dated `ratesDate` are current until 16:00 Frankfurt time on the next working day after
// it; from then on they are stale, and every later publication until `now` is one more missed
// day. A date in the future is current.
RatesAge ratesAge(std::chrono::sys_days ratesDate, std::chrono::sys_seconds now);

}  // namespace varnotel
