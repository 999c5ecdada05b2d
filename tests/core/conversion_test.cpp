#include "core/conversion.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_table.hpp"

namespace varnotel {
namespace {

// Row 1 the franc (2 decimals), row 2 the mark (2), row 3 the Belgian franc (0), row 4 a
// rate that holds no number; rows 5..19 unused; every amount "0.".
CALC sampleTable(const char* separator) {
  CALC calc;
  calc.decimalSeparator = separator;
  test_table::fill(calc.table, {{11, "FRF", 6.55957, 2},
                                {5, "DEM", 1.95583, 2},
                                {6, "BEF", 40.3399, 0},
                                {36, "ITL", std::string("abc"), 2}});
  return calc;
}

TEST(RefreshConversions, ConvertsFromTheExactEuroAmount) {
  struct Case {
    const char* name;
    const char* separator;
    std::int16_t activeRow;
    const char* typed;
    const char* expected[5];  // rows 0..4
  };
  const Case cases[] = {
      // 100 ÷ 6.55957 × 1.95583 = 29.8164..., not 15.24 × 1.95583 = 29.8068...
      {"from a currency", ".", 1, "100.", {"15.24", "100.", "29.82", "615", "########"}},
      {"from a currency, comma locale", ",", 1, "100.", {"15,24", "100.", "29,82", "615", "########"}},
      {"from the Euro row", ".", 0, "1950.", {"1950.", "12791.16", "3813.87", "78663", "########"}},
      {"from a row without a rate", ".", 4, "100.", {"########", "0.", "0.", "0.", "100."}},
      {"back from the other currency", ".", 2, "29.81", {"15.24", "99.98", "29.81", "615", "########"}},
      // 0.01 ÷ 1.95583 × 6.55957 = 0.0335..., where the Euro text 0.01 would give 0.07.
      {"a cent", ".", 2, "0.01", {"0.01", "0.03", "0.01", "0.", "########"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CALC calc = sampleTable(c.separator);
    calc.activeRow = c.activeRow;
    calc.table[static_cast<std::size_t>(c.activeRow)].readoutText = c.typed;
    refreshConversions(calc);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(calc.table[i].readoutText, c.expected[i]) << "row " << i;
    for (std::size_t i = 5; i < kRowCount; ++i) EXPECT_EQ(calc.table[i].readoutText, "0.") << "row " << i;
  }
}

// However the rate is held, a row reads it through toNumberValue; what cannot be
// computed shows "########", and decimals outside 0..4 are held to that range.
TEST(RefreshConversions, RateFormsAndLimitsOfARow) {
  struct Case {
    const char* name;
    Value rate;
    std::int16_t decimals;
    const char* fromEuro;  // row 1 with row 0 active at "100."
    const char* intoEuro;  // row 0 with row 1 active at "100."
  };
  const Case cases[] = {
      {"number", 6.55957, 2, "655.96", "15.24"},
      {"text typed with a comma", std::string("6,55957"), 2, "655.96", "15.24"},
      {"text typed with a point", std::string("6.55957"), 2, "655.96", "15.24"},
      {"empty", Value{}, 2, "########", "########"},
      {"zero", 0.0, 2, "########", "########"},
      {"beyond the range of a double", std::string("1E400"), 2, "########", "########"},
      {"decimals -1 count as 0", 6.55957, -1, "656", "15.24"},
      {"decimals 9 count as 4", 6.55957, 9, "655.9570", "15.24"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CALC calc = sampleTable(".");
    calc.table[1].rate = c.rate;
    calc.table[1].decimals = c.decimals;
    calc.table[0].readoutText = "100.";
    refreshConversions(calc);
    EXPECT_EQ(calc.table[1].readoutText, c.fromEuro);

    calc = sampleTable(".");
    calc.table[1].rate = c.rate;
    calc.table[1].decimals = c.decimals;
    calc.activeRow = 1;
    calc.table[1].readoutText = "100.";
    refreshConversions(calc);
    EXPECT_EQ(calc.table[0].readoutText, c.intoEuro);
  }
}

// From the Euro row a row's rate multiplies: 2.5 × 30.126 is exactly 75.315, which rounds up,
// where dividing by 1 ÷ 30.126 rounded to 15 digits gives 75.3149999...
TEST(RefreshConversions, FromTheEuroRowTheRateMultiplies) {
  CALC calc;
  test_table::fill(calc.table, {{32, "SKK", 30.126, 2}});
  calc.table[0].readoutText = "2.5";
  refreshConversions(calc);
  EXPECT_EQ(calc.table[1].readoutText, "75.32");
}

// The active row's rate is used even when the row is unused, and unused rows keep their text.
TEST(RefreshConversions, ActiveRowNeedsNoFlagAndUnusedRowsStay) {
  CALC calc = sampleTable(".");
  calc.table[5].rate = 6.55957;
  calc.table[5].readoutText = "100.";
  calc.table[7].readoutText = "42";
  calc.activeRow = 5;
  refreshConversions(calc);
  EXPECT_EQ(calc.table[0].readoutText, "15.24");
  EXPECT_EQ(calc.table[2].readoutText, "29.82");
  EXPECT_EQ(calc.table[5].readoutText, "100.");
  EXPECT_EQ(calc.table[7].readoutText, "42");
}

}  // namespace
}  // namespace varnotel
