// Where a date axis puts its ticks: on month or year starts, a round number of months apart.
#pragma once

#include <vector>

namespace varnotel {

// The first days of months (day numbers) from the one at or before `first` to the one at or
// after `last`, every 1, 2, 3, 6 or 12 months or every 2, 5 or 10 years, the fewest apart that
// keep at most `most` of them; a step of a year or more falls on years divisible by it.
std::vector<int> dateTicks(int first, int last, int most);

}  // namespace varnotel
