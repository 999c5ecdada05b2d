#include "rates/options_file.hpp"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <string>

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
}

TEST(OptionsFile, AFileThatDoesNotReadIsOffAndTheNextWriteIsSound) {
  const struct {
    const char* name;
    std::string content;
  } cases[] = {
      {"huge", "[Rates]\nAutomaticUpdate=true\n" + std::string(kOptionsReadLimit, '\n')},
      {"binary", std::string("[Rates]\nAutomaticUpdate=true\n\0", 31)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path folder = test_files::newFolder("options");
    const std::string options = SettingsFolder((folder / kSettingsFileName).string()).options;
    test_files::writeFile(folder / kOptionsFileName, c.content);
    EXPECT_FALSE(readOptions(options).automaticUpdate);
    ASSERT_TRUE(writeOptions(options, {true}).ok());
    EXPECT_EQ(test_files::contentOf(folder / kOptionsFileName), "[Rates]\r\nAutomaticUpdate=true\r\n");
    EXPECT_TRUE(readOptions(options).automaticUpdate);
  }
}

#ifndef _WIN32
// A named pipe is neither read (it could block) nor written through.
TEST(OptionsFile, ANamedPipeIsOff) {
  const std::filesystem::path folder = test_files::newFolder("options");
  const std::string options = SettingsFolder((folder / kSettingsFileName).string()).options;
  ASSERT_EQ(mkfifo((folder / kOptionsFileName).c_str(), 0600), 0);
  EXPECT_FALSE(readOptions(options).automaticUpdate);
  EXPECT_FALSE(writeOptions(options, {true}).ok());
}
#endif

}  // namespace
}  // namespace varnotel
