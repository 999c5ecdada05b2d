#include "rates/update/settings_folder.hpp"

#include <gtest/gtest.h>

#include <string>

namespace varnotel {
namespace {

// Every file lies where the settings file does, whatever form the command line gave its path.
TEST(SettingsFolder, NamesEveryFileBesideTheSettingsFile) {
  const struct {
    const char* settings;
    const char* prefix;
  } cases[] = {
      {"/home/u/.config/varnotel/varnotel.cnf", "/home/u/.config/varnotel/"},
      {"varnotel.cnf", ""},                  // no argument: the current folder
      {"/tmp/abcvarnotel.cnf", "/tmp/abc"},  // an argument without its final separator
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings);
    const SettingsFolder folder(c.settings);
    const std::string prefix = c.prefix;
    EXPECT_EQ(folder.settings, c.settings);
    EXPECT_EQ(folder.lock, prefix + "varnotel.lck");
    EXPECT_EQ(folder.date, prefix + "varnotel.date");
    EXPECT_EQ(folder.origins, prefix + "varnotel.origins");
    EXPECT_EQ(folder.history, prefix + "varnotel.history.csv");
    EXPECT_EQ(folder.options, prefix + "varnotel.ini");
  }
}

}  // namespace
}  // namespace varnotel
