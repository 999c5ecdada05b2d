// Fuzz target: reading a rate document of any form (the XML reader through Qt Core, or a CSV).
//
// Input: the document's bytes, as a download or a dropped file gives them. A document read
// without error must hold only what the readers promise, and applying it to a table of common
// names must change exactly the rates of the rows whose names it publishes.
#include <QByteArrayView>
#include <cstddef>
#include <cstdint>

#include "fuzz/rate_document_check.hpp"
#include "rates/xml/rate_document_reader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Any plausible date up to the day after 2026-07-07.
  const varnotel::RateDays days = varnotel::readRateDays(
      QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), 20641);
  if (days.error != varnotel::RateReadError::None || days.days.empty()) return 0;
  varnotel::RateReadResult result;
  result.document = *days.days.day(days.days.newest());
  varnotel::fuzz::checkReadResult(result);
  varnotel::fuzz::checkApplied(varnotel::fuzz::tableNamed("USD| gbp |DEM|Chf|-|JPY|XYZ|usd|TRY\t|"),
                               result.document);
  return 0;
}
