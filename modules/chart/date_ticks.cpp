#include "modules/chart/date_ticks.hpp"

#include <array>
#include <cstddef>
#include <utility>

#include "rates/day_number.hpp"

namespace varnotel {

namespace {

struct Step {
  TickUnit unit;
  int count;  // days, months or years between two ticks
};

constexpr std::array<Step, 14> kSteps = {{{TickUnit::Day, 1},
                                          {TickUnit::Day, 2},
                                          {TickUnit::Day, 7},
                                          {TickUnit::Day, 14},
                                          {TickUnit::Month, 1},
                                          {TickUnit::Month, 2},
                                          {TickUnit::Month, 3},
                                          {TickUnit::Month, 6},
                                          {TickUnit::Year, 1},
                                          {TickUnit::Year, 2},
                                          {TickUnit::Year, 5},
                                          {TickUnit::Year, 10},
                                          {TickUnit::Year, 20},
                                          {TickUnit::Year, 50}}};

// Day 0, 1970-01-01, was a Thursday: day 4 the first Monday.
constexpr int kFirstMonday = 4;

// Months since year 0.
int monthIndex(int day) {
  const CivilDate date = civilDate(day);
  return date.year * 12 + date.month - 1;
}

int firstDayOf(int month) { return dayNumber(month / 12, month % 12 + 1, 1); }

// The first multiple of `step` at or after `value` (value >= 0).
int roundUp(int value, int step) { return (value + step - 1) / step * step; }

std::vector<int> ticksOf(Step step, int first, int last) {
  std::vector<int> days;
  switch (step.unit) {
    case TickUnit::Day: {
      // Weekly ticks fall on Mondays; a tick every day or two anywhere.
      int day = first;
      if (step.count >= 7) day += ((kFirstMonday - first) % 7 + 7) % 7;
      for (; day <= last; day += step.count) days.push_back(day);
      break;
    }
    case TickUnit::Month:
    case TickUnit::Year: {
      const int months = step.unit == TickUnit::Month ? step.count : step.count * 12;
      for (int month = roundUp(monthIndex(first - 1) + 1, months); firstDayOf(month) <= last; month += months)
        days.push_back(firstDayOf(month));
      break;
    }
  }
  return days;
}

}  // namespace

DateTicks dateTicks(int first, int last, int most) {
  for (std::size_t i = 0;; ++i) {
    std::vector<int> days = ticksOf(kSteps[i], first, last);
    if (static_cast<int>(days.size()) <= most || i + 1 == kSteps.size())
      return {kSteps[i].unit, std::move(days)};
  }
}

}  // namespace varnotel
