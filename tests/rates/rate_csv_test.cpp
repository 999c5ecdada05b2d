#include "rates/rate_csv.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/test_files.hpp"

namespace varnotel {
namespace {

std::string fixture(const char* name) {
  return test_files::contentOf(std::filesystem::path(VARNOTEL_TEST_DATA) / "rates" / name);
}

std::vector<std::string> codes(const RateDocument& document) {
  std::vector<std::string> out;
  for (const PublishedRate& rate : document.rates) out.push_back(rate.code);
  return out;
}

const std::vector<std::string> kEcbCodes = {
    "USD", "JPY", "BGN", "CZK", "DKK", "GBP", "HUF", "PLN", "RON", "SEK", "CHF", "ISK", "NOK", "TRY", "AUD",
    "BRL", "CAD", "CNY", "HKD", "IDR", "ILS", "INR", "KRW", "MXN", "MYR", "NZD", "PHP", "SGD", "THB", "ZAR"};

TEST(RateCsv, ReadsTheDailyAndTheHistoricalFile) {
  for (const char* name : {"eurofxref.csv", "eurofxref-hist.csv"}) {
    SCOPED_TRACE(name);
    const RateReadResult result = readRateCsv(fixture(name));
    ASSERT_EQ(result.error, RateReadError::None) << result.detail;
    EXPECT_EQ(result.document.date, "2024-06-28");
    // The historical file's withdrawn currencies (CYP, EEK, ...) are "N/A" and left out.
    EXPECT_EQ(codes(result.document), kEcbCodes);
    EXPECT_EQ(result.document.rates[5].text, "0.84638");
    EXPECT_EQ(result.document.rates[6].text, "395.10");
  }
}

TEST(RateCsv, FormsAndFaults) {
  struct Case {
    const char* name;
    std::string bytes;
    RateReadError error;
    std::vector<PublishedRate> rates;  // when read
    const char* detail = "";           // for BadRate
  };
  const std::vector<PublishedRate> usdJpy = {{"USD", "1.0705"}, {"JPY", "171.94"}};
  const Case cases[] = {
      {"LF", "Date,USD,JPY,\n2024-06-28,1.0705,171.94,\n", RateReadError::None, usdJpy},
      {"CR LF, no final line end", "Date,USD,JPY,\r\n2024-06-28,1.0705,171.94,", RateReadError::None, usdJpy},
      {"no trailing separator", "Date,USD,JPY\n2024-06-28,1.0705,171.94\n", RateReadError::None, usdJpy},
      {"blanks and tabs around fields", "Date ,\tUSD , JPY, \n 28 June 2024 ,\t1.0705 , 171.94 , \n",
       RateReadError::None, usdJpy},
      {"byte order mark",
       "\xEF\xBB\xBF"
       "Date,USD,JPY,\n2024-06-28,1.0705,171.94,\n",
       RateReadError::None, usdJpy},
      {"later lines not read", "Date,USD,JPY,\n2024-06-28,1.0705,171.94,\n2024-06-27,garbage\n\x01\x02",
       RateReadError::None, usdJpy},
      {"N/A skipped", "Date,USD,CYP,JPY,\n2024-06-28,1.0705,N/A,171.94,\n", RateReadError::None, usdJpy},
      {"lower-case code made upper case",
       "Date,usd,\n2024-06-28,1.0705,\n",
       RateReadError::None,
       {{"USD", "1.0705"}}},
      {"header only", "Date,USD,JPY,\n", RateReadError::NoRates, {}},
      {"every value N/A", "Date,CYP,EEK,\n2024-06-28,N/A,N/A,\n", RateReadError::NoRates, {}},
      {"date only", "Date,\n2024-06-28,\n", RateReadError::NoRates, {}},
      {"empty", "", RateReadError::NotARateDocument, {}},
      {"no Date header", "Day,USD,\n2024-06-28,1.0705,\n", RateReadError::NotARateDocument, {}},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), RateReadError::NotARateDocument, {}},
      {"fewer values than currencies",
       "Date,USD,JPY,\n2024-06-28,1.0705,\n",
       RateReadError::NotARateDocument,
       {}},
      {"a values line cut inside its last value (its trailing field missing)",
       "Date,USD,JPY,\n2024-06-28,1.0705,171.9",
       RateReadError::NotARateDocument,
       {}},
      {"a trailing field the header lacks",
       "Date,USD,JPY\n2024-06-28,1.0705,171.94,\n",
       RateReadError::NotARateDocument,
       {}},
      {"more values than currencies",
       "Date,USD,\n2024-06-28,1.0705,171.94,\n",
       RateReadError::NotARateDocument,
       {}},
      {"not a day", "Date,USD,\n2024-02-30,1.0705,\n", RateReadError::NotARateDocument, {}},
      {"rate beyond a double",
       "Date,USD,JPY,\n2024-06-28,1e999,171.94,\n",
       RateReadError::BadRate,
       {},
       "USD 1e999"},
      {"negative rate", "Date,USD,\n2024-06-28,-1,\n", RateReadError::BadRate, {}, "USD -1"},
      {"empty rate", "Date,USD,\n2024-06-28,,\n", RateReadError::BadRate, {}, "USD "},
      {"empty currency", "Date,,JPY,\n2024-06-28,1.0705,171.94,\n", RateReadError::BadRate, {}, " 1.0705"},
      {"code of four letters", "Date,USDX,\n2024-06-28,1.0705,\n", RateReadError::BadRate, {}, "USDX 1.0705"},
      {"code with a control character",
       "Date,U\x01"
       "D,\n2024-06-28,1.0705,\n",
       RateReadError::BadRate,
       {},
       "U?D 1.0705"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RateReadResult result = readRateCsv(c.bytes);
    EXPECT_EQ(result.error, c.error) << result.detail;
    if (c.error == RateReadError::BadRate) EXPECT_EQ(result.detail, c.detail);
    if (c.error != RateReadError::None) continue;
    EXPECT_EQ(result.document.date, "2024-06-28");
    ASSERT_EQ(result.document.rates.size(), c.rates.size());
    for (std::size_t i = 0; i < c.rates.size(); ++i) {
      EXPECT_EQ(result.document.rates[i].code, c.rates[i].code);
      EXPECT_EQ(result.document.rates[i].text, c.rates[i].text);
    }
  }
}

TEST(RateCsv, MoreCurrenciesThanADocumentHoldsAreRefused) {
  std::string header = "Date";
  std::string values = "2024-06-28";
  for (std::size_t i = 0; i <= kRateDocumentMaxRates; ++i) {
    header += ",USD";
    values += ",1.5";
  }
  EXPECT_EQ(readRateCsv(header + "\n" + values + "\n").error, RateReadError::TooLarge);
  // A header of half a million fields is refused without collecting them all.
  EXPECT_EQ(readRateCsv("Date" + std::string(500000, ',')).error, RateReadError::TooLarge);
}

}  // namespace
}  // namespace varnotel
