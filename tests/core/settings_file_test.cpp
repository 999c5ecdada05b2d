/*
 * Exercises the settings file from text to table and back. A load reads records of four lines
 * (flag index, name, decimals, rate) into the rows from 1 upward, and a save writes the used rows
 * in the same form. The SettingsFile fixture gives a test its own folder and path, its helper
 * loads given bytes into a fresh CALC, and expectRows checks the table together with its shown
 * side. Many tests change rows, then save and load again, since a save leaves out unused rows and
 * the next load closes the gap. The decimal separator has to be set before either step, because
 * rates pass through text.
 */
#include "core/settings_file.hpp"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/flag_palette.hpp"
#include "tests/support/test_files.hpp"

namespace varnotel {
namespace {

namespace fs = std::filesystem;

using test_files::contentOf;
using test_files::record;
using test_files::writeFile;

// Returns the file's bytes, so that comparisons also cover line ends and code page bytes.
std::string fixture(const std::string& name) {
  return contentOf(fs::path(VARNOTEL_TEST_DATA) / "settings" / name);
}

// Has to agree with filledRecord: record 3 holds flag 3, name C3, 2 decimals and rate 3.5, so a
// row that lands in the wrong place shows by its values. The rate is given with its blanks, the
// form a save uses for a positive number, which lets tests compare saved bytes with this text.
std::string records(int count) {
  std::string out;
  for (int i = 1; i <= count; ++i)
    out += record(i, "C" + std::to_string(i), 2, " " + std::to_string(i) + ".5 ");
  return out;
}

// A row that a load filled.
struct Filled {
  std::int16_t flagIndex;
  std::string name;
  std::int16_t decimals;
  // Holds a double after a successful read. It is empty where the rate failed in a fresh CALC,
  // since a failing step leaves the earlier value.
  Value rate;
  // Empty when the flag index was read but lies outside the palette, as 50 does: the row is
  // filled, yet no flag is shown for it.
  std::optional<std::int16_t> shownFlag;
};

Filled filledRecord(int i) {
  return {static_cast<std::int16_t>(i), "C" + std::to_string(i), 2, i + 0.5, static_cast<std::int16_t>(i)};
}

std::vector<Filled> filledRecords(int count) {
  std::vector<Filled> rows;
  for (int i = 1; i <= count; ++i) rows.push_back(filledRecord(i));
  return rows;
}

// Owns a folder that exists for one test only, and a CALC whose path points into it. Tests that
// need state to carry over from load to load use calc_; the others take a fresh one from loaded.
class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test_files::newFolder("varnotel-settings");
    // A fatal failure here keeps the test body from running, so no test works with an empty folder
    // path.
    ASSERT_FALSE(dir_.empty());
    // settingsPathFrom only appends the file name, so the final separator has to be added here.
    calc_.settingsPath = settingsPathFrom(test_files::utf8Of(dir_) + "/");
  }
  void TearDown() override {
#ifndef _WIN32
    // A test may leave the folder read-only, even when it stops halfway, and remove_all could not
    // delete the entries of such a folder.
    test_files::makeReadOnly(dir_, false);
#endif
    fs::remove_all(dir_);
  }

  // The returned CALC starts from default values, so whatever a row shows comes from this content
  // or from those defaults. It keeps the fixture's path, so a caller can save it and load again
  // from the same file.
  CALC loaded(const std::string& content, const std::string& separator = ".") {
    writeFile(calc_.settingsPath, content);
    CALC calc;
    calc.settingsPath = calc_.settingsPath;
    // Set before the load, because a rate that was read is rounded through its text in this
    // locale.
    calc.decimalSeparator = separator;
    loadSettings(calc);
    return calc;
  }

  fs::path dir_;
  CALC calc_;
};

// Rows 1..n as expected and every row from `firstReset` on reset.
void expectRows(const CALC& calc, const std::vector<Filled>& filled, std::int16_t firstReset) {
  for (std::size_t i = 0; i < filled.size(); ++i) {
    // Entry 0 of the list belongs to row 1. Row 0 is not compared, as the file has no record for
    // it.
    const std::size_t r = i + 1;
    SCOPED_TRACE("row " + std::to_string(r));
    const Filled& f = filled[i];
    EXPECT_EQ(calc.table[r].flagIndex, f.flagIndex);
    EXPECT_EQ(calc.table[r].currencyName, f.name);
    EXPECT_EQ(calc.table[r].decimals, f.decimals);
    // Value equality also compares the kind of content, so a rate left as text would not match the
    // same number held as a double.
    EXPECT_EQ(calc.table[r].rate, f.rate);
    EXPECT_EQ(calc.shown[r].shownFlag, f.shownFlag);
    // flagTag gives an optional, which is dereferenced only when a flag is expected; without one
    // the tag must still be empty.
    EXPECT_EQ(calc.shown[r].flagTag, f.shownFlag ? std::string(*flagTag(*f.shownFlag)) : "");
    EXPECT_EQ(calc.shown[r].shownName, f.name);
    EXPECT_TRUE(calc.shown[r].readoutVisible);
  }
  // A reset row is unused, has 2 decimals and rate 1, and hides its name and amount. The name in
  // the table itself is not checked, because a reset leaves it in place.
  for (auto r = static_cast<std::size_t>(firstReset); r < kRowCount; ++r) {
    SCOPED_TRACE("reset row " + std::to_string(r));
    EXPECT_EQ(calc.table[r].flagIndex, kUnusedFlag);
    EXPECT_EQ(calc.table[r].decimals, 2);
    EXPECT_EQ(calc.table[r].rate, Value{1.0});
    EXPECT_EQ(calc.shown[r].shownFlag, std::nullopt);
    EXPECT_TRUE(calc.shown[r].flagBordered);
    EXPECT_EQ(calc.shown[r].shownName, "");
    EXPECT_FALSE(calc.shown[r].readoutVisible);
  }
}

// The load from a fresh state: flag index 0, empty names, 0 decimals and an empty rate.
TEST_F(SettingsFile, LoadFillsTheRowsItCanReadAndResetsTheRest) {
  struct Case {
    const char* name;
    std::string content;
    std::vector<Filled> filled;
    std::int16_t firstReset;
  };
  // The rate of a row in a fresh CALC, and so what must remain when reading the rate fails.
  const Value empty;
  // A bad flag line ends the reading and its row is reset. A bad value later in a record keeps
  // that row and still reads its other lines: decimals 40000 leave 0, the rate 2 is taken, and the
  // record after it is ignored. Decimals round halves to even, so 1.5 and 2.5 both give 2. The
  // rate 1.7976931348623157E308 fits a double, but its fifteen digits round up past the range, so
  // it fails. When the file ends after " 4 ", row 2 takes decimals 2 and rate 1.5 from record 1.
  const Case cases[] = {
      {"empty file", "", {}, 1},
      {"one record", records(1), filledRecords(1), 2},
      {"eighteen records", records(18), filledRecords(18), 19},
      {"nineteen records", records(19), filledRecords(19), kRowCount},
      {"more than nineteen records", records(19) + record(5, "X", 1, " 2 "), filledRecords(19), kRowCount},
      {"last line without its end", " 1 \r\nC1\r\n 2 \r\n 1.5", filledRecords(1), 2},
      {"empty line after the last record", records(2) + "\r\n", filledRecords(2), 3},
      {"blank flag line", records(1) + "   \r\n", filledRecords(1), 2},
      {"letters as flag index", records(1) + "abc\r\n", filledRecords(1), 2},
      {"fraction as flag index", records(1) + " 5.0 \r\n", filledRecords(1), 2},
      {"comma in the flag index", records(1) + " 5,\r\n", filledRecords(1), 2},
      {"text after the flag index", records(1) + " 5 x\r\n", filledRecords(1), 2},
      {"flag index beyond 16 bits", records(1) + " 99999 \r\nX\r\n 2 \r\n 1 \r\n", filledRecords(1), 2},
      {"signed flag index with tabs", "\t+7\t\r\nC7\r\n 2 \r\n 7.5 \r\n", {filledRecord(7)}, 2},
      {"name kept with its blanks", record(3, "  F F ", 2, " 1 "), {{3, "  F F ", 2, 1.0, 3}}, 2},
      {"Windows-1252 name", record(3, "\x80\xE9", 2, " 1 "), {{3, "\xE2\x82\xAC\xC3\xA9", 2, 1.0, 3}}, 2},
      {"decimals 1.5 round to 2", " 3 \r\nA\r\n1.5\r\n1\r\n", {{3, "A", 2, 1.0, 3}}, 2},
      {"decimals 2.5 round to 2", " 3 \r\nA\r\n2,5\r\n1\r\n", {{3, "A", 2, 1.0, 3}}, 2},
      {"decimals -0.5 round to 0", " 3 \r\nA\r\n-0.5\r\n1\r\n", {{3, "A", 0, 1.0, 3}}, 2},
      {"rate with a decimal comma", record(3, "A", 2, " 6,55957 "), {{3, "A", 2, 6.55957, 3}}, 2},
      {"rate without a number reads as 0", record(3, "A", 2, "abc"), {{3, "A", 2, 0.0, 3}}, 2},
      // A failing step keeps the value from before the load and ends the reading after its row.
      {"flag index 50 in record 3",
       records(2) + record(50, "X", 1, " 3 ") + records(1),
       {filledRecord(1), filledRecord(2), {50, "X", 1, 3.0, std::nullopt}},
       4},
      {"decimals beyond 16 bits", record(3, "A", 40000, " 2 ") + records(1), {{3, "A", 0, 2.0, 3}}, 2},
      {"decimals beyond a double", " 3 \r\nA\r\n1E400\r\n 2 \r\n" + records(1), {{3, "A", 0, 2.0, 3}}, 2},
      {"rate beyond a double", record(3, "A", 1, "1E400") + records(1), {{3, "A", 1, empty, 3}}, 2},
      {"rate whose 15 digits overflow",
       record(3, "A", 1, "1.7976931348623157E308") + records(1),
       {{3, "A", 1, empty, 3}},
       2},
      // Decimals and rate come from the line buffer as the last read line left it.
      {"file ends after a flag index", records(1) + " 4 ", {filledRecord(1), {4, "", 2, 1.5, 4}}, 3},
      {"file ends after a name", " 4 \r\nD", {{4, "D", 0, 0.0, 4}}, 2},
  };
  for (const char* separator : {".", ","}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " in the \"" + separator + "\" locale");
      expectRows(loaded(c.content, separator), c.filled, c.firstReset);
    }
  }
}

TEST_F(SettingsFile, MissingFileResetsEveryRow) {
  // The folder was just made and holds no file yet; a load without one must reset the rows and not
  // leave them as they were.
  loadSettings(calc_);
  expectRows(calc_, {}, 1);
}

// A reset keeps the row's name, flag tag and amount; a border once given stays; a second
// load of the same file changes nothing.
TEST_F(SettingsFile, ResetKeepsWhatTheWindowStillShowsAndALoadRepeats) {
  writeFile(calc_.settingsPath, records(3));
  loadSettings(calc_);
  // Gives row 3 an amount that the next load, with only two records, must not clear.
  calc_.table[3].readoutText = "12.5";
  writeFile(calc_.settingsPath, records(2));
  loadSettings(calc_);
  EXPECT_EQ(calc_.table[3].currencyName, "C3");
  EXPECT_EQ(calc_.shown[3].flagTag, *flagTag(3));
  EXPECT_EQ(calc_.table[3].readoutText, "12.5");
  // Row 3 is in use again, yet it keeps the border that the reset gave it.
  writeFile(calc_.settingsPath, records(4));
  loadSettings(calc_);
  EXPECT_TRUE(calc_.shown[3].flagBordered);

  // A copy of the state after the first load, so that the repeated load is compared with real
  // values and not with the file's text.
  const CALC before = calc_;
  loadSettings(calc_);
  for (std::size_t r = 1; r < kRowCount; ++r) {
    EXPECT_EQ(calc_.table[r].flagIndex, before.table[r].flagIndex);
    EXPECT_EQ(calc_.table[r].rate, before.table[r].rate);
    EXPECT_EQ(calc_.shown[r].shownFlag, before.shown[r].shownFlag);
    EXPECT_EQ(calc_.shown[r].flagBordered, before.shown[r].flagBordered);
  }
}

// Fixture files loaded and saved again, compared byte for byte.
TEST_F(SettingsFile, LoadThenSaveWritesTheCanonicalFile) {
  struct Case {
    const char* name;
    const char* input;
    const char* separator;
    const char* expected;
  };
  // Input and expected output differ on purpose: a load accepts loose line ends and blanks, while
  // a save writes a single form. The hand-edited file needs one expected file per locale, since
  // loaded rates are numbers and are written with the locale's separator.
  const Case cases[] = {
      {"example file: every rate a number once loaded", "two_rows_comma.cnf", ".", "two_rows_loaded.cnf"},
      {"hand-edited line ends and blanks, point locale", "hand_edited.cnf", ".", "hand_edited.point.cnf"},
      {"hand-edited line ends and blanks, comma locale", "hand_edited.cnf", ",", "hand_edited.comma.cnf"},
      {"twenty records keep nineteen", "twenty_records.cnf", ".", "nineteen_records.cnf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CALC calc = loaded(fixture(c.input), c.separator);
    const WriteResult result = saveSettings(calc);
    // The system's reason is printed on failure; without this stop the comparison below would only
    // report the input file still lying there.
    ASSERT_TRUE(result.ok()) << result.reason();
    EXPECT_EQ(contentOf(calc.settingsPath), fixture(c.expected));
  }
}

// The example two-row file: row 1 loaded (its rate a number), row 2 just edited in the dialog
// (its rate the typed text).
TEST_F(SettingsFile, SaveWritesTheExampleFileInEitherLocale) {
  // Only the separator changes between the two rounds. Row 1 holds a number and follows it,
  // 6,55957 or 6.55957, while row 2 holds typed text and keeps its point in both.
  for (const auto& [separator, expected] :
       {std::pair{",", "two_rows_comma.cnf"}, std::pair{".", "two_rows_point.cnf"}}) {
    SCOPED_TRACE(separator);
    calc_.decimalSeparator = separator;
    calc_.table[1] = {11, "FRF", 2, 6.55957, "0."};
    calc_.table[2] = {8, "ESP", 0, std::string("166.386"), "0."};
    // A row is left out of the file only when it carries the unused mark, so the remaining rows
    // are marked by hand, as no load has reset them.
    for (std::size_t r = 3; r < kRowCount; ++r) calc_.table[r].flagIndex = kUnusedFlag;
    const WriteResult result = saveSettings(calc_);
    ASSERT_TRUE(result.ok()) << result.reason();
    EXPECT_EQ(contentOf(dir_ / "varnotel.cnf"), fixture(expected));
  }
}

TEST_F(SettingsFile, SaveWritesEachFieldInItsLineForm) {
  struct Case {
    const char* name;
    CurrencyRow row;
    const char* separator;
    std::string content;
  };
  // Flag index, decimals and numeric rates end in a blank and start with one that gives way to a
  // minus sign: " 2 " but "-1 ". A typed rate is written exactly as it stands, without added
  // blanks, and an empty one gives an empty line, so a record still has four lines. In a name, CR
  // and LF become "?" one by one; written as they are, they would shift the lines that follow.
  const Case cases[] = {
      {"negative decimals take the blank",
       {5, "DM", -1, 1.95583, ""},
       ".",
       " 5 \r\nDM\r\n-1 \r\n 1.95583 \r\n"},
      {"negative rate takes the blank", {5, "DM", 2, -2.5, ""}, ",", " 5 \r\nDM\r\n 2 \r\n-2,5 \r\n"},
      {"exponent rate", {5, "DM", 2, 1.5e-7, ""}, ".", " 5 \r\nDM\r\n 2 \r\n 1.5E-07 \r\n"},
      {"typed rate kept as typed",
       {5, "DM", 2, std::string(" 1,5 x"), ""},
       ".",
       " 5 \r\nDM\r\n 2 \r\n 1,5 x\r\n"},
      {"empty rate is an empty line", {5, "DM", 2, Value{}, ""}, ".", " 5 \r\nDM\r\n 2 \r\n\r\n"},
      {"euro sign in Windows-1252", {5, "\xE2\x82\xAC", 2, 1.0, ""}, ".", " 5 \r\n\x80\r\n 2 \r\n 1 \r\n"},
      {"character outside the code page", {5, "\u65E5A", 2, 1.0, ""}, ".", " 5 \r\n?A\r\n 2 \r\n 1 \r\n"},
      {"line end inside a name", {5, "A\r\nB", 2, 1.0, ""}, ".", " 5 \r\nA??B\r\n 2 \r\n 1 \r\n"},
      {"out-of-palette flag is still written", {50, "X", 2, 1.0, ""}, ".", " 50 \r\nX\r\n 2 \r\n 1 \r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CALC calc;
    calc.decimalSeparator = c.separator;
    for (auto& row : calc.table) row.flagIndex = kUnusedFlag;
    // Any row would do: the record holds no row number, so the content is the same as if row 1
    // were used.
    calc.table[4] = c.row;
    EXPECT_EQ(settingsFileContent(calc), c.content);
  }
}

// The save writes the used rows in order and the load that follows closes them up toward row 1.
TEST_F(SettingsFile, DeletedRowClosesUpAndTheResetRowKeepsTheLastName) {
  CALC calc = loaded(records(5));
  // Deleting means no more than setting the mark; the name, rate and shown fields of row 3 stay
  // until the next load.
  calc.table[3].flagIndex = kUnusedFlag;
  ASSERT_TRUE(saveSettings(calc).ok());
  loadSettings(calc);
  // Records 4 and 5 move up to rows 3 and 4. Row 5 then has no record and is reset, but still
  // holds its old name and tag, which is why C5 exists twice afterwards.
  expectRows(calc, {filledRecord(1), filledRecord(2), filledRecord(4), filledRecord(5)}, 5);
  EXPECT_EQ(calc.table[5].currencyName, "C5");
  EXPECT_EQ(calc.shown[5].flagTag, *flagTag(5));
}

TEST_F(SettingsFile, RowSetUpAfterAGapMovesUpAndItsTypedRateReadsBack) {
  CALC calc = loaded(records(4));
  // Rows 5 and 6 stay unused, so the file's fifth record comes from row 7 and the next load puts
  // it in row 5.
  calc.table[7] = {7, "C7", 2, std::string("abc"), "0."};
  ASSERT_TRUE(saveSettings(calc).ok());
  EXPECT_EQ(contentOf(calc.settingsPath), records(4) + " 7 \r\nC7\r\n 2 \r\nabc\r\n");
  loadSettings(calc);
  std::vector<Filled> rows = filledRecords(4);
  // The typed "abc" was saved as it stood. It holds no digits, so the load reads it as the number
  // 0 and does not count it as a failure.
  rows.push_back({7, "C7", 2, 0.0, 7});
  expectRows(calc, rows, 6);
}

// rateReadsBack answers for a rate what saving it and loading the file again would do: the row
// after it is read only when its rate reads back.
TEST_F(SettingsFile, ARateReadsBackExactlyWhenTheLoadGoesPastIt) {
  const struct {
    const char* name;
    Value rate;
    bool readsBack;
  } cases[] = {
      {"a typed rate with a comma", std::string("6,55957"), true},
      {"a text without a number, read as 0", std::string("abc"), true},
      {"an empty rate", std::string(), true},
      {"a number too small for a double, read as 0", std::string("1E-400"), true},
      {"a number beyond the range of a double", std::string("1E400"), false},
      {"a negative one", std::string("-1E400"), false},
      {"the largest double typed out", std::string("1.7976931348623157E308"), false},
      {"the largest double as a loaded number", 1.7976931348623157e308, false},
      {"a 15-digit text just below it", std::string("1.79769313486231E308"), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Two records are needed: row 1 takes the rate under test, and row 2 shows whether the load
    // went past it.
    CALC calc = loaded(records(2));
    calc.table[1].rate = c.rate;
    ASSERT_TRUE(saveSettings(calc).ok());
    loadSettings(calc);
    // The real load is checked beside the prediction, so the two cannot drift apart unnoticed. The
    // limit is the value after rounding to fifteen digits: 1.79769313486231E308 still fits, while
    // the largest double rounds up to 1.79769313486232E308 and does not.
    EXPECT_EQ(calc.table[2].flagIndex != kUnusedFlag, c.readsBack) << "what the load does";
    EXPECT_EQ(rateReadsBack(c.rate, calc.decimalSeparator), c.readsBack);
  }
}

TEST_F(SettingsFile, SaveFailureLeavesTheOldFileAndSaysWhy) {
  writeFile(calc_.settingsPath, fixture("two_rows_point.cnf"));
  loadSettings(calc_);
  // A change that exists only in memory; if it turned up in the file, a failed save would have
  // touched the old content.
  calc_.table[1].currencyName = "NEW";

  CALC missing = calc_;
  // A save does not create folders, so the system's own error for the missing path must come
  // through.
  missing.settingsPath = settingsPathFrom(test_files::utf8Of(dir_) + "/missing/");
  const WriteResult intoMissing = saveSettings(missing);
  EXPECT_FALSE(intoMissing.ok());
  EXPECT_EQ(intoMissing.error, std::errc::no_such_file_or_directory) << intoMissing.reason();
  EXPECT_EQ(intoMissing.reason(), intoMissing.error.message());

#ifdef _WIN32
  // On Windows a read-only file is not replaced; a read-only folder still takes new files.
  fs::permissions(calc_.settingsPath, fs::perms::all, fs::perm_options::remove);
  const WriteResult intoReadOnly = saveSettings(calc_);
  // Write permission is given back before the checks, so that the folder can be cleared whatever
  // their result.
  fs::permissions(calc_.settingsPath, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_FALSE(intoReadOnly.ok());
  EXPECT_EQ(intoReadOnly.error, std::errc::permission_denied) << intoReadOnly.reason();
#else
  // The folder is made read-only and not the file: on POSIX systems, creating, renaming and
  // removing entries depend on the folder's permissions, and a save that writes a temporary beside
  // the file needs them.
  ASSERT_TRUE(test_files::makeReadOnly(dir_, true));
  const WriteResult intoReadOnly = saveSettings(calc_);
  EXPECT_FALSE(intoReadOnly.ok());
  // Root meets the immutable flag rather than the permission bits.
  EXPECT_EQ(intoReadOnly.reason(), geteuid() == 0 ? "Operation not permitted" : "Permission denied");
#endif
  // Neither failed save may have emptied, shortened or replaced the file that was there before.
  EXPECT_EQ(contentOf(calc_.settingsPath), fixture("two_rows_point.cnf"));
}

// A folder name outside the Windows-1252 code page reaches the system whole (as UTF-16 on
// Windows): the save lands in that folder and the load reads it back.
TEST_F(SettingsFile, SavesAndLoadsInAFolderNamedOutsideTheCodePage) {
  const fs::path folder = dir_ / u8"Łódź";
  ASSERT_TRUE(fs::create_directory(folder));
  // The path is passed on as UTF-8, the form in which the settings path is kept here.
  calc_.settingsPath = settingsPathFrom(test_files::utf8Of(folder) + "/");
  for (auto& row : calc_.table) row.flagIndex = kUnusedFlag;
  calc_.table[1] = {11, "PLN", 2, 4.3, "0."};
  const WriteResult result = saveSettings(calc_);
  ASSERT_TRUE(result.ok()) << result.reason();

  EXPECT_EQ(contentOf(folder / "varnotel.cnf"), " 11 \r\nPLN\r\n 2 \r\n 4.3 \r\n");
  std::vector<fs::path> entries(fs::directory_iterator(dir_), fs::directory_iterator{});
  // A name garbled on its way to the system could create a second entry next to the real folder,
  // so the parent must hold this one entry and nothing else.
  EXPECT_EQ(entries, std::vector<fs::path>{folder});
  // A fresh CALC makes sure that the row comes from the file and not from the state that was
  // saved.
  CALC calc;
  calc.settingsPath = calc_.settingsPath;
  loadSettings(calc);
  expectRows(calc, {{11, "PLN", 2, 4.3, 11}}, 2);
}

TEST(SettingsPath, IsTheCommandLineTextFollowedByTheFileName) {
  struct Case {
    const char* name;
    const char* commandLine;
    const char* path;
  };
  // The text is taken as it stands: nothing is inserted, and quotes are not removed. Without a
  // final separator the last folder name and the file name run together, so whoever gives a
  // directory has to end it with one.
  const Case cases[] = {
      {"directory with a final separator", "/home/ana/cfg/", "/home/ana/cfg/varnotel.cnf"},
      {"no argument", "", "varnotel.cnf"},
      {"no final separator", "/home/ana/cfg", "/home/ana/cfgvarnotel.cnf"},
      {"quotes kept", "\"C:\\Mes documents\\\"", "\"C:\\Mes documents\\\"varnotel.cnf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(settingsPathFrom(c.commandLine), c.path);
  }
}

// Files no user writes: the load reads a bounded part of them and ends by the failure rules.
TEST_F(SettingsFile, HostileFilesLoadInBoundedTimeAndMemory) {
  struct Case {
    const char* name;
    // Gets the path and prepares the file itself, because a sparse file or a pipe cannot be given
    // as a string of content.
    std::function<void(const std::string& path)> write;
    std::vector<Filled> filled;
    std::int16_t firstReset;
  };
  // A longer name is cut to this length, so the 3 MiB line must leave exactly this many letters in
  // the row.
  const std::string endlessName(kSettingsLineLimit, 'A');
  // A flag line that is too long must not pass as a bare 5 just because its tail was cut off: the
  // row stays unfilled. After the endless name no further line is reached, so decimals and rate
  // read as 0.
  const Case cases[] = {
      {"gigabytes of NUL bytes after two records",
       [](const std::string& path) {
         writeFile(path, records(2));
         fs::resize_file(path, std::uintmax_t{4} << 30);  // sparse: costs no disk space
       },
       filledRecords(2), 3},
      {"one endless name line",
       [](const std::string& path) { writeFile(path, " 5 \r\n" + std::string(3 << 20, 'A')); },
       {{5, endlessName, 0, 0.0, 5}},
       2},
      {"text after the flag index beyond the line limit",
       [](const std::string& path) { writeFile(path, " 5" + std::string(4000, ' ') + "x\r\nC5\r\n"); },
       {},
       1},
      {"binary garbage",
       [](const std::string& path) {
         // The fixed seed gives the same bytes on each run, so a failure can be repeated.
         std::mt19937 random(2024);
         std::string bytes(2 << 20, '\0');
         for (char& b : bytes) b = static_cast<char>(random() % 256);
         // Makes the first line certain to fail as a flag index, whatever the random bytes are, so
         // that the expected result is an empty table.
         bytes[0] = 'x';
         writeFile(path, bytes);
       },
       {},
       1},
#ifndef _WIN32  // Windows has no named pipes in its file system
      // Opening a named pipe for reading waits for a writer that never comes.
      {"named pipe",
       [](const std::string& path) {
         // mkfifo fails on a path that exists, and the case before it left a file there.
         fs::remove(path);
         ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
       },
       {},
       1},
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.write(calc_.settingsPath);
    CALC calc;
    calc.settingsPath = calc_.settingsPath;
    loadSettings(calc);
    expectRows(calc, c.filled, c.firstReset);
  }
}

// A record is whole when its four lines have their line ends, whether these are CR LF, LF or CR.
// Cutting the last LF off a CR LF still leaves a CR, which ends the line by itself, so that text
// counts as whole; cutting both does not. An empty text holds no record. One that fills the read
// limit counts as whole without regard to its content, as its true end may lie further on.
TEST(EndsWithWholeRecord, TellsAFileCutMidWriteFromAWholeOne) {
  const std::string record = " 5 \r\nFRF\r\n 2 \r\n 6.55957 \r\n";
  const struct {
    const char* name;
    std::string bytes;
    bool whole;
  } cases[] = {
      {"one record", record, true},
      {"two records", record + record, true},
      {"LF line ends", " 5 \nFRF\n 2 \n 2 \n", true},
      {"CR line ends", " 5 \rFRF\r 2 \r 2 \r", true},
      {"cut inside a line", record + " 5 \r\nFR", false},
      {"cut between the lines of a record", record + " 5 \r\n", false},
      {"cut between CR and LF", record.substr(0, record.size() - 1), true},
      {"the last line end missing", record.substr(0, record.size() - 2), false},
      {"empty", "", false},
      {"beyond the read limit", std::string(kSettingsReadLimit, 'x'), true},
  };
  for (const auto& c : cases) EXPECT_EQ(endsWithWholeRecord(c.bytes), c.whole) << c.name;
}

}  // namespace
}  // namespace varnotel
