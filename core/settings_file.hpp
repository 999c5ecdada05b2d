// The settings file "varnotel.cnf": four lines per used row (flag index, name, decimals, rate).
#pragma once

#include <string>
#include <string_view>

#include "core/atomic_file.hpp"
#include "core/currency_table.hpp"

namespace varnotel {

inline constexpr const char* kSettingsFileName = "varnotel.cnf";

// The command-line text followed directly by "varnotel.cnf"; nothing added or taken away.
std::string settingsPathFrom(std::string_view commandLine);

// Reads the file at calc.settingsPath into rows 1..19 and their shown state. Never fails:
// a missing, short or damaged file resets the rows it could not read.
void loadSettings(CALC& calc);

// The file content for rows 1..19 as they stand (Windows-1252, CR LF).
std::string settingsFileContent(const CALC& calc);

// Writes that content atomically; on failure the old file stays and the reason is returned.
WriteResult saveSettings(const CALC& calc);

}  // namespace varnotel
