#include "core/reload_refresh.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/conversion.hpp"
#include "tests/support/test_table.hpp"

namespace varnotel {
namespace {

using test_table::Currency;

// Before: Euro, FRF 6.55957 (row 1), DEM 1.95583 (row 2), ESP 166.386 (row 3); the user typed
// «100.» in `active` and pressed "=". Then the table is reloaded as `after`.
TEST(RefreshAfterReload, KeepsOrFollowsTheActiveCurrencyOrFallsBackToTheEuro) {
  const std::vector<Currency> before = {{5, "FRF", 6.55957}, {1, "DEM", 1.95583}, {4, "ESP", 166.386}};
  struct Case {
    const char* name;
    std::int16_t active;
    std::vector<Currency> after;
    ReloadOutcome outcome;
    std::int16_t expectedActive;
    std::vector<const char*> expected;  // rows 0.. up to the last used one
  };
  const Case cases[] = {
      {"nothing changed", 3, before, ReloadOutcome::Kept, 3, {"0.60", "3.94", "1.18", "100."}},
      {"a row above the active one deleted: its currency moved up",
       3,
       {{5, "FRF", 6.55957}, {4, "ESP", 166.386}},
       ReloadOutcome::Moved,
       2,
       {"0.60", "3.94", "100."}},
      {"a row inserted above the active one: its currency moved down",
       2,
       {{5, "FRF", 6.55957}, {7, "GBP", 0.84638}, {1, "DEM", 1.95583}, {4, "ESP", 166.386}},
       ReloadOutcome::Moved,
       3,
       {"51.13", "335.39", "43.27", "100.", "8507.18"}},
      {"moved up with a new rate: the amount stays, the others follow the rate",
       3,
       {{5, "FRF", 6.55957}, {4, "ESP", 200.0}},
       ReloadOutcome::Moved,
       2,
       {"0.50", "3.28", "100."}},
      {"moved to two rows at once: no row to follow",
       3,
       {{4, "ESP", 166.386}, {4, "ESP", 166.386}},
       ReloadOutcome::FellBack,
       0,
       {"0.60", "99.83", "99.83"}},
      {"the same name under another flag elsewhere is another currency",
       3,
       {{5, "FRF", 6.55957}, {3, "ESP", 166.386}},
       ReloadOutcome::FellBack,
       0,
       {"0.60", "3.94", "99.83"}},
      {"the active row deleted",
       2,
       {{5, "FRF", 6.55957}, {4, "ESP", 166.386}},
       ReloadOutcome::FellBack,
       0,
       {"51.13", "335.39", "8507.32"}},
      {"the active row's rate changed",
       2,
       {{5, "FRF", 6.55957}, {1, "DEM", 2.0}, {4, "ESP", 166.386}},
       ReloadOutcome::Kept,
       2,
       {"50", "327.98", "100.", "8319.30"}},
      {"the active row's flag changed",
       2,
       {{5, "FRF", 6.55957}, {2, "DEM", 1.95583}, {4, "ESP", 166.386}},
       ReloadOutcome::FellBack,
       0,
       {"51.13", "335.39", "100", "8507.32"}},
      {"the Euro row active, a row added",
       0,
       {{5, "FRF", 6.55957}, {1, "DEM", 1.95583}, {4, "ESP", 166.386}, {7, "GBP", 0.84638}},
       ReloadOutcome::Kept,
       0,
       {"100.", "655.96", "195.58", "16638.60", "84.64"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CALC calc;
    test_table::fill(calc.table, before);
    calc.activeRow = c.active;
    calc.table[static_cast<std::size_t>(c.active)].readoutText = "100.";
    refreshConversions(calc);
    const ActiveCurrency anchor = activeCurrency(calc);
    test_table::fill(calc.table, c.after);
    EXPECT_EQ(refreshAfterReload(calc, anchor), c.outcome);
    EXPECT_EQ(calc.activeRow, c.expectedActive);
    for (std::size_t i = 0; i < c.expected.size(); ++i)
      EXPECT_EQ(calc.table[i].readoutText, c.expected[i]) << "row " << i;
  }
}

}  // namespace
}  // namespace varnotel
