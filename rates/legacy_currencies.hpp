// The currencies the euro replaced: their irrevocable conversion rates and the days they joined.
#pragma once

#include <chrono>
#include <span>
#include <string_view>

namespace varnotel {

struct LegacyCurrency {
  std::string_view code;
  std::string_view rate;  // units per euro, as fixed in law
  std::chrono::year_month_day joined;
};

// The 21 currencies, in the order they joined.
std::span<const LegacyCurrency> legacyCurrencies();

// The legacy currency a row's name names (any case, blanks around it); nothing for any other name.
const LegacyCurrency* legacyCurrency(std::string_view name);

}  // namespace varnotel
