// Reading the ECB's rate CSVs: the daily one-line file and the historical file (newest line first).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "rates/rate_document.hpp"

namespace varnotel {

// What the ECB's CSV files share: the date column's header and the text of a missing rate.
inline constexpr std::string_view kCsvDateHeader = "Date";
inline constexpr std::string_view kCsvNotAvailable = "N/A";

// The next line of `rest` without its LF or CR LF, taken off `rest`.
std::string_view nextCsvLine(std::string_view& rest);

// The fields of `line` between the `separator`s, each without the blanks around it, a final empty
// one (a trailing separator) included; at most `limit` + 1 of them, so that a line of more than
// `limit` fields is seen to be longer without being split whole.
void splitCsvFields(std::string_view line, char separator, std::size_t limit,
                    std::vector<std::string_view>& fields);

// The first line is the header ("Date, USD, JPY, ...", a trailing separator allowed), the second
// the values of the day it gives (the daily file's date "28 June 2024", the historical file's
// "2024-06-28"); later lines are not read. Fields are separated by ","; blanks around a field
// are skipped; lines end in CR LF or LF. The values line has exactly as many fields as the
// header, the trailing empty one included where the header has one. A value "N/A" leaves its
// currency out.
RateReadResult readRateCsv(std::string_view bytes);

}  // namespace varnotel
