#include "rates/rate_history.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "rates/day_number.hpp"
#include "rates/day_rules.hpp"
#include "rates/history_csv.hpp"
#include "tests/support/test_files.hpp"

namespace varnotel {
namespace {

// The clock's day in these tests: 2026-07-07.
const int kToday = dayNumber(2026, 7, 7);

int day(const char* iso) { return *dayNumber(iso); }

// A history of the days given as "YYYY-MM-DD" and their rates of `codes`.
RateHistory history(const std::vector<std::string>& codes,
                    const std::vector<std::pair<const char*, std::vector<double>>>& days) {
  std::vector<HistoryDay> held;
  for (const auto& [date, rates] : days) held.push_back({day(date), rates});
  return RateHistory(codes, held);
}

std::string shippedCsv() { return test_files::contentOf(VARNOTEL_SHIPPED_HISTORY); }

// The dates and one currency's rates of a history, for comparing two of them.
std::vector<std::pair<int, double>> seriesOf(const RateHistory& h, const char* code) {
  std::vector<std::pair<int, double>> out;
  for (const SeriesPoint& p : h.series(code)) out.emplace_back(p.day, std::isnan(p.rate) ? -1.0 : p.rate);
  return out;
}

TEST(DayNumber, RoundTripsAndRefuses) {
  EXPECT_EQ(day("1970-01-01"), 0);
  EXPECT_EQ(day("1999-01-04"), 10595);
  EXPECT_EQ(isoDate(day("2024-02-29")), "2024-02-29");
  EXPECT_EQ(isoDate(day("0001-01-01")), "0001-01-01");
  EXPECT_EQ(isoDate(day("9999-12-31")), "9999-12-31");
  for (const char* bad : {"2023-02-29", "2024-13-01", "24-06-28", "2024-06-28x", ""})
    EXPECT_FALSE(dayNumber(bad)) << bad;
}

TEST(RateHistory, MergesEachDayOnceTheNewerWinning) {
  const RateHistory base =
      history({"USD", "GBP"}, {{"2024-06-26", {1.07, 0.84}}, {"2024-06-28", {1.08, 0.85}}});
  struct Case {
    const char* name;
    RateHistory newer;
    std::vector<std::pair<int, double>> usd;
    std::vector<std::pair<int, double>> chf;
  };
  const Case cases[] = {
      {"a new day at the end",
       history({"USD"}, {{"2024-07-01", {1.09}}}),
       {{day("2024-06-26"), 1.07}, {day("2024-06-28"), 1.08}, {day("2024-07-01"), 1.09}},
       {}},
      {"a new day in a gap",
       history({"USD"}, {{"2024-06-27", {1.075}}}),
       {{day("2024-06-26"), 1.07}, {day("2024-06-27"), 1.075}, {day("2024-06-28"), 1.08}},
       {}},
      {"a day held again: the newer one wins whole",
       history({"GBP", "USD"}, {{"2024-06-28", {0.9, 1.1}}}),
       {{day("2024-06-26"), 1.07}, {day("2024-06-28"), 1.1}},
       {}},
      {"a new currency: no rate on the days before",
       history({"CHF"}, {{"2024-06-28", {0.96}}}),
       {{day("2024-06-26"), 1.07}, {day("2024-06-28"), -1.0}},
       {{day("2024-06-26"), -1.0}, {day("2024-06-28"), 0.96}}},
      {"nothing new", RateHistory(), {{day("2024-06-26"), 1.07}, {day("2024-06-28"), 1.08}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RateHistory merged = base;
    merged.merge(c.newer);
    EXPECT_EQ(seriesOf(merged, "USD"), c.usd);
    EXPECT_EQ(seriesOf(merged, "CHF"), c.chf);
  }
}

TEST(RateHistory, GivesTheRatesOfADayHeld) {
  const RateHistory h = history({"USD", "ISK", "JPY"}, {{"2024-06-27", {1.0713, NAN, 172.14}},
                                                        {"2024-06-28", {1.0705, 148.9, 171.94}}});
  EXPECT_FALSE(h.day(day("2024-06-29")));
  EXPECT_FALSE(h.day(day("2024-06-26")));
  EXPECT_TRUE(h.holds(day("2024-06-27")));
  // The day a day without rates offers: the newest held on or before it.
  EXPECT_EQ(h.dayOnOrBefore(day("2024-06-30")), day("2024-06-28"));
  EXPECT_EQ(h.dayOnOrBefore(day("2024-06-27")), day("2024-06-27"));
  EXPECT_FALSE(h.dayOnOrBefore(day("2024-06-26")));
  const std::optional<RateDocument> d = h.day(day("2024-06-27"));
  ASSERT_TRUE(d);
  EXPECT_EQ(d->date, "2024-06-27");
  ASSERT_EQ(d->rates.size(), 2u) << "a currency without a rate that day is left out";
  EXPECT_EQ(d->rates[0].code, "USD");
  EXPECT_EQ(d->rates[0].text, "1.0713");
  EXPECT_EQ(d->rates[1].text, "172.14");
  EXPECT_TRUE(h.holdsCurrency("ISK"));
  EXPECT_FALSE(h.holdsCurrency("XYZ"));
  EXPECT_TRUE(h.series("XYZ").empty());
}

TEST(HistoryCsv, ReadsTheShippedHistory) {
  const HistoryRead read = readHistoryCsv(shippedCsv(), kToday, plausibleDayCount(kToday));
  ASSERT_EQ(read.error, RateReadError::None) << read.detail;
  EXPECT_EQ(read.skipped, 0u);
  EXPECT_EQ(read.history.size(), 6983u);
  EXPECT_EQ(read.history.codes().size(), 41u);
  EXPECT_EQ(isoDate(read.history.oldest()), "1999-01-04");
  EXPECT_EQ(isoDate(read.history.newest()), "2026-04-13");
  // The history decides, not the calendar rule.
  EXPECT_FALSE(read.history.holds(day("1999-12-31")));
  EXPECT_FALSE(read.history.holds(day("2001-12-31")));
  EXPECT_TRUE(read.history.holds(day("1999-04-02"))) << "Good Friday 1999";
  EXPECT_TRUE(read.history.holds(day("1999-04-05"))) << "Easter Monday 1999";
  // ISK has a gap from 2008-12-10 to 2018-01-31.
  const std::optional<RateDocument> gap = read.history.day(day("2010-06-01"));
  ASSERT_TRUE(gap);
  for (const PublishedRate& r : gap->rates) EXPECT_NE(r.code, "ISK");
  // Written again in the ECB's form, it reads back the same.
  const HistoryRead again = readHistoryCsv(historyCsvText(read.history), kToday, plausibleDayCount(kToday));
  EXPECT_EQ(seriesOf(again.history, "GBP"), seriesOf(read.history, "GBP"));
  EXPECT_EQ(seriesOf(again.history, "ISK"), seriesOf(read.history, "ISK"));
}

// Damaged history files: the bad lines are left out and counted, the good days kept.
TEST(HistoryCsv, LeavesOutDamagedLines) {
  const std::string header = "Date,USD,JPY,\n";
  const std::string good = "2024-06-28,1.0705,171.94,\n2024-06-27,1.0713,172.14,\n";
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t days;
    std::size_t skipped;
    RateReadError error = RateReadError::None;
  };
  const Case cases[] = {
      {"good", header + good, 2, 0},
      {"CR LF and blank lines", "Date,USD,JPY,\r\n2024-06-28,1.0705,171.94,\r\n\r\n", 1, 0},
      {"truncated in a value", header + good + "2024-06-26,1.07", 2, 1},
      {"dates out of order", header + "2024-06-27,1.0713,172.14,\n2024-06-28,1.0705,171.94,\n", 2, 0},
      {"a date repeated: the first kept", header + good + "2024-06-28,2,2,\n", 2, 1},
      {"rates 0, negative, infinite, not a number, unreadable, too large",
       header + good +
           "2024-06-26,0,1,\n2024-06-25,-1,1,\n2024-06-24,inf,1,\n2024-06-21,nan,1,\n"
           "2024-06-20,1.0x,1,\n2024-06-19,1e300,1,\n",
       2, 6},
      {"dates not plausible or unreadable",
       header + good + "1969-12-31,1,1,\n9999-12-31,1,1,\n2024-02-30,1,1,\nyesterday,1,1,\n", 2, 4},
      {"a line without rates", header + good + "2024-06-26,N/A,,\n", 2, 1},
      {"binary", header + good + std::string("\0\xff\x01,\x02\n", 6), 2, 1},
      {"more fields than the header", header + good + "2024-06-26,1,2,3,\n", 2, 1},
      {"no Date header", "USD,JPY\n" + good, 0, 0, RateReadError::NotARateDocument},
      {"empty", "", 0, 0, RateReadError::NotARateDocument},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HistoryRead read = readHistoryCsv(c.bytes, kToday, plausibleDayCount(kToday));
    EXPECT_EQ(read.error, c.error) << read.detail;
    EXPECT_EQ(read.history.size(), c.days);
    EXPECT_EQ(read.skipped, c.skipped);
  }
  EXPECT_EQ(readHistoryCsv(header + good, kToday, 1).error, RateReadError::TooLarge);
  EXPECT_EQ(readHistoryCsv(header + good, kToday, plausibleDayCount(kToday))
                .history.day(day("2024-06-28"))
                ->rates[1]
                .text,
            "171.94");
}

}  // namespace
}  // namespace varnotel
