// The kept history file: an update's days merged into it under the lock, and a file that does not
// read whole left byte for byte, whatever form it was damaged into.
#include "rates/history_file.hpp"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "core/files/atomic_file.hpp"
#include "core/files/utf8_path.hpp"
#include "rates/day_number.hpp"
#include "rates/day_rules.hpp"
#include "rates/history_csv.hpp"
#include "rates/update/settings_folder.hpp"
#include "tests/support/test_files.hpp"

namespace varnotel {
namespace {

namespace fs = std::filesystem;

// The clock's day in these tests: 2026-10-01.
const int kToday = dayNumber(2026, 10, 1);

// The kept file of the fixtures: the weekdays from 14/04 to 30/09/2026, three currencies, one of
// them without a rate on some days.
RateHistory keptDays() {
  std::vector<HistoryDay> days;
  for (int day = dayNumber(2026, 4, 14); day <= dayNumber(2026, 9, 30); ++day) {
    if ((day + 3) % 7 >= 5) continue;  // 1970-01-01 was a Thursday
    // Rates of four decimals, as the ECB publishes them.
    const int step = day % 50;
    days.push_back(
        {day, {(11684 + step) / 1e4, (17194 + step) / 1e2, day % 9 == 0 ? NAN : (8542 + step) / 1e4}});
  }
  return RateHistory({"USD", "JPY", "GBP"}, std::move(days));
}

// The update: the day after the kept ones, with a currency the file does not have yet.
RateHistory updateDays() { return RateHistory({"USD", "CHF"}, {{kToday, {1.1702, 0.9361}}}); }

// The kept file's text with every line passed through `change` (the header is line 0).
std::string changedLines(const std::function<std::string(std::string line, std::size_t number)>& change,
                         const std::string& end = "\n") {
  std::string text = historyCsvText(keptDays());
  std::string out;
  std::size_t number = 0;
  for (std::size_t at = 0; at < text.size(); ++number) {
    const std::size_t next = text.find('\n', at);
    out += change(text.substr(at, next - at), number) + end;
    at = next + 1;
  }
  return out;
}

std::string replaced(std::string text, char from, const std::string& to) {
  std::string out;
  for (const char c : text) out += c == from ? to : std::string(1, c);
  return out;
}

// A French spreadsheet's save: ";" between fields, decimal commas, days as 14/04/2026, the empty
// last column dropped, CR LF.
std::string frenchSpreadsheet(std::string line, std::size_t number) {
  line.pop_back();  // the trailing separator
  if (number > 0)
    line = line.substr(8, 2) + "/" + line.substr(5, 2) + "/" + line.substr(0, 4) + line.substr(10);
  std::string out;
  for (const char c : line) out += c == ',' ? ';' : c == '.' ? ',' : c;
  return out;
}

std::string quoted(const std::string& line, std::size_t) {
  return "\"" + replaced(line, ',', "\",\"") + "\"";
}

std::string utf16(const std::string& text, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char c : text) out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  return out;
}

// The kept lines repeated until the file has 100,000 of them.
std::string repeatedLines() {
  const std::string text = historyCsvText(keptDays());
  const std::string body = text.substr(text.find('\n') + 1);
  std::string out = text;
  for (std::size_t lines = 1 + 120; lines + 120 <= 100000; lines += 120) out += body;
  return out;
}

std::string junkLines(std::size_t bytes) {
  std::string out = historyCsvText(keptDays());
  while (out.size() < bytes) out += "\x01junk,\xff,line\n";
  return out;
}

class HistoryFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_files::newFolder("varnotel-history");
    ASSERT_FALSE(folder_.empty());
  }
  void TearDown() override { fs::remove_all(folder_); }

  SettingsFolder files() const { return SettingsFolder(test_files::utf8Of(folder_ / "varnotel.cnf")); }
  fs::path kept() const { return utf8Path(files().history); }
  HistoryMerge mergeDays(const RateHistory& days, int today) const {
    return mergeIntoHistoryFile(files().history, files().lock, days, today);
  }

  fs::path folder_;
};

// Every day of `held` is in `read` with the same rates.
void expectHeld(const RateHistory& read, const RateHistory& held) {
  for (const std::string& code : held.codes()) {
    SCOPED_TRACE(code);
    const std::vector<SeriesPoint> series = read.series(code);
    std::size_t at = 0;
    for (const SeriesPoint& point : held.series(code)) {
      while (at < series.size() && series[at].day < point.day) ++at;
      ASSERT_LT(at, series.size()) << isoDate(point.day);
      ASSERT_EQ(series[at].day, point.day);
      if (std::isnan(point.rate)) {
        EXPECT_TRUE(std::isnan(series[at].rate)) << isoDate(point.day);
      } else {
        EXPECT_EQ(series[at].rate, point.rate) << isoDate(point.day);
      }
    }
  }
}

TEST_F(HistoryFileTest, AFileThatDoesNotReadWholeIsNeverReplaced) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& path)> make;
    HistoryFault fault;  // None: read (tolerantly) and merged
    std::size_t line = 0;
    HistoryLineFault lineFault = HistoryLineFault::None;
    std::string detail = {};  // of the line, or of the header
    std::error_code error = {};
  };
  const std::size_t lastLine = keptDays().size() + 1;
  const auto file = [](std::string bytes) {
    return [bytes = std::move(bytes)](const fs::path& path) { test_files::writeFile(path, bytes); };
  };
  const std::string own = historyCsvText(keptDays());
  std::string doubledCode = own;
  doubledCode.replace(doubledCode.find("GBP"), 3, "USD");
  const Case cases[] = {
      {"the program's own file", file(own), HistoryFault::None},
      {"a French spreadsheet's save", file(changedLines(frenchSpreadsheet, "\r\n")), HistoryFault::None},
      {"fields in double quotes", file(changedLines(quoted)), HistoryFault::None},
      {"UTF-16 with a byte-order mark", file(utf16(own, false)), HistoryFault::None},
      {"UTF-16, big-endian, with a byte-order mark", file(utf16(own, true)), HistoryFault::None},
      {"a UTF-8 byte-order mark", file("\xEF\xBB\xBF" + own), HistoryFault::None},
      {"lines repeated to 100,000", file(repeatedLines()), HistoryFault::None},
      {"the first line damaged", file("Dat" + own.substr(4)), HistoryFault::NotAHistory},
      {"64 bytes of junk before the header", file(std::string(63, '#') + "\n" + own),
       HistoryFault::NotAHistory},
      {"UTF-16 cut in a character", file(utf16(own, false) + "x"), HistoryFault::NotAHistory},
      {"one extra column",
       file(changedLines([](std::string line, std::size_t n) { return n ? line + "1," : line; })),
       HistoryFault::BadLine, 2, HistoryLineFault::Fields, "fields"},
      {"a code twice in the header", file(doubledCode), HistoryFault::RepeatedCode, 0, HistoryLineFault::None,
       "USD"},
      {"17 MiB of junk lines", file(junkLines(std::size_t{17} << 20)), HistoryFault::TooLarge},
      {"a day after tomorrow (a clock set back)",
       file(own.substr(0, own.find('\n') + 1) + "2026-10-05,1.17,172,0.85,\n" +
            own.substr(own.find('\n') + 1)),
       HistoryFault::BadLine, 2, HistoryLineFault::DateOutOfRange, "2026-10-05"},
      {"a rate that does not read", file(own + "2026-04-13,1.1x,172,0.85,\n"), HistoryFault::BadLine,
       lastLine + 1, HistoryLineFault::Rate, "USD 1.1x"},
      {"a folder in its place",
       [](const fs::path& path) { fs::create_directory(path); },
       HistoryFault::CannotOpen,
       0,
       HistoryLineFault::None,
       {},
       std::make_error_code(std::errc::is_a_directory)},
#ifndef _WIN32  // named pipes and links as POSIX file systems have them
      {"a named pipe in its place",
       [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
       HistoryFault::CannotOpen,
       0,
       HistoryLineFault::None,
       {},
       make_error_code(SaveRefusal::notRegularFile)},
      {"a loop of links",
       [](const fs::path& path) { fs::create_symlink(path.filename(), path); },
       HistoryFault::CannotOpen,
       0,
       HistoryLineFault::None,
       {},
       std::make_error_code(std::errc::too_many_symbolic_link_levels)},
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(kept());
    c.make(kept());
    std::error_code error;
    const bool regular = fs::is_regular_file(kept(), error);
    const std::string before = regular ? test_files::contentOf(kept()) : std::string();
    const HistoryMerge merge = mergeDays(updateDays(), kToday);
    if (c.fault == HistoryFault::None) {
      ASSERT_EQ(merge.outcome, HistoryMergeOutcome::Merged);
      const HistoryFile read = readHistoryFile(files().history, kToday);
      EXPECT_EQ(read.unread.fault, HistoryFault::None);
      EXPECT_EQ(read.read.history.size(), keptDays().size() + 1);
      expectHeld(read.read.history, keptDays());
      expectHeld(read.read.history, updateDays());
      continue;
    }
    ASSERT_EQ(merge.outcome, HistoryMergeOutcome::FileUnread);
    EXPECT_EQ(merge.unread.fault, c.fault);
    EXPECT_EQ(merge.unread.line.line, c.line);
    EXPECT_EQ(merge.unread.line.fault, c.lineFault);
    EXPECT_EQ(merge.unread.error, c.error);
    EXPECT_EQ(c.fault == HistoryFault::BadLine ? merge.unread.line.detail : merge.unread.detail, c.detail);
    if (regular) {
      EXPECT_TRUE(test_files::contentOf(kept()) == before) << "the file changed";
    } else {
      EXPECT_TRUE(fs::exists(fs::symlink_status(kept(), error))) << "what stood there is gone";
    }
  }
}

// Every day from the first rates to tomorrow can be kept: a file of 20,153 days, under a clock in
// 2103, takes one more day; under a clock in 2026 its days to come are not plausible, and the file
// is left as it is.
TEST_F(HistoryFileTest, TheDaysAHistoryHoldsFollowTheClock) {
  std::vector<HistoryDay> days;
  for (int day = kFirstRateDay; days.size() < 20153; ++day)
    days.push_back({day, {1.0 + (day % 100) / 1000.0}});
  const RateHistory held({"USD"}, std::move(days));
  test_files::writeFile(kept(), historyCsvText(held));
  const std::string before = test_files::contentOf(kept());

  const int today = dayNumber(2026, 10, 1);
  const HistoryMerge early = mergeDays(updateDays(), today);
  EXPECT_EQ(early.outcome, HistoryMergeOutcome::FileUnread);
  EXPECT_EQ(early.unread.line.fault, HistoryLineFault::DateOutOfRange);
  EXPECT_TRUE(test_files::contentOf(kept()) == before);

  const int later = dayNumber(2103, 1, 2);
  const RateHistory update({"USD"}, {{later, {1.5}}});
  ASSERT_EQ(mergeDays(update, later).outcome, HistoryMergeOutcome::Merged);
  const HistoryFile read = readHistoryFile(files().history, later);
  EXPECT_EQ(read.read.history.size(), 20154u);
  expectHeld(read.read.history, held);
}

TEST_F(HistoryFileTest, MergesUnderTheLockAndKeepsEveryDay) {
  EXPECT_TRUE(readHistoryFile(files().history, kToday).read.history.empty()) << "no file yet";
  // Two programs, each merging its own days at the same time: no day is lost.
  const int first = dayNumber(2024, 1, 1);
  auto merging = [&](int start) {
    for (int i = start; i < 40; i += 2) {
      const RateHistory one({"USD"}, {{first + i, {1.0 + i / 100.0}}});
      EXPECT_EQ(mergeDays(one, kToday).outcome, HistoryMergeOutcome::Merged);
    }
  };
  std::thread a(merging, 0);
  std::thread b(merging, 1);
  a.join();
  b.join();
  const HistoryFile kept = readHistoryFile(files().history, kToday);
  EXPECT_EQ(kept.read.history.size(), 40u);
  EXPECT_EQ(kept.read.skipped, 0u);
  EXPECT_EQ(kept.read.history.day(first + 7)->rates[0].text, "1.07");
}

}  // namespace
}  // namespace varnotel
