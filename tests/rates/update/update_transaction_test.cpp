// The update's two steps on a settings folder on disk: what each outcome leaves in the settings,
// date and origin files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/currency_table.hpp"
#include "core/settings_file.hpp"
#include "rates/day_number.hpp"
#include "rates/rate_origins.hpp"
#include "rates/update/settings_folder.hpp"
#include "rates/update/update_commit.hpp"
#include "rates/update/update_prepare.hpp"
#include "tests/support/test_files.hpp"

namespace varnotel {
namespace {

namespace fs = std::filesystem;

using test_files::contentOf;
using test_files::record;
using test_files::writeFile;

const RateDocument kDay = {"2024-06-28", {{"GBP", "0.84638"}, {"CHF", "0.9634"}, {"SEK", "11.4"}}};

const std::string kTable =
    record(25, "GBP", 2, " 0.8 ") + record(7, "CHF", 2, " 1.5 ") + record(11, "FRF", 2, " 6.55957 ");
const std::string kUpdated =
    record(25, "GBP", 2, " 0.84638 ") + record(7, "CHF", 2, " 0.9634 ") + record(11, "FRF", 2, " 6.55957 ");
const std::string kDem = record(5, "DEM", 2, " 1.95583 ");

// GBP's rate of 0.8 given by the ECB on `date`.
std::string gbpHeldSince(const char* date) {
  return std::string("varnotel origins 1\r\nE\t") + date + "\t0.8\tGBP\r\n";
}

class UpdateTransaction : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test_files::newFolder("varnotel-update");
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override { fs::remove_all(dir_); }

  SettingsFolder folder() const { return SettingsFolder((dir_ / kSettingsFileName).string()); }

  // Every used row of the settings file and the origin that the origin file gives its rate.
  std::vector<std::pair<std::string, RateOrigin>> origins() const {
    CALC calc;
    calc.settingsPath = folder().settings;
    loadSettings(calc);
    const RateOrigins read = readRateOrigins(folder().origins, folder().date);
    std::vector<std::pair<std::string, RateOrigin>> rows;
    for (std::size_t r = 1; r < kRows; ++r) {
      if (calc.table[r].used()) rows.emplace_back(calc.table[r].currencyName, originOf(read, calc.table[r]));
    }
    return rows;
  }

  fs::path dir_;
};

// Each outcome of the two steps, from the files as they are set up before the first step and
// changed between the two (another program, or the time the question took).
TEST_F(UpdateTransaction, EachOutcomeLeavesTheFilesInStep) {
  using Files = std::function<void(const fs::path&)>;
  const auto none = [](const fs::path&) {};
  const struct Case {
    const char* name;
    Files before;
    Files meanwhile;
    bool agreed;
    PrepareOutcome prepared;
    CommitOutcome committed;
    std::string settings;  // the settings file afterwards; empty: as it was
  } cases[] = {
      {"the day is taken", none, none, false, PrepareOutcome::Ready, CommitOutcome::Saved, kUpdated},
      {"no row takes a rate",
       [](const fs::path& d) { writeFile(d / "varnotel.cnf", record(38, "XYZ", 2, " 3 ")); }, none, false,
       PrepareOutcome::Ready, CommitOutcome::NoMatch, ""},
      {"older rates not agreed to",
       [](const fs::path& d) { writeFile(d / "varnotel.origins", gbpHeldSince("2024-07-01")); }, none, false,
       PrepareOutcome::Older, CommitOutcome::Older, ""},
      {"older rates agreed to",
       [](const fs::path& d) { writeFile(d / "varnotel.origins", gbpHeldSince("2024-07-01")); }, none, true,
       PrepareOutcome::Older, CommitOutcome::Saved, kUpdated},
      {"rates newer than those agreed to, saved meanwhile",
       [](const fs::path& d) { writeFile(d / "varnotel.origins", gbpHeldSince("2024-07-01")); },
       [](const fs::path& d) { writeFile(d / "varnotel.origins", gbpHeldSince("2024-07-05")); }, true,
       PrepareOutcome::Older, CommitOutcome::Older, ""},
      {"newer rates saved meanwhile, unasked", none,
       [](const fs::path& d) { writeFile(d / "varnotel.origins", gbpHeldSince("2024-07-05")); }, false,
       PrepareOutcome::Ready, CommitOutcome::Older, ""},
      {"another program's save meanwhile is what the day applies to", none,
       [](const fs::path& d) {
         writeFile(d / "varnotel.cnf", record(25, "GBP", 2, " 0.81 ") + record(7, "CHF", 2, " 1.5 ") +
                                           record(11, "FRF", 2, " 6.55957 ") + kDem);
       },
       false, PrepareOutcome::Ready, CommitOutcome::Saved, kUpdated + kDem},
      {"the rates already held: the settings file as it is, the origins written",
       [](const fs::path& d) { writeFile(d / "varnotel.cnf", kUpdated); }, none, false, PrepareOutcome::Ready,
       CommitOutcome::Saved, kUpdated},
      {"an origin file that cannot be written",
       [](const fs::path& d) { fs::create_directory(d / "varnotel.origins"); }, none, false,
       PrepareOutcome::Ready, CommitOutcome::FileNotWritten, ""},
      {"a date file that cannot be written",
       [](const fs::path& d) { fs::create_directory(d / "varnotel.date"); }, none, false,
       PrepareOutcome::Ready, CommitOutcome::FileNotWritten, ""},
      {"a lock that cannot be taken", none,
       [](const fs::path& d) { fs::create_directory(d / "varnotel.lck"); }, false, PrepareOutcome::Ready,
       CommitOutcome::NotSaved, ""},
      {"a damaged record the day would change",
       [](const fs::path& d) { writeFile(d / "varnotel.cnf", kTable + record(2, "SEK", 2, " 1E400 ")); },
       none, false, PrepareOutcome::Ready, CommitOutcome::NotSaved, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    writeFile(dir_ / "varnotel.cnf", kTable);
    c.before(dir_);

    const PreparedUpdate prepared = prepareDay(folder(), kDay, UpdateSource::Import);
    ASSERT_EQ(prepared.outcome, c.prepared);
    c.meanwhile(dir_);
    const std::string settingsMeanwhile = contentOf(dir_ / "varnotel.cnf");
    const auto originsMeanwhile = origins();
    const CommitResult committed = commitUpdate(folder(), ".", prepared, c.agreed);
    ASSERT_EQ(committed.outcome, c.committed);

    if (c.committed == CommitOutcome::Saved) {
      EXPECT_EQ(contentOf(dir_ / "varnotel.cnf"), c.settings);
      EXPECT_EQ(contentOf(dir_ / "varnotel.date"), "2024-06-28\r\n");
      // Every row's origin matches the rate it holds: the ECB's of the day, or a legacy fixed rate.
      for (const auto& [name, origin] : origins()) {
        const RateOrigin expected = name == "FRF" || name == "DEM"
                                        ? RateOrigin{OriginKind::Fixed, "1999-01-01"}
                                        : RateOrigin{OriginKind::Ecb, "2024-06-28"};
        EXPECT_EQ(origin, expected) << name;
      }
    } else {
      EXPECT_EQ(contentOf(dir_ / "varnotel.cnf"), settingsMeanwhile) << "nothing written";
      EXPECT_EQ(origins(), originsMeanwhile);
      if (!fs::is_directory(dir_ / "varnotel.date")) EXPECT_FALSE(fs::exists(dir_ / "varnotel.date"));
    }
    if (c.committed == CommitOutcome::Older) EXPECT_TRUE(committed.heldDate.has_value());
  }
}

// The origin file's entries for names the day gives no rate to (a row another program holds, a
// currency the table no longer has) are kept as they were.
TEST_F(UpdateTransaction, TheOriginsOfOtherNamesStay) {
  writeFile(dir_ / "varnotel.cnf", kTable);
  writeFile(dir_ / "varnotel.origins", "varnotel origins 1\r\nE\t2024-06-20\t160.2\tJPY\r\n");
  const PreparedUpdate prepared = prepareDay(folder(), kDay, UpdateSource::Import);
  ASSERT_EQ(commitUpdate(folder(), ".", prepared, false).outcome, CommitOutcome::Saved);
  const RateOrigins after = readRateOrigins(folder().origins, folder().date);
  const auto jpy = std::find_if(after.entries.begin(), after.entries.end(),
                                [](const OriginEntry& entry) { return entry.name == "JPY"; });
  ASSERT_NE(jpy, after.entries.end());
  EXPECT_EQ(jpy->rate, 160.2);
  EXPECT_EQ(jpy->origin, (RateOrigin{OriginKind::Ecb, "2024-06-20"}));
}

// What the outcomes carry for their wording: the file at fault, the line, the lock.
TEST_F(UpdateTransaction, AFailureSaysWhichFileAndWhy) {
  writeFile(dir_ / "varnotel.cnf", kTable);
  fs::create_directory(dir_ / "varnotel.origins");
  const PreparedUpdate prepared = prepareDay(folder(), kDay, UpdateSource::Update);
  CommitResult committed = commitUpdate(folder(), ".", prepared, false);
  EXPECT_EQ(committed.file, UpdateFile::Origins);
  EXPECT_EQ(committed.write.error, std::errc::is_a_directory);
  EXPECT_FALSE(committed.tableSaved);

  fs::remove(dir_ / "varnotel.origins");
  writeFile(dir_ / "varnotel.cnf", kTable + record(2, "SEK", 2, " 1E400 "));
  committed = commitUpdate(folder(), ".", prepared, false);
  EXPECT_EQ(committed.edits.outcome, EditsOutcome::Unreadable);
  EXPECT_EQ(committed.edits.line, 16u) << "its rate line";

  writeFile(dir_ / "varnotel.cnf", kTable);
  fs::create_directory(dir_ / "varnotel.lck");
  committed = commitUpdate(folder(), ".", prepared, false);
  EXPECT_EQ(committed.edits.outcome, EditsOutcome::WriteFailed);
  EXPECT_EQ(committed.edits.lockPath, folder().lock);
}

// The first step learns every day of a document into the kept history, and a refused document
// none; neither writes the table.
TEST_F(UpdateTransaction, PrepareLearnsTheDaysOfAUsedDocumentOnly) {
  writeFile(dir_ / "varnotel.cnf", kTable);
  HistoryStore history("/nonexistent/eurofxref-hist.csv", folder().history, folder().lock);
  const DocumentReader refused = [](std::string_view, int) {
    return refusedDays(readError(RateReadError::NoRates));
  };
  PreparedUpdate prepared = prepareDocument(folder(), history, refused, "bytes", UpdateSource::Import, 0);
  EXPECT_EQ(prepared.outcome, PrepareOutcome::Refused);
  EXPECT_EQ(prepared.error, RateReadError::NoRates);
  EXPECT_FALSE(fs::exists(dir_ / "varnotel.history.csv"));

  const int today = dayNumber(2024, 6, 29);
  const DocumentReader twoDays = [](std::string_view, int) {
    RateDays days;
    days.days = RateHistory({"GBP"}, {{dayNumber(2024, 6, 27), {0.85}}, {dayNumber(2024, 6, 28), {0.84638}}});
    days.skipped = 1;
    return days;
  };
  prepared = prepareDocument(folder(), history, twoDays, "bytes", UpdateSource::Import, today);
  EXPECT_EQ(prepared.outcome, PrepareOutcome::Ready);
  EXPECT_EQ(prepared.day.date, "2024-06-28") << "the newest day";
  EXPECT_EQ(prepared.skippedDays, 1u);
  EXPECT_EQ(prepared.history.outcome, HistoryMergeOutcome::Merged);
  EXPECT_EQ(history.history(today).size(), 2u);
  EXPECT_EQ(contentOf(dir_ / "varnotel.cnf"), kTable);
}

}  // namespace
}  // namespace varnotel
