#include "convert/rate_book.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "rates/day_number.hpp"

namespace varnotel {
namespace {

int day(const char* iso) { return *dayNumber(iso); }

// SKK's last market rates before it joined on 2009-01-01, RUB stopped after 2022; no GRD at all.
RateHistory history() {
  return RateHistory({"USD", "GBP", "SKK", "RUB"}, {{day("2008-12-30"), {1.4, 0.96, 30.2, 41.0}},
                                                    {day("2008-12-31"), {1.41, 0.95, 30.1, 41.2}},
                                                    {day("2009-01-02"), {1.39, 0.97, NAN, 41.5}},
                                                    {day("2022-03-01"), {1.11, 0.83, NAN, 117.0}},
                                                    {day("2026-04-13"), {1.1684, 0.87058}}});
}

CurrencyRow row(std::int16_t flag, const char* name, std::int16_t decimals, double rate) {
  return CurrencyRow{flag, name, decimals, Value{rate}, "0."};
}

// A table as a user keeps it: an ECB rate of the date file's day, a rate of one's own, a legacy
// currency at its fixed rate, a pegged one at its parity.
RateBook book(const RateHistory& held, int* reads) {
  CurrencyTable table;
  for (CurrencyRow& r : table) r.flagIndex = kUnusedFlag;
  table[1] = row(20, " gbp ", 2, 0.85538);
  table[2] = row(37, "mBTC", 6, 0.02);
  table[3] = row(5, "DEM", 2, 1.95583);
  table[4] = row(37, "XOF", 0, 655.957);
  RateOrigins origins;
  origins.undividedDate = "2026-07-06";
  return RateBook(table, origins, [&held, reads]() -> const RateHistory& {
    ++*reads;
    return held;
  });
}

struct Expected {
  QuoteError error = QuoteError::None;
  RateKind kind = RateKind::Euro;
  std::string date;
  double rate = 1;
  std::int16_t decimals = 2;
};

void expectQuote(const Quote& quote, const Expected& expected) {
  EXPECT_EQ(quote.error, expected.error);
  if (expected.error != QuoteError::None) return;
  EXPECT_EQ(quote.rate.kind, expected.kind);
  EXPECT_EQ(quote.rate.date, expected.date);
  EXPECT_DOUBLE_EQ(quote.rate.rate, expected.rate);
  EXPECT_EQ(quote.rate.decimals, expected.decimals);
}

TEST(RateBook, CurrentRatesFromTheTableThenTheFixedOnesThenTheNewestHeld) {
  const RateHistory held = history();
  int reads = 0;
  RateBook rates = book(held, &reads);
  struct Case {
    const char* asked;
    Expected expected;
  };
  const Case cases[] = {
      {"eur", {QuoteError::None, RateKind::Euro, "", 1, 2}},
      {" Gbp",
       {QuoteError::None, RateKind::Ecb, "2026-07-06", 0.85538, 2}},  // the table's, not the history's
      {"mbtc", {QuoteError::None, RateKind::Typed, "", 0.02, 6}},
      {"dem", {QuoteError::None, RateKind::Fixed, "1999-01-01", 1.95583, 2}},
      {"xof", {QuoteError::None, RateKind::Pegged, "1999-01-01", 655.957, 0}},
      {"frf", {QuoteError::None, RateKind::Fixed, "1999-01-01", 6.55957, 2}},  // not in the table
      {"kmf", {QuoteError::None, RateKind::Pegged, "1999-01-01", 491.96775, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    expectQuote(rates.current(RateBook::key(c.asked)), c.expected);
  }
  EXPECT_EQ(reads, 0) << "answered without reading the history";

  expectQuote(rates.current("USD"), {QuoteError::None, RateKind::Ecb, "2026-04-13", 1.1684, 2});
  expectQuote(rates.current("RUB"), {QuoteError::None, RateKind::EcbAbsent, "2022-03-01", 117.0, 2});
  expectQuote(rates.current("XYZ"), {QuoteError::UnknownCurrency});
  EXPECT_EQ(reads, 1);
}

TEST(RateBook, RatesOfADayFromTheHistoryWithFixedRatesWhereTheyApply) {
  const RateHistory held = history();
  int reads = 0;
  RateBook rates = book(held, &reads);
  const DaySpan lastMarketDay{day("2008-12-30"), day("2008-12-30"), {}};
  const DaySpan joined{day("2009-01-02"), day("2009-01-02"), {}};
  const DaySpan newest{day("2026-04-13"), day("2026-04-13"), {}};
  struct Case {
    const char* asked;
    DaySpan span;
    Expected expected;
  };
  const Case cases[] = {
      {"GBP", lastMarketDay, {QuoteError::None, RateKind::Ecb, "2008-12-30", 0.96, 2}},  // not the table's
      {"SKK", lastMarketDay, {QuoteError::None, RateKind::Ecb, "2008-12-30", 30.2, 2}},  // before joining
      {"SKK", joined, {QuoteError::None, RateKind::Fixed, "2009-01-01", 30.126, 2}},
      {"GRD", lastMarketDay, {QuoteError::None, RateKind::Fixed, "2001-01-01", 340.75, 2}},
      {"MBTC", lastMarketDay, {QuoteError::None, RateKind::Typed, "", 0.02, 6}},
      {"XOF", lastMarketDay, {QuoteError::None, RateKind::Pegged, "1999-01-01", 655.957, 0}},
      {"STN", lastMarketDay, {QuoteError::NoRateThatDay}},  // its parity took effect in 2018
      {"RUB", newest, {QuoteError::NoRateThatDay}},         // the ECB stopped it
      {"XYZ", newest, {QuoteError::UnknownCurrency}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.asked) + " " + isoDate(c.span.first));
    expectQuote(rates.on(c.asked, c.span), c.expected);
  }
}

TEST(RateBook, ALegacyCurrencyBeforeItsDayWithoutMarketRatesHasNone) {
  const RateHistory held = history();
  int reads = 0;
  RateBook rates = book(held, &reads);
  // GRD joined in 2001 and the history holds none of its market rates.
  expectQuote(rates.on("GRD", {day("2000-06-01"), day("2000-06-30"), "2000-06"}),
              {QuoteError::NoRateThatDay});
}

TEST(RateBook, APeriodGivesTheRatesOfItsDaysForTheirMean) {
  const RateHistory held = history();
  int reads = 0;
  RateBook rates = book(held, &reads);
  const Quote mean = rates.on("USD", {day("2008-12-01"), day("2008-12-31"), "2008-12"});
  ASSERT_EQ(mean.error, QuoteError::None);
  EXPECT_EQ(mean.rate.kind, RateKind::EcbMean);
  EXPECT_EQ(mean.rate.date, "2008-12");
  ASSERT_NE(mean.rate.meanOf, nullptr);
  EXPECT_EQ(mean.rate.meanOf->rates, (std::vector<double>{1.4, 1.41}));
  EXPECT_EQ(mean.rate.meanOf->sum->digits, 281u);  // 2.81 exactly
  // SKK's days of a month that ends after it joined count at its fixed rate.
  const Quote skk = rates.on("SKK", {day("2008-12-30"), day("2009-01-02"), "days"});
  ASSERT_NE(skk.rate.meanOf, nullptr);
  EXPECT_EQ(skk.rate.meanOf->rates, (std::vector<double>{30.2, 30.1, 30.126}));
}

}  // namespace
}  // namespace varnotel
