// One row saved on a settings folder on disk: what its save leaves in the settings, flag and
// origin files, written together or not at all.
#include "rates/update/row_commit.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/settings_file.hpp"
#include "tests/support/test_files.hpp"

namespace varnotel {
namespace {

namespace fs = std::filesystem;

using test_files::contentOf;
using test_files::record;
using test_files::writeFile;

const std::string kTable = record(11, "FRF", 2, " 6.55957 ") + record(25, "GBP", 2, " 0.8 ");
const RateOrigin kEcbDay = {OriginKind::Ecb, "2026-07-06", nullptr};

CurrencyRow currency(std::int16_t flag, const char* name, std::int16_t decimals, double rate) {
  return CurrencyRow{flag, name, decimals, Value{rate}, "0."};
}

class RowCommitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test_files::newFolder("varnotel-row");
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override { fs::remove_all(dir_); }

  SettingsFolder folder() const { return SettingsFolder((dir_ / kSettingsFileName).string()); }

  // The file's content, or "(none)".
  std::string file(const char* name) const {
    return fs::exists(dir_ / name) ? contentOf(dir_ / name) : std::string("(none)");
  }

  fs::path dir_;
};

// The yen chosen into the first free row with its own flag and the ECB's rate of a day, in
// folders set up as another program or an earlier version leaves them.
TEST_F(RowCommitTest, TheRowItsFlagAndItsOriginTogether) {
  using Files = std::function<void(const fs::path&)>;
  const struct Case {
    const char* name;
    Files before;
    RowCommitOutcome outcome;
    RowFile file;
    std::string flags;    // the flag file afterwards, "(none)" for none, empty: as it was
    std::string origins;  // the origin file afterwards, likewise
  } cases[] = {
      {"an earlier version's date file alone: the other ECB row keeps that day",
       [](const fs::path& d) { writeFile(d / "varnotel.date", "2024-06-28\r\n"); }, RowCommitOutcome::Saved,
       RowFile::Flags, "varnotel flags 1\r\nJP\tJPY\r\n",
       "varnotel origins 1\r\nF\t1999-01-01\t6.55957\tFRF\r\nE\t2024-06-28\t0.8\tGBP\r\n"
       "E\t2026-07-06\t171.94\tJPY\r\n"},
      {"another program's flag and origin of a name no row holds here are kept, a flag of a row "
       "off the European Union's entry dropped",
       [](const fs::path& d) {
         writeFile(d / "varnotel.flags", "varnotel flags 1\r\nGB\tGBP\r\n");
         writeFile(d / "varnotel.origins", "varnotel origins 1\r\nE\t2026-07-03\t1.14\tUSD\r\n");
       },
       RowCommitOutcome::Saved, RowFile::Flags, "varnotel flags 1\r\nJP\tJPY\r\n",
       "varnotel origins 1\r\nF\t1999-01-01\t6.55957\tFRF\r\nE\t2026-07-06\t171.94\tJPY\r\n"
       "E\t2026-07-03\t1.14\tUSD\r\n"},
      {"an origin file that cannot be written",
       [](const fs::path& d) { fs::create_directory(d / "varnotel.origins"); },
       RowCommitOutcome::FileNotWritten, RowFile::Origins, "(none)", ""},
      {"a flag file that cannot be written",
       [](const fs::path& d) { fs::create_directory(d / "varnotel.flags"); },
       RowCommitOutcome::FileNotWritten, RowFile::Flags, "", "(none)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    writeFile(dir_ / "varnotel.cnf", kTable);
    c.before(dir_);
    const std::string flagsBefore = fs::is_directory(dir_ / "varnotel.flags") ? "" : file("varnotel.flags");
    const std::string originsBefore =
        fs::is_directory(dir_ / "varnotel.origins") ? "" : file("varnotel.origins");

    RowCommit commit{3, CurrencyRow{}, currency(37, "JPY", 0, 171.94), "JP", kEcbDay};
    commit.opened.flagIndex = kUnusedFlag;
    const RowCommitResult result = commitRow(folder(), ".", commit);
    ASSERT_EQ(result.outcome, c.outcome);

    if (c.outcome == RowCommitOutcome::Saved) {
      EXPECT_EQ(file("varnotel.cnf"), kTable + record(37, "JPY", 0, " 171.94 "));
    } else {
      EXPECT_EQ(result.file, c.file);
      EXPECT_EQ(result.edits.write.error, std::errc::is_a_directory);
      EXPECT_FALSE(result.tableSaved);
      EXPECT_EQ(file("varnotel.cnf"), kTable) << "nothing written";
    }
    if (!fs::is_directory(dir_ / "varnotel.flags"))
      EXPECT_EQ(file("varnotel.flags"), c.flags.empty() ? flagsBefore : c.flags);
    if (!fs::is_directory(dir_ / "varnotel.origins"))
      EXPECT_EQ(file("varnotel.origins"), c.origins.empty() ? originsBefore : c.origins);
  }
}

// The dialog's save gives no origin: the origin file stays as it is, and a flag file that would
// not change is not written at all.
TEST_F(RowCommitTest, ADialogsSaveWritesOnlyWhatChanges) {
  writeFile(dir_ / "varnotel.cnf", kTable);
  const RowCommit renamed{1, currency(11, "FRF", 2, 6.55957), currency(11, "FF", 2, 6.55957), "",
                          std::nullopt};
  ASSERT_EQ(commitRow(folder(), ".", renamed).outcome, RowCommitOutcome::Saved);
  EXPECT_EQ(file("varnotel.cnf"), record(11, "FF", 2, " 6.55957 ") + record(25, "GBP", 2, " 0.8 "));
  EXPECT_EQ(file("varnotel.flags"), "(none)");
  EXPECT_EQ(file("varnotel.origins"), "(none)");

  // Deleting the row of a flag beyond the palette takes its entry out.
  writeFile(dir_ / "varnotel.cnf", kTable + record(37, "USD", 2, " 1.14 "));
  writeFile(dir_ / "varnotel.flags", "varnotel flags 1\r\nUS\tUSD\r\n");
  CurrencyRow deleted = currency(37, "USD", 2, 1.14);
  deleted.flagIndex = kUnusedFlag;
  ASSERT_EQ(commitRow(folder(), ".", {3, currency(37, "USD", 2, 1.14), deleted, "", std::nullopt}).outcome,
            RowCommitOutcome::Saved);
  EXPECT_EQ(file("varnotel.cnf"), kTable);
  EXPECT_EQ(file("varnotel.flags"), "varnotel flags 1\r\n");
}

}  // namespace
}  // namespace varnotel
