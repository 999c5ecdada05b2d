#include "convert/day_rule.hpp"

#include <array>
#include <utility>

#include "rates/day_number.hpp"
#include "rates/day_rules.hpp"
#include "rates/ecb_calendar.hpp"

namespace varnotel {
namespace {

struct NamedRule {
  DayRule rule;
  std::string_view name;
};
constexpr std::array<NamedRule, 5> kRules = {{{DayRule::OnOrBefore, "on-or-before"},
                                              {DayRule::Preceding, "preceding"},
                                              {DayRule::SameDay, "same-day"},
                                              {DayRule::MonthAverage, "month-average"},
                                              {DayRule::YearAverage, "year-average"}}};

bool workingDay(int day) { return isTargetWorkingDay(calendarDay(day)); }

DayChoice oneDay(int day) { return {DayRuleError::None, DaySpan{day, day, {}}}; }

DayChoice failed(DayRuleError error) { return {error, {}}; }

// The mean over a month or a year, once the history holds its last working day's rates.
DayChoice period(const RateHistory& history, int first, int last, std::string name) {
  if (last < kFirstRateDay) return failed(DayRuleError::BeforeFirstRates);
  int lastWorking = last;
  while (!workingDay(lastWorking)) --lastWorking;
  const DayRuleError error =
      history.empty() || history.newest() < lastWorking ? DayRuleError::Unfinished : DayRuleError::None;
  return {error, DaySpan{first, last, std::move(name)}};
}

}  // namespace

std::string_view ruleName(DayRule rule) {
  for (const NamedRule& named : kRules) {
    if (named.rule == rule) return named.name;
  }
  return {};
}

std::optional<DayRule> ruleNamed(std::string_view name) {
  for (const NamedRule& named : kRules) {
    if (named.name == name) return named.rule;
  }
  return std::nullopt;
}

DayChoice chosenDays(DayRule rule, int day, const RateHistory& history) {
  switch (rule) {
    case DayRule::OnOrBefore: {
      if (day < kFirstRateDay) return failed(DayRuleError::BeforeFirstRates);
      const std::optional<int> held = history.dayOnOrBefore(day);
      if (!held) return failed(DayRuleError::NotHeld);
      // After the newest day held, a working day since may have rates the history lacks yet.
      if (day > history.newest() && workingDaysBetween(calendarDay(*held + 1), calendarDay(day + 1)) > 0) {
        return failed(DayRuleError::NotHeld);
      }
      return oneDay(*held);
    }
    case DayRule::Preceding: {
      int preceding = day - 1;
      while (preceding >= kFirstRateDay && !workingDay(preceding)) --preceding;
      if (preceding < kFirstRateDay) return failed(DayRuleError::BeforeFirstRates);
      if (!history.holds(preceding)) return failed(DayRuleError::NotHeld);
      return oneDay(preceding);
    }
    case DayRule::SameDay:
      if (day < kFirstRateDay) return failed(DayRuleError::BeforeFirstRates);
      if (!history.holds(day)) return failed(DayRuleError::NotHeld);
      return oneDay(day);
    case DayRule::MonthAverage: {
      const CivilDate civil = civilDate(day);
      const int first = dayNumber(civil.year, civil.month, 1);
      const int next =
          civil.month == 12 ? dayNumber(civil.year + 1, 1, 1) : dayNumber(civil.year, civil.month + 1, 1);
      return period(history, first, next - 1, isoDate(first).substr(0, 7));
    }
    case DayRule::YearAverage: {
      const CivilDate civil = civilDate(day);
      const int first = dayNumber(civil.year, 1, 1);
      return period(history, first, dayNumber(civil.year + 1, 1, 1) - 1, isoDate(first).substr(0, 4));
    }
  }
  return failed(DayRuleError::NotHeld);
}

}  // namespace varnotel
