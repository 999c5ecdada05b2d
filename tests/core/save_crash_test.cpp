// Crash safety of saving: a child process saves in a loop and is killed at random moments; the
// settings file must then hold, byte for byte, one complete save, never a mix or nothing, and
// the next save clears what the killed saves left behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/currency_table.hpp"
#include "core/settings_file.hpp"
#include "tests/support/test_files.hpp"

namespace varnotel {
namespace {

namespace fs = std::filesystem;

// A table of `rows` used rows whose names are `name` followed by the row number.
CALC tableOf(int rows, const std::string& name, const std::string& path) {
  CALC calc;
  calc.settingsPath = path;
  for (int r = 1; r < kRowCount; ++r) {
    CurrencyRow& row = calc.table[static_cast<std::size_t>(r)];
    row.flagIndex = r <= rows ? static_cast<std::int16_t>(r) : kUnusedFlag;
    row.currencyName = name + std::to_string(r);
    row.decimals = 2;
    row.rate = 1.0 + r / 8.0;
  }
  return calc;
}

TEST(SaveCrash, KilledSaveLeavesOldOrNewContent) {
  const fs::path dir = fs::path(testing::TempDir()) / ("varnotel-save-crash-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string path = settingsPathFrom(dir.string() + "/");

  // A long file and a short one, so that a save cut short shows as a mix or a truncation.
  const CALC full = tableOf(19, "LONG", path);
  const CALC small = tableOf(2, "S", path);
  const std::string fullBytes = settingsFileContent(full);
  const std::string smallBytes = settingsFileContent(small);
  ASSERT_GT(fullBytes.size(), 4 * smallBytes.size());
  ASSERT_TRUE(saveSettings(full).ok());
  ASSERT_EQ(test_files::contentOf(path), fullBytes);

  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
  constexpr int kKills = 300;
  for (int kill = 0; kill < kKills; ++kill) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      for (;;) {
        if (!saveSettings(small).ok() || !saveSettings(full).ok()) _exit(2);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped on its own: a save failed";

    const std::string now = test_files::contentOf(path);
    ASSERT_TRUE(now == fullBytes || now == smallBytes)
        << "after kill " << kill << " (seed " << seed << ") the file holds " << now.size() << " bytes";
  }
  // The killed saves' temporaries go with the next save.
  ASSERT_TRUE(saveSettings(small).ok());
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir)) left.push_back(entry.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{kSettingsFileName});
  fs::remove_all(dir);
}

}  // namespace
}  // namespace varnotel
