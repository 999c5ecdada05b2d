#include "rates/rate_origins.hpp"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <string>

#include "core/settings_file.hpp"
#include "rates/rate_date_file.hpp"
#include "rates/rate_update.hpp"
#include "rates/update/settings_folder.hpp"
#include "tests/support/test_files.hpp"
#include "tests/support/test_table.hpp"

namespace varnotel {
namespace {

using test_table::Currency;

const RateDocument kDay = {"2026-07-06", {{"USD", "1.1415"}, {"GBP", "0.8702"}, {"RUB", "95"}}};

// The origin of a row after each kind of change: an update, an import that lacks a currency,
// the dialog, another program's change of the file.
TEST(RateOrigins, TrueAfterEveryKindOfChange) {
  const std::filesystem::path folder = test_files::newFolder("origins");
  const SettingsFolder files((folder / kSettingsFileName).string());
  CurrencyTable table = test_table::of(
      {{40, "GBP", 0.8406}, {30, "RUB", 90.0}, {8, "USD", 1.1}, {11, "FRF", 6.55957}, {37, "XOF", 600.0}});

  RateChanges update = applyRates(table, kDay, readRateOrigins(files.origins, files.date));
  ASSERT_TRUE(writeRateOrigins(files.origins, update.origins).ok());
  const RateDocument partial = {"2026-07-07", {{"USD", "1.15"}, {"GBP", "0.87"}}};
  RateChanges import = applyRates(table, partial, readRateOrigins(files.origins, files.date));
  ASSERT_TRUE(writeRateOrigins(files.origins, import.origins).ok());
  table[3].rate = 1.2;                  // typed in the dialog
  table[2].currencyName = "rub ";       // another program rewrote the name, same rate
  table[1].rate = std::string("0,87");  // the typed text of the same rate, before the reload

  const RateOrigins read = readRateOrigins(files.origins, files.date);
  const struct {
    int row;
    RateOrigin origin;
  } cases[] = {
      {1, {OriginKind::Ecb, "2026-07-07"}},
      {2, {OriginKind::EcbAbsent, "2026-07-06"}},
      {3, {}},
      {4, {OriginKind::Fixed, "1999-01-01"}},
      {5, {OriginKind::Pegged, "1999-01-01", peggedCurrency("XOF")}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(originOf(read, table[static_cast<std::size_t>(c.row)]), c.origin) << c.row;
  EXPECT_EQ(ratesDate(table, read).date, "2026-07-07");
  // A parity is known by its name and rate: the file keeps no line an earlier version would
  // refuse, and a rate typed over it is typed.
  EXPECT_EQ(test_files::contentOf(folder / kRateOriginsFileName).find("XOF"), std::string::npos);
  table[5].rate = 650.0;
  EXPECT_EQ(originOf(read, table[5]), RateOrigin{});
}

// The newest day of the rows' ECB rates; the rows of older days are named with their days.
TEST(RateOrigins, TheNewestDayAndTheRowsBehindIt) {
  RateOrigins origins;
  origins.entries = {{"GBP", 0.8, {OriginKind::Ecb, "2026-07-06"}},
                     {"USD", 1.1, {OriginKind::Ecb, "2026-07-06"}},
                     {"RUB", 90, {OriginKind::EcbAbsent, "2022-03-01"}},
                     {"CHF", 0.9, {OriginKind::Ecb, "2026-07-07"}}};
  const struct {
    const char* what;
    CurrencyTable table;
    RatesDate date;
  } cases[] = {
      {"two rows a day behind, one the ECB stopped",
       test_table::of({{40, "GBP", 0.8}, {8, " usd", 1.1}, {30, "RUB", 90.0}, {7, "CHF", 0.9}}),
       {"2026-07-07", {{"2022-03-01", {"RUB"}}, {"2026-07-06", {"GBP", "usd"}}}}},
      {"a stopped row alone", test_table::of({{30, "RUB", 90.0}, {11, "FRF", 6.55957}}), {"2022-03-01", {}}},
      {"fixed and typed rates only", test_table::of({{11, "FRF", 6.55957}, {7, "XYZ", 2.0}}), {}},
      {"no used row", test_table::of({}), {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ratesDate(c.table, origins), c.date) << c.what;
}

// A folder an earlier version wrote: only the date file. Its date stands for every row named by
// a currency code; the legacy currencies are fixed, the pegged ones not the ECB's.
TEST(RateOrigins, AFolderWithOnlyADateFile) {
  const std::filesystem::path folder = test_files::newFolder("origins");
  const SettingsFolder files((folder / kSettingsFileName).string());
  ASSERT_TRUE(writeRateDate(files.date, "2024-06-28").ok());
  const RateOrigins read = readRateOrigins(files.origins, files.date);
  const CurrencyTable table =
      test_table::of({{40, "GBP", 0.84638}, {11, "FRF", 6.55957}, {7, "Gold", 1.0}, {37, "XAF", 650.0}});
  EXPECT_EQ(originOf(read, table[1]), (RateOrigin{OriginKind::Ecb, "2024-06-28"}));
  EXPECT_EQ(originOf(read, table[2]), (RateOrigin{OriginKind::Fixed, "1999-01-01"}));
  EXPECT_EQ(originOf(read, table[3]), RateOrigin{});
  EXPECT_EQ(originOf(read, table[4]), RateOrigin{});  // the ECB publishes no pegged currency
  EXPECT_EQ(ratesDate(table, read).date, "2024-06-28");
}

// A file that does not read is "nothing known"; the next write makes a sound one.
TEST(RateOrigins, AFileThatDoesNotReadIsNothingKnown) {
  const std::string good = "varnotel origins 1\r\nE\t2026-07-06\t0.8702\tGBP\r\n";
  const struct {
    const char* name;
    std::string content;
  } cases[] = {
      {"empty", ""},
      {"half written", good.substr(0, good.size() - 3)},
      {"binary", std::string("\0\xff\x01garbage\n", 11)},
      {"another header", "varnotel origins 2\r\n"},
      {"a bad date", "varnotel origins 1\r\nE\t2026-02-30\t0.87\tGBP\r\n"},
      {"a bad rate", "varnotel origins 1\r\nE\t2026-07-06\t-1\tGBP\r\n"},
      {"a bad kind", "varnotel origins 1\r\nX\t2026-07-06\t0.87\tGBP\r\n"},
      {"a name not in key form", "varnotel origins 1\r\nE\t2026-07-06\t0.87\tgbp\r\n"},
      {"huge", "varnotel origins 1\r\n" + std::string(kRateOriginsReadLimit, '\n')},
  };
  const CurrencyTable table = test_table::of({{40, "GBP", 0.8702}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path folder = test_files::newFolder("origins");
    const SettingsFolder files((folder / kSettingsFileName).string());
    test_files::writeFile(folder / kRateOriginsFileName, c.content);
    EXPECT_EQ(originOf(readRateOrigins(files.origins, files.date), table[1]), RateOrigin{});
    RateOrigins sound;
    sound.entries = {{"GBP", 0.8702, {OriginKind::Ecb, "2026-07-06"}}};
    ASSERT_TRUE(writeRateOrigins(files.origins, sound).ok());
    EXPECT_EQ(test_files::contentOf(folder / kRateOriginsFileName), good);
    EXPECT_EQ(originOf(readRateOrigins(files.origins, files.date), table[1]),
              (RateOrigin{OriginKind::Ecb, "2026-07-06"}));
  }
}

#ifndef _WIN32
TEST(RateOrigins, ANamedPipeOrADirectoryIsNotRead) {
  const std::filesystem::path folder = test_files::newFolder("origins");
  const SettingsFolder files((folder / kSettingsFileName).string());
  ASSERT_EQ(mkfifo((folder / kRateOriginsFileName).c_str(), 0600), 0);
  EXPECT_TRUE(readRateOrigins(files.origins, files.date).entries.empty());
  std::filesystem::remove(folder / kRateOriginsFileName);
  std::filesystem::create_directory(folder / kRateOriginsFileName);
  EXPECT_TRUE(readRateOrigins(files.origins, files.date).entries.empty());
}
#endif

}  // namespace
}  // namespace varnotel
