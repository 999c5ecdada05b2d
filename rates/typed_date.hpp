// A date as a person types it into the day dialog: the locale's short form (its order of day,
// month and year, any of the usual separators, a two- or four-digit year, a month by number or by
// name) or the ISO form, to the day it names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnotel {

// The order of the fields in the locale's short date.
enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

struct DateForm {
  DateOrder order = DateOrder::DayMonthYear;
  // The locale's month names in lower case, January first, twelve per spelling (long, short...);
  // empty when months are typed as numbers only.
  std::vector<std::string> monthNames;
};

// The day number (rates/day_number.hpp) `text` names: three fields, numbers or a month's name as
// `form` spells it in lower case, between blanks, ".", "/", "-" or ","; a first field of four
// digits reads as year, month, day whatever the order. A two-digit year is 1969 to 2068 (69 to 99
// are 1969 to 1999). Nothing for anything else and for a day that does not exist (29/02/2023).
std::optional<int> typedDay(std::string_view text, const DateForm& form);

}  // namespace varnotel
