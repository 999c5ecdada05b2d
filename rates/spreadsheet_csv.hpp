// The ECB's rate CSV as a spreadsheet saves it (semicolons and decimal commas, dates as
// 28/06/2024, fields in double quotes, UTF-16), rewritten in the ECB's own form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnotel {

// The text in the ECB's own form, one line per line (LF), when it is a spreadsheet's save:
// - UTF-16 with a byte-order mark: read as UTF-8, then as below;
// - a first line "Date;USD;JPY;..." (a UTF-8 byte-order mark, blanks and double quotes around
//   fields allowed): fields separated by ",", decimal commas as points and dates "28/06/2024"
//   as "2024-06-28";
// - a first line "\"Date\",\"USD\",..." (fields in double quotes, separated by ","): the fields
//   without their quotes, otherwise unchanged; a decimal comma, which a quoted field of such a
//   file could hold, stays a comma and the field does not read as a rate.
// Nothing for any other text, which is read as it stands.
std::optional<std::string> spreadsheetCsvAsEcb(std::string_view text);

}  // namespace varnotel
