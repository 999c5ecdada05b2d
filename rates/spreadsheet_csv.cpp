#include "rates/spreadsheet_csv.hpp"

#include <algorithm>
#include <vector>

#include "core/ascii_text.hpp"
#include "core/code_page.hpp"
#include "rates/rate_csv.hpp"
#include "rates/rate_document.hpp"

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

// How a spreadsheet wrote the file.
enum class SavedForm {
  Semicolons,    // fields separated by ";", decimal commas, dates as 28/06/2024
  QuotedCommas,  // fields separated by "," in double quotes
};

// One line of the saved form in the ECB's. Of a line of more fields than a document may have,
// one more is kept, so that the reader still sees it is longer.
std::string ecbLine(std::string_view line, SavedForm form, bool header,
                    std::vector<std::string_view>& fields) {
  splitCsvFields(line, form == SavedForm::Semicolons ? ';' : ',', kRateDocumentMaxRates + 2, fields);
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::string_view field = fieldText(fields[i]);
    if (i > 0) out += ',';
    if (form == SavedForm::QuotedCommas) {
      out += field;
    } else if (i == 0 && !header) {
      out += isoDate(field);
    } else {
      for (const char c : field) out += c == ',' ? '.' : c;
    }
  }
  return out;
}

// The form of a first line "Date;..." or "\"Date\",...", if it is one.
std::optional<SavedForm> savedForm(std::string_view firstLine) {
  const std::size_t semicolon = firstLine.find(';');
  if (semicolon != std::string_view::npos && fieldText(firstLine.substr(0, semicolon)) == kCsvDateHeader)
    return SavedForm::Semicolons;
  const std::string_view first = withoutBlanks(firstLine.substr(0, firstLine.find(',')));
  if (first.starts_with('"') && fieldText(first) == kCsvDateHeader) return SavedForm::QuotedCommas;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> spreadsheetCsvAsEcb(std::string_view text) {
  const std::optional<std::string> utf16 = utf16WithMarkToUtf8(text);
  if (utf16) text = *utf16;
  text = withoutByteOrderMark(text);
  const std::optional<SavedForm> form = savedForm(text.substr(0, text.find('\n')));
  if (!form) {
    if (utf16) return std::string(text);
    return std::nullopt;
  }
  std::string out;
  std::vector<std::string_view> fields;
  bool header = true;
  while (!text.empty()) {
    out += ecbLine(nextCsvLine(text), *form, header, fields);
    out += '\n';
    header = false;
  }
  return out;
}

}  // namespace varnotel
