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
  const varnotel::RateReadResult result = varnotel::readRateDocument(
      QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  varnotel::fuzz::checkReadResult(result);
  if (result.error == varnotel::RateReadError::None)
    varnotel::fuzz::checkApplied(varnotel::fuzz::tableNamed("USD| gbp |DEM|Chf|-|JPY|XYZ|usd|TRY\t|"),
                                 result.document);
  return 0;
}
