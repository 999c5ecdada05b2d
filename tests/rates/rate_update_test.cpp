#include "rates/rate_update.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings_file.hpp"
#include "rates/rate_csv.hpp"
#include "rates/rate_date_file.hpp"
#include "tests/core/test_files.hpp"
#include "tests/core/test_table.hpp"

namespace varnotel {
namespace {

using test_table::Currency;

// Rows 1.. hold `rows`, the rest are unused.
CurrencyTable tableOf(const std::vector<Currency>& rows) {
  CurrencyTable table;
  test_table::fill(table, rows);
  return table;
}

const RateDocument kDocument = {"2024-06-28", {{"USD", "1.0705"}, {"GBP", "0.84638"}, {"PLN", "4.3090"}}};

TEST(ApplyRates, NamesMatchingACodeTakeItsRateAndEveryOtherRowKeepsItsOwn) {
  struct Case {
    const char* name;
    std::vector<Currency> rows;
    std::vector<int> updated;
    std::vector<int> kept;
    std::vector<Value> rates;  // rows 1.. after
  };
  const Case cases[] = {
      {"exact code", {{40, "GBP", 0.8}}, {1}, {}, {0.84638}},
      {"lower case and blanks around",
       {{40, " gbp\t", 0.8}, {26, "Pln ", 4.0}},
       {1, 2},
       {},
       {0.84638, 4.309}},
      {"legacy currency", {{5, "DEM", 1.95583}, {40, "GBP", 0.8}}, {2}, {1}, {1.95583, 0.84638}},
      {"a name the document lacks", {{7, "CHF", 0.96}}, {}, {1}, {0.96}},
      {"a blank inside the name", {{40, "G BP", 0.8}}, {}, {1}, {0.8}},
      {"a longer name", {{40, "GBPX", 0.8}}, {}, {1}, {0.8}},
      {"a typed rate becomes a number", {{40, "GBP", std::string("0,8")}}, {1}, {}, {0.84638}},
      {"an empty rate", {{40, "GBP", std::monostate{}}}, {1}, {}, {0.84638}},
      {"no matching name", {{5, "DEM", 1.95583}, {11, "FRF", 6.55957}}, {}, {1, 2}, {1.95583, 6.55957}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurrencyTable table = tableOf(c.rows);
    const CurrencyTable before = table;
    const RateChanges applied = applyRates(table, kDocument);
    EXPECT_EQ(applied.updated, c.updated);
    EXPECT_EQ(applied.kept, c.kept);
    for (std::size_t r = 1; r < kRowCount; ++r) {
      EXPECT_EQ(table[r].flagIndex, before[r].flagIndex);
      EXPECT_EQ(table[r].currencyName, before[r].currencyName);
      EXPECT_EQ(table[r].decimals, before[r].decimals);
      if (r <= c.rates.size()) EXPECT_EQ(table[r].rate, c.rates[r - 1]) << "row " << r;
    }
  }
}

TEST(ApplyRates, UnusedRowsAndTheEuroRowAreLeftAlone) {
  CurrencyTable table = tableOf({{40, "GBP", 0.8}});
  table[0].currencyName = "USD";
  table[2].currencyName = "USD";  // the name an unused row keeps
  const CurrencyTable before = table;
  const RateChanges changes = applyRates(table, kDocument);
  EXPECT_EQ(changes.updated, std::vector<int>{1});
  EXPECT_TRUE(changes.kept.empty());
  EXPECT_EQ(table[0].rate, before[0].rate);
  EXPECT_EQ(table[2].rate, before[2].rate);
}

TEST(ApplyRates, TheFirstOfTwoEqualCodesCountsAndAnUnreadableRateChangesNothing) {
  CurrencyTable table = tableOf({{40, "GBP", 0.8}, {7, "CHF", 0.96}});
  const RateChanges changes = applyRates(
      table, {"2024-06-28", {{"GBP", "0.84638"}, {"GBP", "0.9"}, {"CHF", "-1"}, {"CHF", "0.9634"}}});
  EXPECT_EQ(table[1].rate, Value(0.84638));
  EXPECT_EQ(table[2].rate, Value(0.96));
  EXPECT_EQ(changes.updated, std::vector<int>{1});
  EXPECT_EQ(changes.kept, std::vector<int>{2});
}

// The applied rates are saved in the table's usual number form and read back exactly.
TEST(ApplyRates, SavesAndReadsBackAsPublished) {
  CALC calc;
  calc.table = tableOf({{40, "GBP", 0.8}, {26, "PLN", std::string("4")}, {5, "DEM", 1.95583}});
  applyRates(calc.table, kDocument);
  EXPECT_EQ(settingsFileContent(calc),
            " 40 \r\nGBP\r\n 2 \r\n 0.84638 \r\n"
            " 26 \r\nPLN\r\n 2 \r\n 4.309 \r\n"
            " 5 \r\nDEM\r\n 2 \r\n 1.95583 \r\n");
}

// The first-use table holds the rates of the day its date file names: applying that day's
// document updates its living currencies, keeps the legacy ones, and changes no byte.
TEST(ApplyRates, TheSampleTableHoldsTheRatesOfItsDate) {
  const std::filesystem::path sample =
      std::filesystem::path(VARNOTEL_TEST_DATA) / ".." / ".." / "resources" / "sample";
  const std::filesystem::path rates = std::filesystem::path(VARNOTEL_TEST_DATA) / "rates" / "eurofxref.csv";
  CALC calc;
  calc.settingsPath = (sample / kSettingsFileName).string();
  loadSettings(calc);
  const RateReadResult day = readRateCsv(test_files::contentOf(rates));
  ASSERT_EQ(day.error, RateReadError::None);
  EXPECT_EQ(readRateDate(rateDatePath(calc.settingsPath)), day.document.date);
  const RateChanges changes = applyRates(calc.table, day.document);
  EXPECT_EQ(changes.updated, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(changes.kept, (std::vector<int>{12, 13, 14, 15, 16, 17}));
  EXPECT_FALSE(calc.isUsed(18));
  EXPECT_FALSE(calc.isUsed(19));
  EXPECT_EQ(settingsFileContent(calc), test_files::contentOf(calc.settingsPath));
}

}  // namespace
}  // namespace varnotel
