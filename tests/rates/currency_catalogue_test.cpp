#include "rates/currency_catalogue.hpp"

#include <gtest/gtest.h>

#include "rates/legacy_currencies.hpp"
#include "rates/pegged_currencies.hpp"

namespace varnotel {
namespace {

// The day's currencies first, then the pegged and the legacy ones; a currency the day still lists
// after its rate was fixed is listed once, at the fixed rate.
TEST(CurrencyCatalogue, TheDaysCurrenciesThenTheFixedOnes) {
  const RateDocument day = {"2026-07-06", {{"USD", "1.1415"}, {"JPY", "171.94"}, {"BGN", "1.9558"}}};
  const std::vector<CatalogueEntry> entries = currencyCatalogue(day);
  ASSERT_EQ(entries.size(), 2 + peggedCurrencies().size() + legacyCurrencies().size());
  EXPECT_EQ(entries[0], (CatalogueEntry{"USD", 1.1415, {OriginKind::Ecb, "2026-07-06"}}));
  EXPECT_EQ(entries[1], (CatalogueEntry{"JPY", 171.94, {OriginKind::Ecb, "2026-07-06"}}));
  EXPECT_EQ(entries[2].code, "BAM");
  EXPECT_EQ(entries[2].origin.kind, OriginKind::Pegged);
  const auto bgn =
      std::find_if(entries.begin(), entries.end(), [](const CatalogueEntry& e) { return e.code == "BGN"; });
  ASSERT_NE(bgn, entries.end());
  EXPECT_EQ(*bgn, (CatalogueEntry{"BGN", 1.95583, {OriginKind::Fixed, "2026-01-01"}}));
  EXPECT_EQ(entries.back().code, "BGN");

  // Before the lev joined it is one of the ECB's; without any day held the fixed ones remain.
  const std::vector<CatalogueEntry> before =
      currencyCatalogue(RateDocument{"2025-06-30", {{"BGN", "1.9558"}}});
  EXPECT_EQ(before.front(), (CatalogueEntry{"BGN", 1.9558, {OriginKind::Ecb, "2025-06-30"}}));
  EXPECT_EQ(before.size(), peggedCurrencies().size() + legacyCurrencies().size());  // BGN once
  EXPECT_EQ(currencyCatalogue(std::nullopt).size(), peggedCurrencies().size() + legacyCurrencies().size());
}

}  // namespace
}  // namespace varnotel
