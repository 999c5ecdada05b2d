#include "convert/bulk_conversion.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "rates/day_number.hpp"

namespace varnotel {
namespace {

int day(const char* iso) { return *dayNumber(iso); }

RateHistory history() {
  return RateHistory({"USD", "GBP"}, {{day("2020-03-12"), {1.1229, 0.8933}},
                                      {day("2020-03-13"), {1.1104, 0.8907}},
                                      {day("2020-03-16"), {1.1182, 0.9088}},
                                      {day("2020-03-31"), {1.0956, 0.8864}},
                                      {day("2020-04-01"), {1.0957, 0.8838}}});
}

struct Converted {
  std::string output;
  std::vector<BulkLineFailure> failures;
  BulkCounts counts;
};

// The pieces fed one after another, as a stream delivers them.
Converted convert(const std::vector<std::string>& pieces, DayRule rule = DayRule::OnOrBefore,
                  bool scriptForm = false) {
  const RateHistory held = history();
  CurrencyTable table;
  for (CurrencyRow& r : table) r.flagIndex = kUnusedFlag;
  table[1] = CurrencyRow{37, "BTC", 6, Value{0.00002}, "0."};
  table[2] = CurrencyRow{37, "NIL", 2, Value{0.0}, "0."};  // a rate that reads as 0
  RateBook book(table, {}, [&held]() -> const RateHistory& { return held; });
  Converted run;
  BulkConversion conversion(
      book, rule, scriptForm, [&run](std::string_view bytes) { run.output += bytes; },
      [&run](const BulkLineFailure& failure) { run.failures.push_back(failure); });
  for (const std::string& piece : pieces) conversion.feed(piece);
  run.counts = conversion.finish();
  return run;
}

constexpr const char* kHeader =
    "date,amount,currency,target,converted,currency_rate,currency_origin,target_rate,target_origin,rate_date,"
    "rule\n";

TEST(BulkConversion, LinesWrittenBackWithTheirRatesDayAndRule) {
  const Converted run =
      convert({"Date,Amount,Currency,Target\r\n2020-03-15,100,usd\r\n2020-03-13,100,GBP,usd\r\n"});
  EXPECT_EQ(run.output, std::string(kHeader) +
                            "2020-03-15,100,USD,EUR,90.06,1.1104,ecb,1,euro,2020-03-13,on-or-before\n"
                            "2020-03-13,100,GBP,USD,124.67,0.8907,ecb,1.1104,ecb,2020-03-13,on-or-before\n");
  EXPECT_TRUE(run.failures.empty());
  EXPECT_EQ(run.counts.converted, 2u);
}

TEST(BulkConversion, AFrenchSpreadsheetsLinesInItsOwnFormOrTheScriptsForm) {
  const std::string line = "\xEF\xBB\xBF\"13/03/2020\";\"100,5\";\"USD\"\n";
  EXPECT_EQ(convert({line}).output,
            "date;amount;currency;target;converted;currency_rate;currency_origin;target_rate;target_origin;"
            "rate_date;rule\n13/03/2020;100,5;USD;EUR;90,51;1,1104;ecb;1;euro;13/03/2020;on-or-before\n");
  EXPECT_EQ(
      convert({line}, DayRule::OnOrBefore, true).output,
      std::string(kHeader) + "2020-03-13,100.5,USD,EUR,90.51,1.1104,ecb,1,euro,2020-03-13,on-or-before\n");
}

TEST(BulkConversion, BadLinesReportedByNumberTheOthersConverted) {
  const std::string nul(
      "2020-03-13,1\0"
      "00,USD\n",
      20);
  const Converted run =
      convert({"2020-03-13,100,USD\n"
               "2020-13-01,100,USD\n"
               "2020-03-13,abc,USD\n"
               "\n"  // a blank line is no line of amounts
               "2020-03-13,1E400,USD\n"
               "2020-03-13,100,XYZ\n"
               "1998-12-31,100,USD\n"
               "2020-03-14,100,USD,GBP,EUR\n" +
               nul + "2020-03-13,7,USD\n"});
  struct Failed {
    std::size_t line;
    BulkLineError error;
    const char* detail;
  };
  const Failed expected[] = {
      {2, BulkLineError::BadDate, "2020-13-01"},
      {3, BulkLineError::NotAnAmount, "abc"},
      {5, BulkLineError::BeyondRange, "1E400"},
      {6, BulkLineError::UnknownCurrency, "XYZ"},
      {7, BulkLineError::BeforeFirstRates, "1998-12-31"},
      {8, BulkLineError::WrongFields, ""},
      {9, BulkLineError::NotAnAmount, "1"},
  };
  ASSERT_EQ(run.failures.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(run.failures[i].line, expected[i].line);
    EXPECT_EQ(run.failures[i].error, expected[i].error);
    EXPECT_EQ(run.failures[i].detail.substr(0, std::strlen(expected[i].detail)), expected[i].detail);
  }
  EXPECT_EQ(run.counts.converted, 2u);
  EXPECT_EQ(run.counts.failed, 7u);
}

TEST(BulkConversion, ALineBeyondTheLimitIsSkippedWhereverThePiecesCutIt) {
  const std::string huge(std::size_t{10} << 20, '9');
  // The long line arrives in three pieces, the next line's start glued to its end.
  const Converted run = convert(
      {"2020-03-13,1,USD\n2020-03-13," + huge.substr(0, 1000), huge.substr(1000), "\n2020-03-13,2,USD"});
  ASSERT_EQ(run.failures.size(), 1u);
  EXPECT_EQ(run.failures[0].line, 2u);
  EXPECT_EQ(run.failures[0].error, BulkLineError::TooLong);
  EXPECT_EQ(run.counts.converted, 2u) << "the last line, without its line end, is converted";
}

TEST(BulkConversion, EachRuleOnAClosingDay) {
  // Saturday 14 March 2020.
  struct Case {
    DayRule rule;
    const char* line;  // after the header, or the error
    BulkLineError error;
  };
  const Case cases[] = {
      {DayRule::OnOrBefore, "2020-03-14,100,USD,EUR,90.06,1.1104,ecb,1,euro,2020-03-13,on-or-before",
       BulkLineError::TooLong},
      {DayRule::Preceding, "2020-03-14,100,USD,EUR,90.06,1.1104,ecb,1,euro,2020-03-13,preceding",
       BulkLineError::TooLong},
      {DayRule::SameDay, nullptr, BulkLineError::NotHeld},
      {DayRule::MonthAverage, "2020-03-14,100,USD,EUR,89.95,1.111775,ecb-mean,1,euro,2020-03,month-average",
       BulkLineError::TooLong},
      {DayRule::YearAverage, nullptr, BulkLineError::Unfinished},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ruleName(c.rule));
    const Converted run = convert({"2020-03-14,100,USD\n"}, c.rule);
    if (c.line == nullptr) {
      ASSERT_EQ(run.failures.size(), 1u);
      EXPECT_EQ(run.failures[0].error, c.error);
      EXPECT_EQ(run.output, kHeader);
    } else {
      EXPECT_TRUE(run.failures.empty());
      EXPECT_EQ(run.output, std::string(kHeader) + c.line + "\n");
    }
  }
}

TEST(BulkConversion, MeansAreExactAndRoundedOnceWithTheAmount) {
  // March 2020: GBP's four rates sum to 3.5792, USD's to 4.4471; 100 GBP is 100 × 4.4471 ÷ 3.5792.
  const Converted cross = convert({"2020-03-20,100,GBP,USD\n"}, DayRule::MonthAverage);
  EXPECT_EQ(cross.output,
            std::string(kHeader) +
                "2020-03-20,100,GBP,USD,124.25,0.8948,ecb-mean,1.111775,ecb-mean,2020-03,month-average\n");
}

// A rate of 0 cannot be computed, into it or out of it, whether the other side is one day's rate
// or a mean.
TEST(BulkConversion, ARateOfZeroGivesTheMarkUnderEveryRule) {
  const std::string lines = "2020-03-20,100,USD,NIL\n2020-03-20,100,NIL,USD\n";
  EXPECT_EQ(convert({lines}).output,
            std::string(kHeader) +
                "2020-03-20,100,USD,NIL,########,1.1182,ecb,0,typed,2020-03-16,on-or-before\n"
                "2020-03-20,100,NIL,USD,########,0,typed,1.1182,ecb,2020-03-16,on-or-before\n");
  EXPECT_EQ(convert({lines}, DayRule::MonthAverage).output,
            std::string(kHeader) +
                "2020-03-20,100,USD,NIL,########,1.111775,ecb-mean,0,typed,2020-03,month-average\n"
                "2020-03-20,100,NIL,USD,########,0,typed,1.111775,ecb-mean,2020-03,month-average\n");
}

}  // namespace
}  // namespace varnotel
