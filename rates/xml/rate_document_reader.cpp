/*
 * Chooses a reader by the first character that is not blank and brings what it reads to one result
 * type. CSV text first passes through the spreadsheet rewrite, then goes to the history reader or
 * the one-day reader depending on its number of lines. Each path hands `today` on to the step that
 * judges the dates, and the failures seen here leave through refusedDays.
 */
#include "rates/xml/rate_document_reader.hpp"

#include <optional>
#include <string>
#include <string_view>

#include "core/ascii_text.hpp"
#include "rates/day_rules.hpp"
#include "rates/history_csv.hpp"
#include "rates/rate_csv.hpp"
#include "rates/spreadsheet_csv.hpp"
#include "rates/xml/rate_xml.hpp"

namespace varnotel {

namespace {

// Empty or wholly blank input is not XML, so it falls to the CSV readers.
bool startsAsXml(QByteArrayView bytes) {
  if (bytes.startsWith(QByteArrayView(kByteOrderMark.data(), kByteOrderMark.size())))
    bytes = bytes.sliced(static_cast<qsizetype>(kByteOrderMark.size()));
  for (const char c : bytes) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return c == '<';
  }
  return false;
}

// True when the text has a line after its second one that is not blank: a history, not a day.
bool holdsManyLines(std::string_view text) {
  // Skips the header and the first row; blank lines after them do not turn a day into a history.
  for (int line = 0; line < 2; ++line) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return false;
    text.remove_prefix(end + 1);
  }
  return text.find_first_not_of(" \t\r\n") != std::string_view::npos;
}

RateDays daysOfEcbCsv(std::string_view text, int today) {
  if (holdsManyLines(text)) return daysOfHistoryCsv(readHistoryCsv(text, today, kRateDocumentMaxDays));
  const RateReadResult day = plausibleDocument(readRateCsv(text), today);
  if (day.error != RateReadError::None) return refusedDays(day);
  return daysOfDocument(day.document);
}

RateDays daysOfCsv(std::string_view text, int today) {
  // A spreadsheet's CSV is read as the ECB's file it was saved from.
  if (const std::optional<std::string> ecb = spreadsheetCsvAsEcb(text)) return daysOfEcbCsv(*ecb, today);
  return daysOfEcbCsv(text, today);
}

}  // namespace

RateDays readRateDays(QByteArrayView bytes, int today) {
  if (bytes.size() > static_cast<qsizetype>(kRateDocumentLimit))
    return refusedDays(readError(RateReadError::TooLarge));
  if (!startsAsXml(bytes))
    return daysOfCsv(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())), today);
  RateXmlDays read = readRateXmlDays(bytes);
  // The failure is looked at first because a refused read carries no days to check.
  if (read.failure.error != RateReadError::None) return refusedDays(read.failure);
  return checkedDays(std::move(read.days), today);
}

}  // namespace varnotel
