// The first-use table holds the rates of the ECB document the program ships, of the day its date
// file names: applying that document updates its living currencies, fixes the legacy one, and
// changes no byte; its flag file and its kept history come with it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <filesystem>

#include "core/row_flags.hpp"
#include "core/settings_file.hpp"
#include "rates/day_number.hpp"
#include "rates/history_file.hpp"
#include "rates/rate_date_file.hpp"
#include "rates/rate_origins.hpp"
#include "rates/rate_text.hpp"
#include "rates/rate_update.hpp"
#include "rates/update/settings_folder.hpp"
#include "rates/xml/rate_document_reader.hpp"
#include "tests/support/test_files.hpp"

namespace varnotel {
namespace {

TEST(SampleTable, HoldsTheRatesOfTheShippedDocument) {
  const std::filesystem::path resources =
      std::filesystem::path(VARNOTEL_TEST_DATA) / ".." / ".." / "resources";
  const RateDays read = readRateDays(
      QByteArray::fromStdString(test_files::contentOf(resources / "ecb" / "eurofxref-daily.xml")),
      dayNumber(2026, 12, 25));
  ASSERT_EQ(read.error, RateReadError::None);
  const RateDocument document = *read.days.day(read.days.newest());
  EXPECT_EQ(document.date, "2026-07-06");
  CALC calc;
  calc.settingsPath = (resources / "sample" / kSettingsFileName).string();
  loadSettings(calc);
  const SettingsFolder folder(calc.settingsPath);
  EXPECT_EQ(readRateDate(folder.date), document.date);
  const RateOrigins origins = readRateOrigins(folder.origins, folder.date);
  EXPECT_EQ(ratesDate(calc.table, origins).date, document.date);
  EXPECT_EQ(newerHeldDate(calc.table, document, origins), std::nullopt);
  const RateChanges changes = applyRates(calc.table, document, origins);
  EXPECT_EQ(changes.updatedRows(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(changes.fixed, std::vector<int>{12});
  EXPECT_FALSE(calc.isUsed(13));
  EXPECT_EQ(settingsFileContent(calc), test_files::contentOf(calc.settingsPath));

  // The rows whose countries the palette lacks show their own flags.
  const RowFlags flags = readRowFlags(folder.flags);
  const std::pair<int, const char*> own[] = {{1, "US"}, {4, "JP"}, {5, "CN"}};
  for (const auto& [row, tag] : own)
    EXPECT_EQ(rowFlagOf(flags, calc.table[static_cast<std::size_t>(row)]), tag);
  EXPECT_EQ(flags.entries.size(), 3U);

  // The kept history holds that day, so that the currency picker offers its rates too.
  const HistoryRead kept = readHistoryFile(folder.history, dayNumber(2026, 12, 25)).read;
  ASSERT_FALSE(kept.history.empty());
  EXPECT_EQ(kept.skipped, 0U);
  const RateDocument held = *kept.history.day(kept.history.newest());
  EXPECT_EQ(held.date, document.date);
  ASSERT_EQ(held.rates.size(), document.rates.size());
  for (std::size_t i = 0; i < held.rates.size(); ++i) {
    EXPECT_EQ(held.rates[i].code, document.rates[i].code);
    EXPECT_EQ(readPublishedRate(held.rates[i].text), readPublishedRate(document.rates[i].text));
  }
}

}  // namespace
}  // namespace varnotel
