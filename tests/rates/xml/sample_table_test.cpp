// The first-use table holds the rates of the ECB document the program ships, of the day its date
// file names: applying that document updates its living currencies, fixes the legacy ones, and
// changes no byte.
#include <gtest/gtest.h>

#include <QByteArray>
#include <filesystem>

#include "core/settings_file.hpp"
#include "rates/day_number.hpp"
#include "rates/rate_date_file.hpp"
#include "rates/rate_origins.hpp"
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
  EXPECT_EQ(commonRatesDate(calc.table, origins), document.date);
  EXPECT_EQ(newerHeldDate(calc.table, document, origins), std::nullopt);
  const RateChanges changes = applyRates(calc.table, document, origins);
  EXPECT_EQ(changes.updatedRows(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(changes.fixed, (std::vector<int>{12, 13, 14, 15, 16, 17}));
  EXPECT_FALSE(calc.isUsed(18));
  EXPECT_EQ(settingsFileContent(calc), test_files::contentOf(calc.settingsPath));
}

}  // namespace
}  // namespace varnotel
