// Calendar days as whole numbers (days since 1970-01-01), so that dates compare and step by one:
// the program's one type of day. Dates are written "YYYY-MM-DD" in its files and documents; the
// ECB calendar computes on std::chrono's days, which count from the same day.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace varnotel {

// The day number of a "YYYY-MM-DD" date; nothing for any other text or a day that does not exist.
std::optional<int> dayNumber(std::string_view isoDate);

// The day number of a proleptic Gregorian date that exists (the caller checks it).
int dayNumber(int year, int month, int day);

// The day number of a proleptic Gregorian date; nothing when it does not exist (2023-02-29) or
// lies outside the years 1..9999.
std::optional<int> existingDay(int year, int month, int day);

// The "YYYY-MM-DD" text of a day number (years 0001..9999).
std::string isoDate(int day);

// The year, month and day of a day number.
struct CivilDate {
  int year = 1970;
  int month = 1;
  int day = 1;
};
CivilDate civilDate(int day);

// The same day as std::chrono counts it, and back.
inline std::chrono::sys_days calendarDay(int day) { return std::chrono::sys_days{std::chrono::days{day}}; }
inline int dayNumber(std::chrono::sys_days day) { return static_cast<int>(day.time_since_epoch().count()); }

}  // namespace varnotel
