// The one refresh after every reload of the table: keep the active currency, follow it to the row
// it moved to, or fall back to the Euro.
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

// Where the active currency went in a reload.
enum class ReloadOutcome {
  Kept,      // the active row holds it still (row 0 always holds the Euro)
  Moved,     // it is now in one other row, which became the active row with the amount
  FellBack,  // it is gone, or in several rows: the Euro row became the active row
};

// After the table was reloaded: if the active row still holds the currency it held before
// (same flag and name), every other row is refreshed from its amount. Otherwise, if exactly
// one other used row holds that currency now (rows closed up over a deleted one), that row
// becomes the active row, takes the amount, and every other row is refreshed from it; the
// calculation in progress goes on, its numbers being in that currency still. Otherwise row 0
// becomes the active row and every used row is refreshed from the Euro amount, so no amount
// stands beside a currency it was not computed for; the caller ends the calculation then.
ReloadOutcome refreshAfterReload(CALC& calc, const ActiveCurrency& before);

}  // namespace varnotel
