// Where the history CSV shipped with the program lies.
#pragma once

#include <string>

namespace varnotel {

// The file name of the ECB's history CSV as the program ships it.
inline constexpr const char* kShippedHistoryName = "eurofxref-hist.csv";

// Beside the executable (the build tree), or in the installed data folder (share/varnotel).
std::string shippedHistoryPath();

}  // namespace varnotel
