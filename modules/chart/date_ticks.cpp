#include "modules/chart/date_ticks.hpp"

#include <array>

#include "rates/day_number.hpp"

namespace varnotel {

namespace {

// Months since year 0, and back.
int monthIndex(int day) {
  const CivilDate date = civilDate(day);
  return date.year * 12 + date.month - 1;
}

int firstDayOf(int month) { return dayNumber(month / 12, month % 12 + 1, 1); }

}  // namespace

std::vector<int> dateTicks(int first, int last, int most) {
  constexpr std::array<int, 8> kSteps = {1, 2, 3, 6, 12, 24, 60, 120};
  const int from = monthIndex(first);
  const int lastMonth = monthIndex(last);
  const int to = firstDayOf(lastMonth) < last ? lastMonth + 1 : lastMonth;
  int step = kSteps.back();
  for (const int candidate : kSteps) {
    if ((to - from) / candidate + 2 <= most) {
      step = candidate;
      break;
    }
  }
  const int start = from - from % step;
  const int end = to + (step - to % step) % step;
  std::vector<int> ticks;
  for (int month = start; month <= end; month += step) ticks.push_back(firstDayOf(month));
  return ticks;
}

}  // namespace varnotel
