// The files the program keeps beside varnotel.cnf, each path built here and nowhere else.
#pragma once

#include <string>
#include <string_view>

namespace varnotel {

// Every file of the settings folder, named from the settings path as the command line gave it:
// the settings path with its final "varnotel.cnf" replaced by the file's own name (so a command
// line without a final separator gives names that start with its last component, as the settings
// file's does). A new file beside varnotel.cnf gets its member here.
struct SettingsFolder {
  explicit SettingsFolder(std::string_view settingsPath);

  std::string settings;  // varnotel.cnf, the currencies
  std::string lock;      // varnotel.lck, held while any of these files is read to be rewritten
  std::string date;      // varnotel.date, the date of the last rates applied
  std::string origins;   // varnotel.origins, where each row's rate comes from
  std::string history;   // varnotel.history.csv, the days of rates learned after the shipped history
  std::string options;   // varnotel.ini, the user's options
  std::string flags;     // varnotel.flags, the rows' flags beyond the palette
};

}  // namespace varnotel
