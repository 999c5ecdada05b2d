// Which ECB rates a dated amount takes: the rule chosen for a file of dated amounts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "convert/rate_book.hpp"
#include "rates/rate_history.hpp"

namespace varnotel {

enum class DayRule {
  OnOrBefore,    // the last publication on or before the date
  Preceding,     // the ECB working day before the date
  SameDay,       // the date's own publication
  MonthAverage,  // the mean of the rates published in the date's month
  YearAverage,   // the mean of the rates published in the date's year
};

// "on-or-before", "preceding", "same-day", "month-average", "year-average".
std::string_view ruleName(DayRule rule);
std::optional<DayRule> ruleNamed(std::string_view name);

enum class DayRuleError {
  None,
  BeforeFirstRates,  // a date before the ECB's first rates, 1999-01-04
  NotHeld,           // rates the history does not hold: a day without publication, or after the newest
  Unfinished,        // a month or year whose last working day's rates the history does not hold yet
};

struct DayChoice {
  DayRuleError error = DayRuleError::None;
  DaySpan span;  // for Unfinished too: the period that is not over
};

// The days `rule` takes for `day` (a day number) from the history.
DayChoice chosenDays(DayRule rule, int day, const RateHistory& history);

}  // namespace varnotel
