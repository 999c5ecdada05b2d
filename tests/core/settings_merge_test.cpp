// Saving one program's edits into the settings file that another program changed meanwhile.
#include "core/settings_merge.hpp"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <atomic>
#include <future>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/files/file_lock.hpp"
#include "core/settings_file.hpp"
#include "tests/support/test_files.hpp"

namespace varnotel {
namespace {

namespace fs = std::filesystem;

using test_files::contentOf;
using test_files::record;
using test_files::writeFile;

const std::string kFRF = record(11, "FRF", 2, " 6.55957 ");
const std::string kESP = record(8, "ESP", 0, " 166.386 ");
const std::string kDEM = record(5, "DEM", 2, " 1.95583 ");
const std::string kITL = record(36, "ITL", 0, " 1936.27 ");

std::string manyRecords(int count) {
  std::string out;
  for (int i = 1; i <= count; ++i)
    out += record(i, "C" + std::to_string(i), 2, " " + std::to_string(i) + " ");
  return out;
}

CurrencyRow currency(std::int16_t flag, const std::string& name, std::int16_t decimals, Value rate) {
  CurrencyRow row;
  row.flagIndex = flag;
  row.currencyName = name;
  row.decimals = decimals;
  row.rate = std::move(rate);
  return row;
}

class SettingsMerge : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_files::newFolder(std::string("varnotel-merge-") +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ASSERT_FALSE(folder_.empty());
    path_ = folder_ / kSettingsFileName;
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The table as this program loaded it from `loaded`.
  CALC loadedFrom(const std::string& loaded) {
    writeFile(path_, loaded);
    CALC calc;
    calc.settingsPath = path_.string();
    loadSettings(calc);
    return calc;
  }

  fs::path folder_;
  fs::path path_;
};

// An edit made on the table loaded from `loaded`, saved after the file became `onDisk`.
struct MergeCase {
  const char* name;
  std::string loaded;
  std::string onDisk;
  std::function<void(CALC&)> edit;  // changes the loaded table as the dialog or a rates update does
  EditsOutcome outcome;
  std::string saved;  // the file afterwards
};

const MergeCase kMergeCases[] = {
    {"another program's new record stays and ours follows it", kFRF, kFRF + kDEM,
     [](CALC& c) { c.table[2] = currency(36, "ITL", 0, std::string("1936,27")); }, EditsOutcome::Saved,
     kFRF + kDEM + record(36, "ITL", 0, "1936,27")},
    {"another program's rate change stays beside our changed record", kFRF + kESP,
     kFRF + record(8, "ESP", 0, " 170 "), [](CALC& c) { c.table[1].currencyName = "FF"; },
     EditsOutcome::Saved, record(11, "FF", 2, " 6.55957 ") + record(8, "ESP", 0, " 170 ")},
    {"a record that moved up is replaced where it now stands", kFRF + kESP + kDEM, kESP + kDEM,
     [](CALC& c) { c.table[3].rate = std::string("2"); }, EditsOutcome::Saved,
     kESP + record(5, "DEM", 2, "2")},
    {"a deleted record is left out and a record added meanwhile stays", kFRF + kESP, kFRF + kESP + kDEM,
     [](CALC& c) { c.table[2].flagIndex = kUnusedFlag; }, EditsOutcome::Saved, kFRF + kDEM},
    {"a record written with other blanks and a comma still matches",
     "11\r\nFRF\r\n2\r\n\t6,55957\n 8 \rESP\r\n0\r\n166.386", "11\nFRF\n2\n  6,55957  \n8\nESP\n0\n166.386\n",
     [](CALC& c) { c.table[2].decimals = 1; }, EditsOutcome::Saved, kFRF + record(8, "ESP", 1, " 166.386 ")},
    {"of two identical records the one in the edited row is replaced", kFRF + kESP + kFRF, kFRF + kESP + kFRF,
     [](CALC& c) { c.table[3].currencyName = "XFR"; }, EditsOutcome::Saved,
     kFRF + kESP + record(11, "XFR", 2, " 6.55957 ")},
    {"several rates change at once around a record added meanwhile", kFRF + kESP, kFRF + kITL + kESP,
     [](CALC& c) {
       c.table[1].rate = 6.6;
       c.table[2].rate = 167.0;
     },
     EditsOutcome::Saved, record(11, "FRF", 2, " 6.6 ") + kITL + record(8, "ESP", 0, " 167 ")},
    {"the first record of a missing file", "", "", [](CALC& c) { c.table[4] = currency(5, "DEM", 2, 1.5); },
     EditsOutcome::Saved, record(5, "DEM", 2, " 1.5 ")},
    {"a record another program changed refuses every edit", kFRF + kESP, kFRF + record(8, "ESP", 0, " 170 "),
     [](CALC& c) {
       c.table[1].rate = 7.0;
       c.table[2].rate = 160.0;
     },
     EditsOutcome::RecordChanged, kFRF + record(8, "ESP", 0, " 170 ")},
    {"a record another program deleted cannot be deleted again", kFRF + kESP, kFRF,
     [](CALC& c) { c.table[2].flagIndex = kUnusedFlag; }, EditsOutcome::RecordChanged, kFRF},
    {"a new record beyond the 19th refuses", manyRecords(18), manyRecords(19),
     [](CALC& c) { c.table[19] = currency(5, "DEM", 2, 1.5); }, EditsOutcome::TableFull, manyRecords(19)},
};

TEST_F(SettingsMerge, EditsGoIntoTheFileAsItStandsOrNotAtAll) {
  for (const MergeCase& c : kMergeCases) {
    SCOPED_TRACE(c.name);
    const CALC loaded = loadedFrom(c.loaded);
    CALC edited = loaded;
    c.edit(edited);
    if (c.onDisk.empty()) {
      fs::remove(path_);
    } else {
      writeFile(path_, c.onDisk);
    }
    const EditsResult result = saveRecordEdits(loaded, recordEdits(loaded, edited));
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(contentOf(path_), c.saved);
    EXPECT_EQ(fs::directory_entry(folder_ / kSettingsLockName).exists(), false) << "the lock file is removed";
  }
}

// What a load cannot read of a damaged file is kept byte for byte after the records the save
// writes: the rows before the damage are the table's, the rest is the file's.
const std::string kGood = kFRF + kESP;
const struct DamagedFile {
  const char* name;
  std::string damage;  // what follows kGood
  std::size_t line;    // where the file stops being readable
} kDamagedFiles[] = {
    {"a flag line that is not a number", " x7 \r\nGBP\r\n 2 \r\n 0.8 \r\n" + kDEM, 9},
    {"a flag outside the palette", " 50 \r\nGBP\r\n 2 \r\n 0.8 \r\n" + kDEM, 9},
    {"decimals beyond 16 bits", " 25 \r\nGBP\r\n 99999 \r\n 0.8 \r\n" + kDEM, 11},
    {"a rate beyond a double", " 25 \r\nGBP\r\n 2 \r\n 1E400 \r\n" + kDEM, 12},
    {"a record cut short", " 25 \r\nGBP\r\n 2", 12},
    {"garbage after the table", "<html>\n\x01\x02 garbage\rmore", 9},
    {"an accented name and a tab after the damage",
     " x7 \r\nGBP\r\n 2 \r\n 0.8 \r\n 7 \r\nZ\xFCri\t\r\n 2 \r\n\t0.96 \r\n", 9},
};

TEST_F(SettingsMerge, ADamagedFileKeepsWhatTheLoadDidNotRead) {
  for (const DamagedFile& file : kDamagedFiles) {
    SCOPED_TRACE(file.name);
    const CALC loaded = loadedFrom(kGood + file.damage);
    CALC renamed = loaded;
    renamed.table[1].currencyName = "FF";
    EXPECT_EQ(saveRecordEdits(loaded, recordEdits(loaded, renamed)).outcome, EditsOutcome::Saved);
    EXPECT_EQ(contentOf(path_), record(11, "FF", 2, " 6.55957 ") + kESP + file.damage);

    // A new record takes its place before the damage; a deleted one closes up before it.
    const CALC again = loadedFrom(kGood + file.damage);
    CALC grown = again;
    grown.table[3 + (again.isUsed(3) ? 1 : 0)] = currency(36, "ITL", 0, std::string("1936,27"));
    grown.table[2].flagIndex = kUnusedFlag;
    EXPECT_EQ(saveRecordEdits(again, recordEdits(again, grown)).outcome, EditsOutcome::Saved);
    EXPECT_EQ(contentOf(path_), kFRF + record(36, "ITL", 0, "1936,27") + file.damage);
  }
}

TEST_F(SettingsMerge, TheDamagedRecordIsReplacedWholeOrTheSaveRefusedNamingTheLine) {
  // The row of a rate beyond a double is shown: a rate typed and confirmed in the dialog repairs
  // that record alone.
  const std::string tooLarge = " 25 \r\nGBP\r\n 2 \r\n 1E400 \r\n";
  CALC loaded = loadedFrom(kGood + tooLarge + kDEM);
  CALC repaired = loaded;
  repaired.table[3].rate = std::string("0.85");
  std::vector<RecordEdit> edits = recordEdits(loaded, repaired);
  EXPECT_EQ(saveRecordEdits(loaded, edits).outcome, EditsOutcome::Unreadable) << "not from the table";
  edits.front().confirmed = true;
  EXPECT_EQ(saveRecordEdits(loaded, edits).outcome, EditsOutcome::Saved);
  EXPECT_EQ(contentOf(path_), kGood + record(25, "GBP", 2, "0.85") + kDEM);

  // A record cut short: its row holds values the file does not, so it is not written.
  loaded = loadedFrom(kGood + " 25 \r\nGBP\r\n 2");
  CALC edited = loaded;
  edited.table[3].rate = std::string("0.85");
  edits = recordEdits(loaded, edited);
  edits.front().confirmed = true;
  EditsResult result = saveRecordEdits(loaded, edits);
  EXPECT_EQ(result.outcome, EditsOutcome::Unreadable);
  EXPECT_EQ(result.line, 12u);
  EXPECT_EQ(contentOf(path_), kGood + " 25 \r\nGBP\r\n 2");

  // 18 good records and a damaged 19th: a new record would push it beyond the 19th.
  const std::string badFlag = " x7 \r\nGBP\r\n 2 \r\n 0.8 \r\n";
  loaded = loadedFrom(manyRecords(18) + badFlag);
  edited = loaded;
  edited.table[1].currencyName = "X";
  edited.table[19] = currency(5, "DEM", 2, 1.5);
  result = saveRecordEdits(loaded, recordEdits(loaded, edited));
  EXPECT_EQ(result.outcome, EditsOutcome::Unreadable);
  EXPECT_EQ(result.line, 73u);
  EXPECT_EQ(contentOf(path_), manyRecords(18) + badFlag);
}

TEST_F(SettingsMerge, ARecordAlreadyAsTheEditMakesItOrAnEditThatChangesNothingIsNoConflict) {
  // Another instance saved the same rate first.
  const CALC loaded = loadedFrom(kGood);
  CALC edited = loaded;
  edited.table[2].rate = 170.0;
  writeFile(path_, kFRF + record(8, "ESP", 0, " 170 "));
  EXPECT_EQ(saveRecordEdits(loaded, recordEdits(loaded, edited)).outcome, EditsOutcome::Saved);
  EXPECT_EQ(contentOf(path_), kFRF + record(8, "ESP", 0, " 170 "));

  // OK on an unchanged row (its rate typed back as text) after another program's update of it.
  CALC unchanged = loaded;
  unchanged.table[2].rate = std::string("166.386");
  writeFile(path_, kFRF + record(8, "ESP", 0, " 171 "));
  EXPECT_EQ(saveRecordEdits(loaded, recordEdits(loaded, unchanged)).outcome, EditsOutcome::Saved);
  EXPECT_EQ(contentOf(path_), kFRF + record(8, "ESP", 0, " 171 "));
}

// An editor takes no lock: it saves by writing a file of its own and renaming it over ours.
void editorSave(const fs::path& path, const std::string& content) {
  const fs::path own = path.string() + ".editor";
  writeFile(own, content);
  fs::rename(own, path);
}

TEST_F(SettingsMerge, AnEditorsSaveRightBeforeTheRenameIsMergedAgainNotLost) {
  const CALC loaded = loadedFrom(kGood);
  CALC edited = loaded;
  edited.table[2].currencyName = "ES";
  const std::string editors = record(11, "FRF", 2, " 7 ") + kESP + kDEM;
  int checks = 0;
  const EditsResult result = saveRecordEdits(loaded, recordEdits(loaded, edited), [&] {
    if (checks++ == 0) editorSave(path_, editors);
  });
  EXPECT_EQ(result.outcome, EditsOutcome::Saved);
  EXPECT_EQ(checks, 2);
  EXPECT_EQ(contentOf(path_), record(11, "FRF", 2, " 7 ") + record(8, "ES", 0, " 166.386 ") + kDEM);
}

TEST_F(SettingsMerge, AFileSavedDuringEveryAttemptIsLeftAsTheEditorSavedIt) {
  const CALC loaded = loadedFrom(kGood);
  CALC edited = loaded;
  edited.table[2].currencyName = "ES";
  int checks = 0;
  const EditsResult result = saveRecordEdits(loaded, recordEdits(loaded, edited), [&] {
    editorSave(path_, kGood + record(5, "DEM", 2, " " + std::to_string(++checks) + " "));
  });
  EXPECT_EQ(result.outcome, EditsOutcome::KeptChanging);
  EXPECT_EQ(checks, kSaveAttempts);
  EXPECT_EQ(contentOf(path_), kGood + record(5, "DEM", 2, " 3 "));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1)
      << "no temporary left";
}

TEST_F(SettingsMerge, RowsWrittenAlikeMakeNoEdit) {
  const CALC loaded = loadedFrom(kFRF);
  CALC edited = loaded;
  edited.table[0].currencyName = "EUR";  // row 0 is never stored
  edited.table[5].currencyName = "OLD";  // nor an unused row
  edited.table[1].rate = 6.55957;        // the same number
  EXPECT_TRUE(recordEdits(loaded, edited).empty());
  edited.table[1].rate = std::string("6.55957");  // written without the blanks: a change
  EXPECT_EQ(recordEdits(loaded, edited).size(), 1u);
}

TEST_F(SettingsMerge, ALockFailureSavesNothingAndSaysWhy) {
  const CALC loaded = loadedFrom(kFRF);
  CALC edited = loaded;
  edited.table[1].currencyName = "FF";
  fs::create_directory(folder_ / kSettingsLockName);  // nothing can take its place
  const EditsResult result = saveRecordEdits(loaded, recordEdits(loaded, edited));
  EXPECT_EQ(result.outcome, EditsOutcome::WriteFailed);
  EXPECT_FALSE(result.write.ok());
  EXPECT_TRUE(result.write.error);
  EXPECT_EQ(result.lockPath, (folder_ / kSettingsLockName).string()) << "the reason names the lock file";
  EXPECT_EQ(contentOf(path_), kFRF);
}

TEST(SettingsLockPath, ReplacesTheSettingsFileName) {
  EXPECT_EQ(settingsLockPath("/home/u/.varnotel/varnotel.cnf"), "/home/u/.varnotel/varnotel.lck");
  EXPECT_EQ(settingsLockPath("varnotel.cnf"), "varnotel.lck");
  EXPECT_EQ(settingsLockPath("/tmp/abcvarnotel.cnf"), "/tmp/abcvarnotel.lck");
}

TEST_F(SettingsMerge, TheLockKeepsOutOtherHoldersUntilReleased) {
  const std::string lockPath = (folder_ / kSettingsLockName).string();
  {
    const FileLock first(lockPath, kSettingsLockPatience);
    ASSERT_TRUE(first.held());
    const FileLock second(lockPath, std::chrono::milliseconds(50));
    EXPECT_FALSE(second.held());
    EXPECT_EQ(second.error(), std::errc::device_or_resource_busy);
  }
  EXPECT_FALSE(fs::exists(lockPath));
  const FileLock again(lockPath, std::chrono::milliseconds(50));
  EXPECT_TRUE(again.held());
}

#ifndef _WIN32  // the other process is made with fork()
// Another process holds the lock until it is told to let go, a moment after the save has begun:
// the save waits for it and goes ahead once it has let go, never before.
TEST_F(SettingsMerge, ASaveWaitsForAnotherProcessHoldingTheLock) {
  const std::string lockPath = (folder_ / kSettingsLockName).string();
  int ready[2];
  int release[2];
  int released[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  ASSERT_EQ(pipe(released), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    {
      const FileLock held(lockPath, kSettingsLockPatience);
      const char byte = held.held() ? '1' : '0';
      (void)!write(ready[1], &byte, 1);
      char go = 0;
      (void)!read(release[0], &go, 1);
      (void)!write(released[1], "r", 1);  // said before the lock goes with `held`
    }
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  ASSERT_EQ(byte, '1');
  std::thread letGo([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    (void)!write(release[1], "g", 1);
  });
  const FileLock waiting(lockPath, kSettingsLockPatience);
  letGo.join();
  EXPECT_TRUE(waiting.held());
  ASSERT_EQ(fcntl(released[0], F_SETFL, O_NONBLOCK), 0);
  char mark = 0;
  EXPECT_EQ(read(released[0], &mark, 1), 1) << "the save held the lock while the other process did";
  int status = 0;
  waitpid(child, &status, 0);
  for (const int* ends : {ready, release, released}) {
    close(ends[0]);
    close(ends[1]);
  }
}
#else
// A Windows lock belongs to a handle, not to a process: a thread holding it through a handle of
// its own stands in for the other program, until it is told to let go, a moment after the save
// has begun. The save waits for it and goes ahead once it has let go, never before.
TEST_F(SettingsMerge, ASaveWaitsForAnotherHolderOfTheLock) {
  const std::string lockPath = (folder_ / kSettingsLockName).string();
  std::promise<bool> holding;
  std::promise<void> release;
  std::atomic<bool> released{false};
  std::thread holder([&] {
    const FileLock held(lockPath, kSettingsLockPatience);
    holding.set_value(held.held());
    release.get_future().wait();
    released = true;  // said before the lock goes with `held`
  });
  const bool otherHeldIt = holding.get_future().get();
  std::thread letGo([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    release.set_value();
  });
  const FileLock waiting(lockPath, kSettingsLockPatience);
  const bool releasedFirst = released;
  letGo.join();
  holder.join();
  ASSERT_TRUE(otherHeldIt);
  EXPECT_TRUE(waiting.held()) << waiting.error().message();
  EXPECT_TRUE(releasedFirst) << "the save held the lock while the other holder did";
}
#endif  // _WIN32

}  // namespace
}  // namespace varnotel
