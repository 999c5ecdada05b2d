/*
 * Rewrites a semicolon-separated rate table with decimal commas as comma-separated text with
 * decimal points. The first line decides: unless it has a semicolon and its first field, once
 * cleaned, equals kCsvDateHeader, the result is empty. Otherwise the lines are taken off the front
 * of the text one by one and rewritten field by field, the header's first field being the one that
 * is not tried as a date.
 */
#include "rates/spreadsheet_csv.hpp"

#include <algorithm>

#include "core/ascii_text.hpp"
#include "rates/rate_csv.hpp"

namespace varnotel {

namespace {

// A field without its blanks and the double quotes a spreadsheet may put around it.
std::string_view fieldText(std::string_view field) {
  field = withoutBlanks(field);
  // The size test keeps a lone quote from counting as both the opening and the closing one.
  if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
    field = withoutBlanks(field.substr(1, field.size() - 2));
  return field;
}

bool isDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

// "28/06/2024" as "2024-06-28"; any other text as it stands.
std::string isoDate(std::string_view field) {
  if (field.size() == 10 && field[2] == '/' && field[5] == '/' && isDigits(field.substr(0, 2)) &&
      isDigits(field.substr(3, 2)) && isDigits(field.substr(6, 4))) {
    std::string date(field.substr(6, 4));
    return date.append("-").append(field.substr(3, 2)).append("-").append(field.substr(0, 2));
  }
  return std::string(field);
}

// One line of fields separated by ";" in the ECB's form.
std::string ecbLine(std::string_view line, bool header) {
  std::string out;
  bool first = true;
  for (;;) {
    const std::size_t semicolon = line.find(';');
    const std::string_view field = fieldText(line.substr(0, semicolon));
    if (!first) out += ',';
    if (first && !header) {
      out += isoDate(field);
    } else {
      // A decimal comma becomes a point, "1,0705" giving "1.0705", because a comma now separates
      // fields.
      for (const char c : field) out += c == ',' ? '.' : c;
    }
    first = false;
    // The last field has no semicolon after it, so a line ending in ";" yields one more, empty
    // field.
    if (semicolon == std::string_view::npos) break;
    line.remove_prefix(semicolon + 1);
  }
  return out;
}

}  // namespace

std::optional<std::string> spreadsheetCsvAsEcb(std::string_view text) {
  text = withoutByteOrderMark(text);
  const std::string_view firstLine = text.substr(0, text.find('\n'));
  const std::size_t semicolon = firstLine.find(';');
  if (semicolon == std::string_view::npos || fieldText(firstLine.substr(0, semicolon)) != kCsvDateHeader)
    return std::nullopt;
  std::string out;
  bool header = true;
  while (!text.empty()) {
    out += ecbLine(nextCsvLine(text), header);
    out += '\n';
    header = false;
  }
  return out;
}

}  // namespace varnotel
