#include <gtest/gtest.h>

#include <QByteArray>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "rates/day_number.hpp"
#include "rates/day_rules.hpp"
#include "rates/history_csv.hpp"
#include "rates/history_file.hpp"
#include "rates/xml/rate_document_reader.hpp"
#include "tests/support/test_files.hpp"

namespace varnotel {
namespace {

// The clock's day in these tests: 2026-07-07.
const int kToday = dayNumber(2026, 7, 7);

std::vector<std::pair<int, double>> seriesOf(const RateHistory& h, const char* code) {
  std::vector<std::pair<int, double>> out;
  for (const SeriesPoint& p : h.series(code)) out.emplace_back(p.day, std::isnan(p.rate) ? -1.0 : p.rate);
  return out;
}

// The ECB's XML documents made from the shipped CSV, in both quote forms it has used.
QByteArray xmlOf(const RateHistory& h, std::size_t days, char quote) {
  const QByteArray q(1, quote);
  QByteArray out = "<?xml version=" + q + "1.0" + q + " encoding=" + q + "UTF-8" + q +
                   "?>\n<gesmes:Envelope xmlns:gesmes=" + q + "http://www.gesmes.org/xml/2002-08-01" + q +
                   " xmlns=" + q + "http://www.ecb.int/vocabulary/2002-08-01/eurofxref" + q +
                   ">\n\t<gesmes:subject>Reference rates</gesmes:subject>\n\t<Cube>\n";
  const std::vector<HistoryDay>& all = h.days();
  for (std::size_t i = 0; i < days && i < all.size(); ++i) {
    const RateDocument d = *h.day(all[all.size() - 1 - i].day);
    out += "\t\t<Cube time=" + q + QByteArray::fromStdString(d.date) + q + ">\n";
    for (const PublishedRate& r : d.rates)
      out += "\t\t\t<Cube currency=" + q + QByteArray::fromStdString(r.code) + q + " rate=" + q +
             QByteArray::fromStdString(r.text) + q + "/>\n";
    out += "\t\t</Cube>\n";
  }
  return out + "\t</Cube>\n</gesmes:Envelope>\n";
}

TEST(RateDocuments, ReadTheNinetyDayAndTheWholeHistoryXml) {
  const RateHistory shipped =
      readHistoryCsv(test_files::contentOf(VARNOTEL_SHIPPED_HISTORY), kToday, plausibleDayCount(kToday))
          .history;
  for (const char quote : {'\'', '"'}) {
    SCOPED_TRACE(std::string("quotes ") + quote);
    const RateDays ninety = readRateDays(xmlOf(shipped, 64, quote), kToday);
    ASSERT_EQ(ninety.error, RateReadError::None) << ninety.detail;
    EXPECT_EQ(ninety.days.size(), 64u);
    EXPECT_EQ(ninety.skipped, 0u);
    EXPECT_EQ(isoDate(ninety.days.newest()), "2026-04-13");
    EXPECT_EQ(ninety.days.day(ninety.days.newest())->rates, shipped.day(shipped.newest())->rates);

    const RateDays whole = readRateDays(xmlOf(shipped, shipped.size(), quote), kToday);
    ASSERT_EQ(whole.error, RateReadError::None) << whole.detail;
    EXPECT_EQ(whole.days.size(), shipped.size());
    EXPECT_EQ(seriesOf(whole.days, "TRL"), seriesOf(shipped, "TRL"));
  }
}

}  // namespace
}  // namespace varnotel
