#include "rates/options_file.hpp"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "core/files/atomic_file.hpp"
#include "core/settings_file.hpp"
#include "rates/update/settings_folder.hpp"
#include "tests/support/test_files.hpp"

namespace varnotel {
namespace {

TEST(OptionsFile, OnlyTrueInTheRatesSectionTurnsTheUpdateOn) {
  const struct {
    const char* name;
    std::string text;
    bool on;
  } cases[] = {
      {"as written", "[Rates]\r\nAutomaticUpdate=true\r\n", true},
      {"LF, blanks and any case", " [rates] \nautomaticupdate = TRUE\n", true},
      {"no final line end", "[Rates]\nAutomaticUpdate=true", true},
      {"after another section", "[Other]\nx=1\n[Rates]\nAutomaticUpdate=true\n", true},
      {"the last one counts", "[Rates]\nAutomaticUpdate=true\nAutomaticUpdate=false\n", false},
      {"false", "[Rates]\nAutomaticUpdate=false\n", false},
      {"yes is not true", "[Rates]\nAutomaticUpdate=yes\n", false},
      {"in another section", "[Other]\nAutomaticUpdate=true\n", false},
      {"outside any section", "AutomaticUpdate=true\n", false},
      {"empty", "", false},
      {"binary", std::string("\0\xff[Rates]\n", 10), false},
  };
  for (const auto& c : cases) EXPECT_EQ(parseOptions(c.text).automaticUpdate, c.on) << c.name;
}

TEST(OptionsFile, WritingKeepsTheOtherLines) {
  EXPECT_EQ(optionsText("", {true}), "[Rates]\r\nAutomaticUpdate=true\r\n");
  EXPECT_EQ(optionsText("[Rates]\nAutomaticUpdate=true\nOther=1\n", {false}),
            "[Rates]\r\nAutomaticUpdate=false\r\nOther=1\r\n");
  EXPECT_EQ(optionsText("[View]\nx=1\n", {true}), "[View]\r\nx=1\r\n[Rates]\r\nAutomaticUpdate=true\r\n");
  EXPECT_EQ(optionsText("[Rates]\nAutomaticUpdate=tr", {true}), "[Rates]\r\nAutomaticUpdate=true\r\n");
  EXPECT_EQ(optionsText("[View]\nx=1", {true}), "[View]\r\nx=1\r\n[Rates]\r\nAutomaticUpdate=true\r\n");
}

// A file that does not read is off, told as such, and never rewritten: what else it holds stays.
TEST(OptionsFile, AFileThatDoesNotReadIsNeverRewritten) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    std::function<void(const fs::path& path)> make;
    OptionsFault fault;
    std::error_code error = {};
  };
  const auto file = [](std::string bytes) {
    return [bytes = std::move(bytes)](const fs::path& path) { test_files::writeFile(path, bytes); };
  };
  std::string junk = "[Rates]\r\nAutomaticUpdate=true\r\n[Mine]\r\n; a comment\r\n";
  junk += std::string(4096, 'x') + '\0' + "\r\n";
  const Case cases[] = {
      {"a NUL byte in 4 KB of junk", file(junk), OptionsFault::NulByte},
      {"beyond the read limit", file("[Rates]\nAutomaticUpdate=true\n" + std::string(kOptionsReadLimit, ';')),
       OptionsFault::TooLarge},
      {"a folder", [](const fs::path& path) { fs::create_directory(path); }, OptionsFault::CannotOpen,
       std::make_error_code(std::errc::is_a_directory)},
#ifndef _WIN32  // named pipes and links as POSIX file systems have them
      {"a named pipe", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
       OptionsFault::CannotOpen, make_error_code(SaveRefusal::notRegularFile)},
      {"a loop of links", [](const fs::path& path) { fs::create_symlink(path.filename(), path); },
       OptionsFault::CannotOpen, std::make_error_code(std::errc::too_many_symbolic_link_levels)},
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = test_files::newFolder("options");
    const std::string options = SettingsFolder((folder / kSettingsFileName).string()).options;
    const fs::path path = folder / kOptionsFileName;
    c.make(path);
    std::error_code error;
    const bool regular = fs::is_regular_file(path, error);
    const std::string before = regular ? test_files::contentOf(path) : std::string();
    const OptionsRead read = readOptions(options);
    EXPECT_FALSE(read.options.automaticUpdate);
    EXPECT_EQ(read.unread.fault, c.fault);
    EXPECT_EQ(read.unread.error, c.error);
    const OptionsSave save = writeOptions(options, {true});
    EXPECT_EQ(save.outcome, OptionsSaveOutcome::FileUnread);
    EXPECT_EQ(save.unread.fault, c.fault);
    if (regular) EXPECT_TRUE(test_files::contentOf(path) == before);
    EXPECT_TRUE(fs::exists(fs::symlink_status(path, error)));
    fs::remove_all(folder);
  }
}

// A missing file is written whole; one that reads keeps every other line, a last one without
// its line end included.
TEST(OptionsFile, AFileThatReadsIsWrittenWithWhatElseItHolds) {
  const std::filesystem::path folder = test_files::newFolder("options");
  const std::string options = SettingsFolder((folder / kSettingsFileName).string()).options;
  EXPECT_EQ(readOptions(options).unread.fault, OptionsFault::None) << "no file";
  ASSERT_EQ(writeOptions(options, {true}).outcome, OptionsSaveOutcome::Saved);
  EXPECT_EQ(test_files::contentOf(folder / kOptionsFileName), "[Rates]\r\nAutomaticUpdate=true\r\n");
  test_files::writeFile(folder / kOptionsFileName, "[Rates]\nAutomaticUpdate=true\n[Mine]\nkey=value");
  EXPECT_TRUE(readOptions(options).options.automaticUpdate);
  ASSERT_EQ(writeOptions(options, {false}).outcome, OptionsSaveOutcome::Saved);
  EXPECT_EQ(test_files::contentOf(folder / kOptionsFileName),
            "[Rates]\r\nAutomaticUpdate=false\r\n[Mine]\r\nkey=value\r\n");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace varnotel
