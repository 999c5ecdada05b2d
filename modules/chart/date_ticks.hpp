// Where a date axis puts its ticks: inside the period, on Mondays, month starts or year starts, a
// round number of them apart, so that each label names a whole day, month or year.
#pragma once

#include <vector>

namespace varnotel {

// What the ticks fall on, which says what their labels name.
enum class TickUnit { Day, Month, Year };

struct DateTicks {
  TickUnit unit = TickUnit::Day;
  std::vector<int> days;  // day numbers, ascending, all within the period
};

// The ticks within `first`..`last` the closest together that keep at most `most` of them: every
// day or two, every week or two (on Mondays), every 1, 2, 3 or 6 months (on month starts falling
// on multiples of the step) or every 1, 2, 5, 10, 20 or 50 years (on years divisible by the step).
DateTicks dateTicks(int first, int last, int most);

}  // namespace varnotel
