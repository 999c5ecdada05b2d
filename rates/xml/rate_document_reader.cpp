#include "rates/xml/rate_document_reader.hpp"

#include <string_view>

#include "rates/rate_csv.hpp"
#include "rates/xml/rate_xml.hpp"

namespace varnotel {

namespace {

constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF";

bool startsAsXml(QByteArrayView bytes) {
  if (bytes.startsWith(kByteOrderMark)) bytes = bytes.sliced(kByteOrderMark.size());
  for (const char c : bytes) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return c == '<';
  }
  return false;
}

}  // namespace

RateReadResult readRateDocument(QByteArrayView bytes) {
  const auto limit = static_cast<qsizetype>(kRateDocumentLimit);
  const bool cut = bytes.size() > limit;
  if (cut) bytes = bytes.first(limit);
  RateReadResult result;
  if (startsAsXml(bytes)) {
    result = readRateXml(bytes);
  } else {
    // A line cut at the limit could read as a shorter rate: only complete lines are kept.
    if (cut) bytes = bytes.first(bytes.lastIndexOf('\n') + 1);
    result = readRateCsv(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
  }
  if (cut && result.error != RateReadError::None) return readError(RateReadError::TooLarge);
  return result;
}

}  // namespace varnotel
