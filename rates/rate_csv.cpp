#include "rates/rate_csv.hpp"

#include <string>
#include <utility>
#include <vector>

#include "core/ascii_text.hpp"

namespace varnotel {

namespace {

// A header may name the date and at most this many currencies, plus the trailing empty field;
// a longer line is refused before its fields are collected.
constexpr std::size_t kMaxFields = kRateDocumentMaxRates + 2;

// The fields of a line; false when it has more than kMaxFields.
bool splitFields(std::string_view line, std::vector<std::string_view>& fields) {
  splitCsvFields(line, ',', kMaxFields, fields);
  return fields.size() <= kMaxFields;
}

}  // namespace

void splitCsvFields(std::string_view line, char separator, std::size_t limit,
                    std::vector<std::string_view>& fields) {
  fields.clear();
  for (;;) {
    const std::size_t end = line.find(separator);
    fields.push_back(withoutBlanks(line.substr(0, end)));
    if (end == std::string_view::npos || fields.size() > limit) return;
    line.remove_prefix(end + 1);
  }
}

std::string_view nextCsvLine(std::string_view& rest) {
  const std::size_t end = rest.find('\n');
  std::string_view line = rest.substr(0, end);
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

RateReadResult readRateCsv(std::string_view bytes) {
  bytes = withoutByteOrderMark(bytes);
  std::vector<std::string_view> header;
  std::vector<std::string_view> values;
  if (!splitFields(nextCsvLine(bytes), header)) return readError(RateReadError::TooLarge);
  if (header.front() != kCsvDateHeader) return readError(RateReadError::NotARateDocument, "no Date header");
  if (bytes.empty()) return readError(RateReadError::NoRates);
  if (!splitFields(nextCsvLine(bytes), values)) return readError(RateReadError::TooLarge);
  // As many fields as the header, its trailing empty one included where it has one: a body cut
  // inside its last value (0.9634 arriving as 0.9) lacks that field and is refused.
  if (values.size() != header.size())
    return readError(RateReadError::NotARateDocument, "the values do not match the header");
  if (header.size() > 1 && header.back().empty()) {
    if (!values.back().empty())
      return readError(RateReadError::NotARateDocument, "the values do not match the header");
    header.pop_back();
    values.pop_back();
  }

  RateDocument document;
  document.date = std::string(values.front());
  for (std::size_t i = 1; i < header.size(); ++i) {
    if (values[i] == kCsvNotAvailable) continue;
    document.rates.push_back({std::string(header[i]), std::string(values[i])});
  }
  return checkedDocument(std::move(document));
}

}  // namespace varnotel
