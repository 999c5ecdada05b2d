#include "rates/xml/rate_xml.hpp"

#include <gtest/gtest.h>

#include <QByteArray>
#include <filesystem>
#include <string>
#include <vector>

#include "rates/xml/rate_document_reader.hpp"
#include "tests/core/test_files.hpp"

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

TEST(RateXml, ReadsTheDailyDocument) {
  const RateReadResult result = readRateXml(fixture("eurofxref-daily.xml"));
  ASSERT_EQ(result.error, RateReadError::None) << result.detail;
  EXPECT_EQ(result.document.date, "2024-06-28");
  ASSERT_EQ(result.document.rates.size(), 30u);
  EXPECT_EQ(result.document.rates.front().code, "USD");
  EXPECT_EQ(result.document.rates.front().text, "1.0705");
  EXPECT_EQ(result.document.rates[5].code, "GBP");
  EXPECT_EQ(result.document.rates[5].text, "0.84638");
  EXPECT_EQ(result.document.rates.back().code, "ZAR");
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
      {"several days: the first is read",
       envelope(oneDay + day("2024-06-27", rate("CHF", "0.9617"))),
       RateReadError::None,
       {"USD", "JPY"}},
      {"a damaged day after the first is not read",
       envelope(oneDay) + "<Cube time='x'><<<",
       RateReadError::None,
       {"USD", "JPY"}},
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
      {"ten thousand empty Cube elements", envelope(repeated("<Cube/>", 10000)), RateReadError::TooLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RateReadResult result = readRateXml(c.bytes);
    EXPECT_EQ(result.error, c.error) << result.detail;
    if (c.detail) EXPECT_EQ(result.detail, c.detail);
    if (c.error != RateReadError::None) continue;
    EXPECT_EQ(result.document.date, "2024-06-28");
    std::vector<std::string> codes;
    for (const PublishedRate& r : result.document.rates) codes.push_back(r.code);
    EXPECT_EQ(codes, c.codes);
  }
}

TEST(RateDocumentReader, TellsTheFormsApartByContent) {
  for (const char* name : {"eurofxref-daily.xml", "eurofxref.csv", "eurofxref-hist.csv"}) {
    SCOPED_TRACE(name);
    const RateReadResult result = readRateDocument(fixture(name));
    ASSERT_EQ(result.error, RateReadError::None) << result.detail;
    EXPECT_EQ(result.document.date, "2024-06-28");
    EXPECT_EQ(result.document.rates.size(), 30u);
  }
  const RateReadResult xml = readRateDocument("\xEF\xBB\xBF" + fixture("eurofxref-daily.xml"));
  EXPECT_EQ(xml.error, RateReadError::None) << "byte order mark before the XML";
}

TEST(RateDocumentReader, ReadsNoMoreThanTheLimit) {
  const auto limit = static_cast<qsizetype>(kRateDocumentLimit);
  struct Case {
    const char* name;
    QByteArray bytes;
    RateReadError error;
  };
  const QByteArray history = fixture("eurofxref-hist.csv");
  const QByteArray olderLines = history.mid(history.indexOf('\n', history.indexOf('\n') + 1) + 1);
  const QByteArray daily = fixture("eurofxref-daily.xml");
  const Case cases[] = {
      {"a historical file beyond the limit reads from its first lines",
       history + repeated(olderLines, int(limit / olderLines.size()) + 2), RateReadError::None},
      {"an XML document whose day ends before the limit", daily + "<!--" + QByteArray(limit, '-') + "-->",
       RateReadError::None},
      {"an XML document whose day begins beyond the limit",
       "<E><!--" + QByteArray(limit, '-') + "-->" + daily, RateReadError::TooLarge},
      {"a CSV line cut at the limit is not read shorter",
       "Date,USD,JPY,\n2024-06-28,1.0705," + QByteArray(limit, ' ') + "171.94,\n", RateReadError::TooLarge},
      {"endless garbage", QByteArray(2 * limit, 'A'), RateReadError::TooLarge},
      {"garbage within the limit", QByteArray(1000, 'A'), RateReadError::NotARateDocument},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RateReadResult result = readRateDocument(c.bytes);
    EXPECT_EQ(result.error, c.error) << result.detail;
    if (c.error == RateReadError::None) EXPECT_EQ(result.document.date, "2024-06-28");
  }
}

}  // namespace
}  // namespace varnotel
