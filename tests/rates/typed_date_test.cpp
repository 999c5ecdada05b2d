#include "rates/typed_date.hpp"

#include <gtest/gtest.h>

#include "rates/day_number.hpp"

namespace varnotel {
namespace {

TEST(TypedDate, TheLocalesFormsAndIso) {
  const DateForm dmy{DateOrder::DayMonthYear, {}};
  const DateForm mdy{DateOrder::MonthDayYear, {}};
  const DateForm named{DateOrder::DayMonthYear,
                       {"january",   "february", "march",    "april",    "may", "june", "july", "august",
                        "september", "october",  "november", "december", "jan", "feb",  "mar",  "apr",
                        "may",       "jun",      "jul",      "aug",      "sep", "oct",  "nov",  "dec"}};
  struct Case {
    const char* text;
    const DateForm& form;
    const char* day;  // nullptr: no day
  };
  const Case cases[] = {
      {"13/03/2020", dmy, "2020-03-13"},
      {"13.03.2020", dmy, "2020-03-13"},
      {"13.03.20", dmy, "2020-03-13"},
      {" 5-3-1999 ", dmy, "1999-03-05"},
      {"31/12/99", dmy, "1999-12-31"},
      {"3/13/2020", mdy, "2020-03-13"},
      {"3/13/20", mdy, "2020-03-13"},
      {"2020-03-15", dmy, "2020-03-15"},  // ISO in any locale
      {"2020-03-15", mdy, "2020-03-15"},
      {"13 mar 2020", named, "2020-03-13"},
      {"13 march 2020", named, "2020-03-13"},
      {"13\xC2\xA0mar 2020", named, "2020-03-13"},
      {"15032020", dmy, nullptr},  // no separators
      {"13/13/2020", dmy, nullptr},
      {"29/02/2023", dmy, nullptr},  // a day that does not exist
      {"29/02/2024", dmy, "2024-02-29"},
      {"32/01/2020", dmy, nullptr},
      {"0/01/2020", dmy, nullptr},
      {"13/03/202", dmy, nullptr},  // a three-digit year
      {"13/03", dmy, nullptr},
      {"13/03/2020/1", dmy, nullptr},
      {"13 foo 2020", named, nullptr},
      {"", dmy, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<int> day = typedDay(c.text, c.form);
    if (c.day == nullptr) {
      EXPECT_FALSE(day);
    } else {
      ASSERT_TRUE(day);
      EXPECT_EQ(isoDate(*day), c.day);
    }
  }
}

}  // namespace
}  // namespace varnotel
