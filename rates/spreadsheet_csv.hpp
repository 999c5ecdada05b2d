// The ECB's rate CSV as a French spreadsheet saves it (semicolons, decimal commas, dates as
// 28/06/2024), rewritten in the ECB's own form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnotel {

// When the first line is a header "Date;USD;JPY;..." (a byte-order mark, blanks and double
// quotes around fields allowed): the text with fields separated by ",", decimal commas as points
// and dates "28/06/2024" as "2024-06-28", one line per line (LF). Nothing for any other text,
// which is read as it stands.
std::optional<std::string> spreadsheetCsvAsEcb(std::string_view text);

}  // namespace varnotel
