#include "rates/xml/rate_xml.hpp"

#include <gtest/gtest.h>

#include <QByteArray>
#include <filesystem>
#include <string>
#include <vector>

#include "rates/day_number.hpp"
#include "rates/xml/rate_document_reader.hpp"
#include "tests/support/test_files.hpp"

namespace varnotel {
namespace {

QByteArray fixture(const char* name) {
  return QByteArray::fromStdString(
      test_files::contentOf(std::filesystem::path(VARNOTEL_TEST_DATA) / "rates" / name));
}

// A document of the ECB's shape whose days hold `days` (each a time and its rate elements).
QByteArray envelope(const QByteArray& days) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
         "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
         "<gesmes:subject>Reference rates</gesmes:subject>\n<Cube>" +
         days + "</Cube>\n</gesmes:Envelope>\n";
}

QByteArray day(const char* time, const QByteArray& rates) {
  return QByteArray("<Cube time='") + time + "'>" + rates + "</Cube>";
}

QByteArray rate(const char* code, const char* text) {
  return QByteArray("<Cube currency='") + code + "' rate='" + text + "'/>";
}

QByteArray repeated(const QByteArray& part, int count) {
  QByteArray out;
  for (int i = 0; i < count; ++i) out += part;
  return out;
}

// The clock's day in these tests: 2026-07-07.
const int kToday = dayNumber(2026, 7, 7);

std::string newestDate(const RateDays& days) { return isoDate(days.days.newest()); }

// The rates of the newest day a document holds, as the program reads it.
std::vector<PublishedRate> newestRates(const RateDays& days) {
  if (days.days.empty()) return {};
  return days.days.day(days.days.newest())->rates;
}

TEST(RateXml, ReadsTheDailyDocument) {
  const RateDays result = readRateDays(fixture("eurofxref-daily.xml"), kToday);
  ASSERT_EQ(result.error, RateReadError::None) << result.detail;
  EXPECT_EQ(newestDate(result), "2024-06-28");
  const std::vector<PublishedRate> rates = newestRates(result);
  ASSERT_EQ(rates.size(), 30u);
  EXPECT_EQ(rates.front().code, "USD");
  EXPECT_EQ(rates.front().text, "1.0705");
  EXPECT_EQ(rates[5].code, "GBP");
  EXPECT_EQ(rates[5].text, "0.84638");
  EXPECT_EQ(rates.back().code, "ZAR");
}

TEST(RateXml, FormsAndHostileDocuments) {
  struct Case {
    const char* name;
    QByteArray bytes;
    RateReadError error;
    std::vector<std::string> codes = {};  // when read
    const char* detail = nullptr;         // when checked
  };
  const QByteArray usd = rate("USD", "1.0705");
  const QByteArray oneDay = day("2024-06-28", usd + rate("JPY", "171.94"));
  const QByteArray laughs =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE Envelope [\n<!ENTITY a \"aaaaaaaaaa\">\n"
      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n]>\n";
  const Case cases[] = {
      {"one day", envelope(oneDay), RateReadError::None, {"USD", "JPY"}},
      {"no namespaces",
       "<Envelope><Cube>" + oneDay + "</Cube></Envelope>",
       RateReadError::None,
       {"USD", "JPY"}},
      {"several days: the newest is read",
       envelope(oneDay + day("2024-06-27", rate("CHF", "0.9617"))),
       RateReadError::None,
       {"USD", "JPY"}},
      {"a document damaged after its first day is refused", envelope(oneDay) + "<Cube time='x'><<<",
       RateReadError::NotARateDocument},
      {"other encoding declared",
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><E><Cube>" + oneDay + "</Cube></E>",
       RateReadError::None,
       {"USD", "JPY"}},
      {"a day without rates", envelope(day("2024-06-28", "")), RateReadError::NoRates},
      {"no day", envelope(usd), RateReadError::NotARateDocument},
      {"a rate outside a day", envelope(usd + oneDay), RateReadError::NotARateDocument},
      {"a rate nested in a rate",
       envelope(day("2024-06-28", "<Cube currency='USD' rate='1.07'>" + usd + "</Cube>")),
       RateReadError::NotARateDocument},
      {"a day inside a day", envelope(day("2024-06-28", day("2024-06-27", usd))),
       RateReadError::NotARateDocument},
      {"not a date", envelope(day("28/06/2024", usd)), RateReadError::NotARateDocument},
      {"rate beyond a double",
       envelope(day("2024-06-28", rate("USD", "1e999"))),
       RateReadError::BadRate,
       {},
       "USD 1e999"},
      {"negative rate", envelope(day("2024-06-28", rate("USD", "-1"))), RateReadError::BadRate, {}, "USD -1"},
      {"zero rate", envelope(day("2024-06-28", rate("USD", "0"))), RateReadError::BadRate, {}, "USD 0"},
      {"nan rate", envelope(day("2024-06-28", rate("USD", "nan"))), RateReadError::BadRate, {}, "USD nan"},
      {"empty currency", envelope(day("2024-06-28", rate("", "1.07"))), RateReadError::BadRate, {}, " 1.07"},
      {"no rate attribute",
       envelope(day("2024-06-28", "<Cube currency='USD'/>")),
       RateReadError::BadRate,
       {},
       "USD "},
      {"internal entities",
       laughs + "<Envelope><Cube><Cube time='2024-06-28'><Cube currency='USD' rate='&c;'/>"
                "</Cube></Cube></Envelope>",
       RateReadError::NotARateDocument},
      {"external entity",
       "<?xml version=\"1.0\"?><!DOCTYPE E [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>"
       "<E><Cube><Cube time='2024-06-28'><Cube currency='USD' rate='1'/>&x;</Cube></Cube></E>",
       RateReadError::NotARateDocument},
      {"external DTD",
       "<?xml version=\"1.0\"?><!DOCTYPE E SYSTEM \"http://127.0.0.1:9/e.dtd\"><E>" + oneDay + "</E>",
       RateReadError::NotARateDocument},
      {"undeclared entity", envelope(day("2024-06-28", usd + "&x;")), RateReadError::NotARateDocument},
      {"truncated", envelope(oneDay).left(200), RateReadError::NotARateDocument},
      {"not XML", "<html><body>Service unavailable</body></html>", RateReadError::NotARateDocument},
      {"binary", QByteArray("<\x00\xff\xfe\x01\x02", 6), RateReadError::NotARateDocument},
      {"empty", "", RateReadError::NotARateDocument},
      {"deep nesting", repeated("<a>", 100000), RateReadError::NotARateDocument},
      {"ten thousand rates", envelope(day("2024-06-28", repeated(usd, 10000))), RateReadError::TooLarge},
      {"ten thousand empty Cube elements", envelope(repeated("<Cube/>", 10000)),
       RateReadError::NotARateDocument},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RateDays result = readRateDays(c.bytes, kToday);
    EXPECT_EQ(result.error, c.error) << result.detail;
    if (c.detail) EXPECT_EQ(result.detail, c.detail);
    if (c.error != RateReadError::None) continue;
    EXPECT_EQ(newestDate(result), "2024-06-28");
    std::vector<std::string> codes;
    for (const PublishedRate& r : newestRates(result)) codes.push_back(r.code);
    EXPECT_EQ(codes, c.codes);
  }
}

TEST(RateDocumentReader, TellsTheFormsApartByContent) {
  for (const char* name : {"eurofxref-daily.xml", "eurofxref.csv", "eurofxref-hist.csv"}) {
    SCOPED_TRACE(name);
    const RateDays result = readRateDays(fixture(name), kToday);
    ASSERT_EQ(result.error, RateReadError::None) << result.detail;
    EXPECT_EQ(newestDate(result), "2024-06-28");
    EXPECT_EQ(result.days.day(result.days.newest())->rates.size(), 30u);
  }
  const RateDays xml = readRateDays("\xEF\xBB\xBF" + fixture("eurofxref-daily.xml"), kToday);
  EXPECT_EQ(xml.error, RateReadError::None) << "byte order mark before the XML";
}

TEST(RateDocumentReader, RefusesMoreThanTheLimit) {
  const auto limit = static_cast<qsizetype>(kRateDocumentLimit);
  EXPECT_EQ(readRateDays(QByteArray(limit + 1, 'A'), kToday).error, RateReadError::TooLarge);
  EXPECT_EQ(readRateDays(QByteArray(1000, 'A'), kToday).error, RateReadError::NotARateDocument);
  const QByteArray days = repeated(day("2024-06-28", rate("USD", "1.07")), int(kRateDocumentMaxDays) + 1);
  EXPECT_EQ(readRateDays(envelope(days), kToday).error, RateReadError::TooLarge);
}

// The rules of a day: what one day, or the newest of many, must meet; older days that break
// them are left out and counted.
TEST(RateDocumentReader, HoldsTheNewestDayToTheRules) {
  struct Case {
    const char* name;
    QByteArray bytes;
    RateReadError error;
    std::string newest = {};
    std::size_t skipped = 0;
  };
  const QByteArray usd = rate("USD", "1.07");
  const Case cases[] = {
      {"the year 1", envelope(day("0001-01-01", usd)), RateReadError::DateOutOfRange},
      {"the year 9999", envelope(day("9999-12-31", usd)), RateReadError::DateOutOfRange},
      {"the day before the first rates", envelope(day("1999-01-03", usd)), RateReadError::DateOutOfRange},
      {"the first rates", envelope(day("1999-01-04", usd)), RateReadError::None, "1999-01-04"},
      {"tomorrow", envelope(day("2026-07-08", usd)), RateReadError::None, "2026-07-08"},
      {"the day after tomorrow", envelope(day("2026-07-09", usd)), RateReadError::DateOutOfRange},
      {"a tiny rate", envelope(day("2024-06-28", rate("USD", "1e-320"))), RateReadError::RateOutOfRange},
      {"a huge rate", envelope(day("2024-06-28", rate("USD", "1e308"))), RateReadError::RateOutOfRange},
      {"the bounds", envelope(day("2024-06-28", rate("USD", "0.000001") + rate("JPY", "1e9"))),
       RateReadError::None, "2024-06-28"},
      {"just below the lowest", envelope(day("2024-06-28", rate("USD", "0.00000099"))),
       RateReadError::RateOutOfRange},
      {"just above the highest", envelope(day("2024-06-28", rate("JPY", "1000000001"))),
       RateReadError::RateOutOfRange},
      {"a code twice", envelope(day("2024-06-28", usd + rate("usd", "1.08"))), RateReadError::RepeatedCode},
      {"a CSV dated in the year 1", "Date,USD,\n0001-01-01,1.07,\n", RateReadError::DateOutOfRange},
      {"a CSV with a code twice", "Date,USD,USD,\n2024-06-28,1.07,1.08,\n", RateReadError::RepeatedCode},
      {"days in any order: the newest by date",
       envelope(day("2024-06-26", usd) + day("2024-06-28", usd) + day("2024-06-27", usd)),
       RateReadError::None, "2024-06-28"},
      {"a history CSV oldest first", "Date,USD,\n1969-12-31,1,\n2024-06-27,1.07,\n2024-06-28,1.08,\n",
       RateReadError::None, "2024-06-28", 1},
      {"bad older days left out and counted",
       envelope(day("2024-06-28", usd) + day("2024-06-27", rate("USD", "0")) + day("1969-01-01", usd) +
                day("2024-06-26", usd + usd) + day("someday", usd) + day("2024-06-28", rate("USD", "2"))),
       RateReadError::None, "2024-06-28", 5},
      {"a bad newest day refuses the document",
       envelope(day("2024-06-27", usd) + day("2024-06-28", rate("USD", "-1"))), RateReadError::BadRate},
      {"a newest CSV line with a rate of 0 refuses the document, as in the XML",
       "Date,USD,\n2024-06-27,1.07,\n2024-06-28,0,\n", RateReadError::BadRate},
      {"a newest CSV line with a rate too small refuses the document",
       "Date,USD,\n2024-06-27,1.07,\n2024-06-28,1e-9,\n", RateReadError::RateOutOfRange},
      {"a newest CSV line in the future refuses the document",
       "Date,USD,\n2024-06-27,1.07,\n9999-06-28,1.07,\n", RateReadError::DateOutOfRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RateDays result = readRateDays(c.bytes, kToday);
    EXPECT_EQ(result.error, c.error) << result.detail;
    if (c.error != RateReadError::None) continue;
    EXPECT_EQ(newestDate(result), c.newest);
    EXPECT_EQ(result.skipped, c.skipped);
  }
}

}  // namespace
}  // namespace varnotel
