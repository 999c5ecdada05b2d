// Fuzz target: the rate CSV reader and the rules that apply a document to the table.
//
// Input: a first line of row names ('|' between them, "-" for an unused row), then the CSV.
// Besides surviving any bytes, a document read without error must hold only what the readers
// promise, and applying it must change exactly the rates of the rows whose names it publishes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/rate_document_check.hpp"
#include "rates/rate_csv.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t end = input.find('\n');
  const std::string_view names = input.substr(0, end);
  const std::string_view csv = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
  const varnotel::RateReadResult result = varnotel::readRateCsv(csv);
  varnotel::fuzz::checkReadResult(result);
  if (result.error == varnotel::RateReadError::None)
    varnotel::fuzz::checkApplied(varnotel::fuzz::tableNamed(names), result.document);
  return 0;
}
