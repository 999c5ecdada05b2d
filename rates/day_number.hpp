// Calendar days as whole numbers (days since 1970-01-01), so that dates compare and step by one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnotel {

// The day number of a "YYYY-MM-DD" date; nothing for any other text or a day that does not exist.
std::optional<int> dayNumber(std::string_view isoDate);

// The day number of a proleptic Gregorian date that exists (the caller checks it).
int dayNumber(int year, int month, int day);

// The "YYYY-MM-DD" text of a day number (years 0001..9999).
std::string isoDate(int day);

// The year, month and day of a day number.
struct CivilDate {
  int year = 1970;
  int month = 1;
  int day = 1;
};
CivilDate civilDate(int day);

}  // namespace varnotel
