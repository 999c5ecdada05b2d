#include "rates/history_store.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "rates/day_number.hpp"
#include "rates/update/settings_folder.hpp"
#include "tests/support/test_files.hpp"

namespace varnotel {
namespace {

// Which days are plausible follows the clock: a day after tomorrow at the first read is one of
// the history's once the clock has reached it.
TEST(HistoryStore, TheDaysHeldFollowTheClock) {
  const std::filesystem::path dir = test_files::newFolder("varnotel-store");
  ASSERT_FALSE(dir.empty());
  const SettingsFolder folder((dir / "varnotel.cnf").string());
  test_files::writeFile(folder.history, "Date,USD,\n2024-07-02,1.07,\n2024-06-28,1.0705,\n");
  HistoryStore store("/nonexistent/eurofxref-hist.csv", folder.history, folder.lock);
  EXPECT_FALSE(store.history(dayNumber(2024, 6, 29)).holds(dayNumber(2024, 7, 2)));
  EXPECT_TRUE(store.history(dayNumber(2024, 6, 29)).holds(dayNumber(2024, 6, 28)));
  EXPECT_TRUE(store.history(dayNumber(2024, 7, 1)).holds(dayNumber(2024, 7, 2)));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace varnotel
