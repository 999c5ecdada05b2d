// Fuzz target: the rate CSV reader and the rules that apply a document to the table.
//
// Input: a first line of row names ('|' between them, "-" for an unused row), then the CSV.
// Besides surviving any bytes, a document read without error must hold only what the readers
// promise, its values line must have as many fields as its header (a line cut inside its last
// value is refused), and applying it must change exactly the rates of the rows whose names it
// publishes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/rate_document_check.hpp"
#include "rates/rate_csv.hpp"

namespace {

// The number of "," in the line that starts `text` (without a byte-order mark) and ends at LF.
std::size_t separators(std::string_view& text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const std::string_view line = text.substr(0, text.find('\n'));
  text.remove_prefix(std::min(text.size(), line.size() + 1));
  return static_cast<std::size_t>(std::count(line.begin(), line.end(), ','));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t end = input.find('\n');
  const std::string_view names = input.substr(0, end);
  const std::string_view csv = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
  const varnotel::RateReadResult result = varnotel::readRateCsv(csv);
  varnotel::fuzz::checkReadResult(result);
  if (result.error == varnotel::RateReadError::None) {
    std::string_view lines = csv;
    const std::size_t header = separators(lines);
    varnotel::fuzz::require(separators(lines) == header, "the values have as many fields as the header");
  }
  if (result.error == varnotel::RateReadError::None)
    varnotel::fuzz::checkApplied(varnotel::fuzz::tableNamed(names), result.document);
  return 0;
}
