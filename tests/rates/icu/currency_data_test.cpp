#include "rates/icu/currency_data.hpp"

#include <gtest/gtest.h>

namespace varnotel {
namespace {

// ICU's minor units, capped at the three decimals a row shows; 2 where ICU has nothing to say.
TEST(CurrencyData, DecimalsFromIcu) {
  const struct {
    const char* what;
    const char* code;
    std::int16_t decimals;
  } cases[] = {
      {"the yen has none", "JPY", 0},
      {"the CFA franc has none", "XOF", 0},
      {"the dollar has two", "USD", 2},
      {"the Kuwaiti dinar has three", "KWD", 3},
      {"a legacy currency keeps its own: the lira had none", "ITL", 0},
      {"four in ICU, more than a row shows", "CLF", 3},
      {"a code ICU does not know", "XQQ", 2},
      {"not a currency code", "usd", 2},
      {"too short", "US", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(currencyDecimals(c.code), c.decimals) << c.what;
}

// The names themselves, in each of the program's languages, are checked by the picker's test.
TEST(CurrencyData, NameOnlyForACurrencyCode) {
  EXPECT_EQ(currencyLongName("JPY", "fr"), u"yen japonais");
  EXPECT_EQ(currencyLongName("XQQ", "fr"), u"XQQ");
  EXPECT_EQ(currencyLongName("jpy", "fr"), u"");
}

}  // namespace
}  // namespace varnotel
