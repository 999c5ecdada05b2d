// Reading the ECB's rate CSVs: the daily one-line file and the historical file (newest line first).
#pragma once

#include <string_view>

#include "rates/rate_document.hpp"

namespace varnotel {

// What the ECB's CSV files share: the date column's header and the text of a missing rate.
inline constexpr std::string_view kCsvDateHeader = "Date";
inline constexpr std::string_view kCsvNotAvailable = "N/A";

// The next line of `rest` without its LF or CR LF, taken off `rest`.
std::string_view nextCsvLine(std::string_view& rest);

// The first line is the header ("Date, USD, JPY, ...", a trailing separator allowed), the second
// the values of the day it gives (the daily file's date "28 June 2024", the historical file's
// "2024-06-28"); later lines are not read. Fields are separated by ","; blanks around a field
// are skipped; lines end in CR LF or LF. The values line has exactly as many fields as the
// header, the trailing empty one included where the header has one. A value "N/A" leaves its
// currency out.
RateReadResult readRateCsv(std::string_view bytes);

}  // namespace varnotel
