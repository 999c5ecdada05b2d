#include "convert/day_rule.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "rates/day_number.hpp"

namespace varnotel {
namespace {

int day(const char* iso) { return *dayNumber(iso); }

// March and April 2020 around Easter (Good Friday 10 April, Easter Monday 13 April), the history
// ending on Thursday 30 April: May 1st is a closing day, so April is finished and May is not.
RateHistory history() {
  std::vector<HistoryDay> days;
  for (const char* held :
       {"2020-03-12", "2020-03-13", "2020-03-16", "2020-03-31", "2020-04-09", "2020-04-14", "2020-04-30"}) {
    days.push_back({day(held), {1.0}});
  }
  return RateHistory({"USD"}, days);
}

TEST(DayRule, TheDaysEachRuleTakes) {
  const RateHistory held = history();
  struct Case {
    DayRule rule;
    const char* date;
    DayRuleError error;
    const char* first;  // the span's days, or the period
    const char* last;
  };
  const Case cases[] = {
      {DayRule::OnOrBefore, "2020-03-13", DayRuleError::None, "2020-03-13", "2020-03-13"},
      {DayRule::OnOrBefore, "2020-03-15", DayRuleError::None, "2020-03-13", "2020-03-13"},  // a Sunday
      {DayRule::OnOrBefore, "2020-04-13", DayRuleError::None, "2020-04-09", "2020-04-09"},  // Easter Monday
      {DayRule::OnOrBefore, "2020-05-03", DayRuleError::None, "2020-04-30",
       "2020-04-30"},                                                      // no working day since
      {DayRule::OnOrBefore, "2020-05-04", DayRuleError::NotHeld, "", ""},  // Monday's rates not held yet
      {DayRule::OnOrBefore, "9999-12-31", DayRuleError::NotHeld, "", ""},
      {DayRule::OnOrBefore, "1998-12-31", DayRuleError::BeforeFirstRates, "", ""},
      {DayRule::OnOrBefore, "0001-01-01", DayRuleError::BeforeFirstRates, "", ""},
      {DayRule::Preceding, "2020-03-16", DayRuleError::None, "2020-03-13", "2020-03-13"},  // Monday: Friday
      {DayRule::Preceding, "2020-04-14", DayRuleError::None, "2020-04-09", "2020-04-09"},  // over Easter
      {DayRule::Preceding, "2020-03-13", DayRuleError::None, "2020-03-12", "2020-03-12"},
      {DayRule::Preceding, "2020-03-17", DayRuleError::None, "2020-03-16", "2020-03-16"},
      {DayRule::Preceding, "2020-03-18", DayRuleError::NotHeld, "", ""},  // a working day not held
      {DayRule::SameDay, "2020-03-13", DayRuleError::None, "2020-03-13", "2020-03-13"},
      {DayRule::SameDay, "2020-03-14", DayRuleError::NotHeld, "", ""},  // a Saturday
      {DayRule::SameDay, "2020-04-10", DayRuleError::NotHeld, "", ""},  // Good Friday
      {DayRule::MonthAverage, "2020-03-14", DayRuleError::None, "2020-03-01", "2020-03-31"},
      {DayRule::MonthAverage, "2020-04-10", DayRuleError::None, "2020-04-01", "2020-04-30"},
      {DayRule::MonthAverage, "2020-05-02", DayRuleError::Unfinished, "", ""},
      {DayRule::YearAverage, "2020-03-13", DayRuleError::Unfinished, "", ""},
      {DayRule::YearAverage, "1998-06-01", DayRuleError::BeforeFirstRates, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ruleName(c.rule)) + " " + c.date);
    const DayChoice choice = chosenDays(c.rule, day(c.date), held);
    EXPECT_EQ(choice.error, c.error);
    if (c.error != DayRuleError::None) continue;
    EXPECT_EQ(isoDate(choice.span.first), c.first);
    EXPECT_EQ(isoDate(choice.span.last), c.last);
  }
  EXPECT_EQ(chosenDays(DayRule::MonthAverage, day("2020-03-14"), held).span.period, "2020-03");
  EXPECT_EQ(chosenDays(DayRule::YearAverage, day("2019-03-14"), held).span.period, "2019");
  EXPECT_TRUE(chosenDays(DayRule::SameDay, day("2020-03-13"), held).span.period.empty());
}

TEST(DayRule, NamesReadBack) {
  for (const DayRule rule : {DayRule::OnOrBefore, DayRule::Preceding, DayRule::SameDay, DayRule::MonthAverage,
                             DayRule::YearAverage}) {
    EXPECT_EQ(ruleNamed(ruleName(rule)), rule);
  }
  EXPECT_FALSE(ruleNamed("monthly"));
}

}  // namespace
}  // namespace varnotel
