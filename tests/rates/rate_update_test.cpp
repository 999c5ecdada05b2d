#include "rates/rate_update.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/number_text.hpp"
#include "core/settings_file.hpp"
#include "rates/legacy_currencies.hpp"
#include "rates/pegged_currencies.hpp"
#include "rates/rate_text.hpp"
#include "tests/support/test_table.hpp"

namespace varnotel {
namespace {

using test_table::Currency;

const RateDocument kDocument = {"2024-06-28", {{"USD", "1.0705"}, {"GBP", "0.84638"}, {"PLN", "4.3090"}}};

// A full table: rows 1 to 18 hold `filler`, row 19 holds `last`.
std::vector<Currency> fullTable(const Currency& filler, const Currency& last) {
  std::vector<Currency> rows(kRowCount - 2, filler);
  rows.push_back(last);
  return rows;
}

// The rates of rows 1 to 19 of such a table, and its rows first..last.
std::vector<Value> fullRates(const Value& filler, const Value& last) {
  std::vector<Value> rates(kRowCount - 2, filler);
  rates.push_back(last);
  return rates;
}
std::vector<int> rowsFrom(int first, int last) {
  std::vector<int> rows;
  for (int r = first; r <= last; ++r) rows.push_back(r);
  return rows;
}

TEST(ApplyRates, NamesMatchingACodeTakeItsRateAndEveryOtherRowKeepsItsOwn) {
  struct Case {
    const char* name;
    std::vector<Currency> rows;
    std::vector<int> updated;
    std::vector<int> fixed;
    std::vector<int> missing;
    std::vector<Value> rates;  // rows 1.. after
  };
  const Case cases[] = {
      {"exact code", {{40, "GBP", 0.8}}, {1}, {}, {}, {0.84638}},
      {"lower case and blanks around",
       {{40, " gbp\t", 0.8}, {26, "Pln ", 4.0}},
       {1, 2},
       {},
       {},
       {0.84638, 4.309}},
      {"legacy currency", {{5, "DEM", 1.95583}, {40, "GBP", 0.8}}, {2}, {1}, {}, {1.95583, 0.84638}},
      {"a name the document lacks", {{7, "CHF", 0.96}}, {}, {}, {1}, {0.96}},
      {"a blank inside the name", {{40, "G BP", 0.8}}, {}, {}, {1}, {0.8}},
      {"a longer name", {{40, "GBPX", 0.8}}, {}, {}, {1}, {0.8}},
      {"a typed rate becomes a number", {{40, "GBP", std::string("0,8")}}, {1}, {}, {}, {0.84638}},
      {"an empty rate", {{40, "GBP", std::monostate{}}}, {1}, {}, {}, {0.84638}},
      {"legacy rows only", {{5, "DEM", 1.95583}, {11, "frf ", 6.0}}, {}, {1, 2}, {}, {1.95583, 6.55957}},
      {"the code in row 19 of a full table",
       fullTable({7, "CHF", 0.96}, {40, "GBP", 0.8}),
       {19},
       {},
       rowsFrom(1, 18),
       fullRates(0.96, 0.84638)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurrencyTable table = test_table::of(c.rows);
    const CurrencyTable before = table;
    const RateChanges applied = applyRates(table, kDocument);
    EXPECT_EQ(applied.updatedRows(), c.updated);
    EXPECT_EQ(applied.fixed, c.fixed);
    EXPECT_EQ(applied.missing, c.missing);
    EXPECT_TRUE(applied.stopped.empty());
    for (std::size_t r = 1; r < kRowCount; ++r) {
      EXPECT_EQ(table[r].flagIndex, before[r].flagIndex);
      EXPECT_EQ(table[r].currencyName, before[r].currencyName);
      EXPECT_EQ(table[r].decimals, before[r].decimals);
      if (r <= c.rates.size()) EXPECT_EQ(table[r].rate, c.rates[r - 1]) << "row " << r;
    }
  }
}

TEST(ApplyRates, TellsEachChangedRowsOldAndNewRate) {
  CurrencyTable table = test_table::of({{40, "GBP", 0.8406}, {7, "CHF", std::string("0,9")}});
  const RateChanges applied = applyRates(table, {"2024-06-28", {{"GBP", "0.8702"}, {"CHF", "0.9634"}}});
  EXPECT_EQ(applied.updated, (std::vector<RateChange>{{1, 0.8406, 0.8702}, {2, std::string("0,9"), 0.9634}}));
}

// The euro's legacy currencies: their fixed rate from the day they joined, a market rate before.
TEST(ApplyRates, LegacyCurrenciesTakeTheirFixedRateFromTheirJoiningDay) {
  const struct {
    const char* name;
    const char* row;
    double held;
    RateDocument document;
    double after;
    bool fixed;
  } cases[] = {
      {"BGN after it joined",
       "BGN",
       1.9558,
       {"2026-07-06", {{"BGN", "1.9558"}, {"USD", "1.14"}}},
       1.95583,
       true},
      {"BGN the day it joined, not published",
       "bgn",
       1.9558,
       {"2026-01-01", {{"USD", "1.14"}}},
       1.95583,
       true},
      {"BGN before it joined", "BGN", 1.9, {"2025-12-31", {{"BGN", "1.9558"}}}, 1.9558, false},
      {"GRD in 2000", "GRD", 300, {"2000-06-30", {{"GRD", "336.44"}}}, 336.44, false},
      {"GRD in 2001", " GRD ", 300, {"2001-01-02", {{"GRD", "336.44"}}}, 340.75, true},
      {"HRK since 2023", "HRK", 7.5, {"2024-06-28", {{"USD", "1.07"}}}, 7.5345, true},
      {"HRK on its first working day", "HRK", 7.5, {"2023-01-02", {{"USD", "1.0683"}}}, 7.5345, true},
      {"FRF", "FRF", 6.55957, {"2024-06-28", {{"USD", "1.07"}}}, 6.55957, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CurrencyTable table = test_table::of({{5, c.row, c.held}});
    const RateChanges applied = applyRates(table, c.document);
    EXPECT_EQ(table[1].rate, Value(c.after));
    EXPECT_EQ(applied.fixed.size(), c.fixed ? 1U : 0U);
    EXPECT_TRUE(applied.missing.empty());
  }
  EXPECT_EQ(legacyCurrency(" itl\t")->rate, "1936.27");
  EXPECT_EQ(legacyCurrency("USD"), nullptr);
}

// The pegged currencies take their parity from the day it took effect, like the legacy ones,
// and are listed apart from them.
TEST(ApplyRates, PeggedCurrenciesTakeTheirParity) {
  CurrencyTable table = test_table::of(
      {{37, " xof", 650.0}, {37, "XPF", 119.0}, {37, "STN", 24.5}, {37, "BAM", 1.95583}, {37, "CVE", 110.0}});
  const RateChanges applied = applyRates(table, {"2024-06-28", {{"USD", "1.07"}, {"CVE", "109"}}});
  EXPECT_EQ(applied.pegged, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(applied.fixed.empty());
  EXPECT_TRUE(applied.updated.empty());
  EXPECT_TRUE(applied.fixedChanged);
  const Value parities[] = {655.957, 119.331742243437, 24.5, 1.95583, 110.265};
  for (std::size_t r = 1; r <= 5; ++r) EXPECT_EQ(table[r].rate, parities[r - 1]) << r;
  EXPECT_EQ(originOf(applied.origins, table[1]).kind, OriginKind::Pegged);
  EXPECT_EQ(originOf(applied.origins, table[3]),
            (RateOrigin{OriginKind::Pegged, "2018-01-01", peggedCurrency("STN")}));

  // Rows already at their parity: nothing to write. Before the redenominated dobra it is a
  // currency like any other.
  EXPECT_TRUE(applyRates(table, {"2024-07-01", {{"USD", "1.08"}}}).empty());
  CurrencyTable before2018 = test_table::of({{37, "STN", 24.0}});
  const RateChanges old = applyRates(before2018, {"2017-12-29", {{"STN", "24.3"}}});
  EXPECT_TRUE(old.pegged.empty());
  EXPECT_EQ(before2018[1].rate, Value(24.3));
}

// Each parity as its issuer states it: the CFP franc's is 1,000 francs for 8.38 euros.
TEST(PeggedCurrencies, ParitiesReadBackAsStated) {
  EXPECT_EQ(peggedCurrencies().size(), 7U);
  EXPECT_EQ(readPublishedRate(peggedCurrency("XPF")->rate), std::stod(numberText(1000 / 8.38, ".")));
  EXPECT_EQ(readPublishedRate(peggedCurrency("KMF")->rate), 655.957 * 75 / 100);
  for (const PeggedCurrency& pegged : peggedCurrencies()) {
    EXPECT_EQ(legacyCurrency(pegged.code), nullptr) << pegged.code;
    EXPECT_TRUE(readPublishedRate(pegged.rate)) << pegged.code;
  }
  EXPECT_EQ(peggedCurrency("EUR"), nullptr);
}

// Where each row's rate comes from after the document, from where it came from before.
TEST(ApplyRates, OriginsAfterTheDocument) {
  RateOrigins held;
  held.entries = {{"RUB", 100.5, {OriginKind::Ecb, "2022-03-01"}},
                  {"GBP", 0.8, {OriginKind::Ecb, "2024-06-27"}}};
  CurrencyTable table = test_table::of(
      {{40, "GBP", 0.8}, {30, "RUB", 100.5}, {7, "XAU", 0.0004}, {11, "FRF", 6.55957}, {5, "BGN", 1.9558}});
  const RateChanges applied = applyRates(table, {"2026-07-06", {{"GBP", "0.86"}, {"BGN", "1.9558"}}}, held);
  EXPECT_EQ(applied.updatedRows(), std::vector<int>{1});
  EXPECT_EQ(applied.stopped, std::vector<int>{2});
  EXPECT_EQ(applied.missing, std::vector<int>{3});
  EXPECT_EQ(applied.fixed, (std::vector<int>{4, 5}));
  const RateOrigin expected[] = {{OriginKind::Ecb, "2026-07-06"},
                                 {OriginKind::EcbAbsent, "2022-03-01"},
                                 {},
                                 {OriginKind::Fixed, "1999-01-01"},
                                 {OriginKind::Fixed, "2026-01-01"}};
  for (std::size_t r = 1; r <= 5; ++r) EXPECT_EQ(originOf(applied.origins, table[r]), expected[r - 1]) << r;
}

// An older document asks first: the newest date among the rows it would change, when later.
TEST(ApplyRates, NewerHeldDate) {
  RateOrigins held;
  held.entries = {{"GBP", 0.8, {OriginKind::Ecb, "2024-06-28"}},
                  {"RUB", 100.5, {OriginKind::Ecb, "2022-03-01"}},
                  {"CHF", 0.96, {OriginKind::Ecb, "2025-01-02"}}};
  const CurrencyTable table =
      test_table::of({{40, "GBP", 0.8}, {30, "RUB", 100.5}, {7, "CHF", 0.96}, {8, "USD", 1.1}});
  const struct {
    const char* name;
    RateDocument document;
    std::optional<std::string> newer;
  } cases[] = {
      {"newer document", {"2026-07-06", {{"GBP", "0.86"}, {"CHF", "0.9"}}}, std::nullopt},
      {"same day", {"2025-01-02", {{"GBP", "0.86"}, {"CHF", "0.9"}}}, std::nullopt},
      {"older than one row", {"2024-06-28", {{"GBP", "0.86"}, {"CHF", "0.9"}}}, "2025-01-02"},
      {"older, but lacks the newer row", {"2023-01-02", {{"GBP", "0.86"}, {"RUB", "90"}}}, "2024-06-28"},
      {"typed rows have no date", {"1999-01-04", {{"USD", "1.17"}}}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(newerHeldDate(table, c.document, held), c.newer) << c.name;
}

// The applied rates are saved in the table's usual number form and read back exactly.
TEST(ApplyRates, SavesAndReadsBackAsPublished) {
  CALC calc;
  calc.table = test_table::of({{40, "GBP", 0.8}, {26, "PLN", std::string("4")}, {5, "DEM", 1.95583}});
  applyRates(calc.table, kDocument);
  EXPECT_EQ(settingsFileContent(calc),
            " 40 \r\nGBP\r\n 2 \r\n 0.84638 \r\n"
            " 26 \r\nPLN\r\n 2 \r\n 4.309 \r\n"
            " 5 \r\nDEM\r\n 2 \r\n 1.95583 \r\n");
}

}  // namespace
}  // namespace varnotel
