// Where the converter finds the ECB's history CSV that ships with the program, and today's day.
#pragma once

#include <string>
#include <string_view>

namespace varnotel {

// `folder` + "eurofxref-hist.csv" when that file exists (the build tree), otherwise the same name in
// `installedFolder` (relative to `folder`, as ../share/varnotel is to /usr/bin).
std::string shippedHistoryFile(const std::string& folder, std::string_view installedFolder);

// The day number of today in UTC, by the system clock: the one clock of a converter's run.
int systemToday();

}  // namespace varnotel
