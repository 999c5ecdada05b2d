// The one refresh after every reload of the table: keep the active currency, or fall back to the Euro.
#pragma once

#include <cstdint>
#include <string>

#include "core/currency_table.hpp"

namespace varnotel {

// The currency the active row holds, taken before a reload.
struct ActiveCurrency {
  std::int16_t row = 0;
  std::int16_t flagIndex = kUnusedFlag;
  std::string currencyName;
};

ActiveCurrency activeCurrency(const CALC& calc);

// After the table was reloaded: if the active row still holds the currency it held before
// (same flag and name; row 0 always holds the Euro), every other row is refreshed from its
// amount; otherwise row 0 becomes the active row and every used row is refreshed from the
// Euro amount, so no amount stands beside a currency it was not computed for.
void refreshAfterReload(CALC& calc, const ActiveCurrency& before);

}  // namespace varnotel
