// A published list of euro reference rates (code and rate text) and how reading one can fail.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnotel {

// One currency of a document: its ISO code and its rate as published (units per Euro).
struct PublishedRate {
  std::string code;
  std::string text;
  friend bool operator==(const PublishedRate&, const PublishedRate&) = default;
};

// The rates of one day. In a document that was read without error the date is "YYYY-MM-DD",
// every code is three upper-case ASCII letters and every text is a positive finite rate.
struct RateDocument {
  std::string date;
  std::vector<PublishedRate> rates;
};

enum class RateReadError {
  None,
  TooLarge,          // beyond the bytes that are read, or more currencies than a document holds
  NotARateDocument,  // not one of the known forms, or damaged
  NoRates,           // the right form, but no currency in it
  BadRate,           // a currency whose code or rate cannot be used (see detail)
  DateOutOfRange,    // a date before the euro's first rates or after tomorrow (detail: the date)
  RateOutOfRange,    // a rate below 1e-6 or above 1e9 per euro (detail: code and rate)
  RepeatedCode,      // a currency given twice in one day (detail: the code)
};

struct RateReadResult {
  RateDocument document;
  RateReadError error = RateReadError::None;
  // For BadRate: the code, a blank and the rate text as published ("USD 1e999"). For the other
  // errors a short technical reason. Always printable ASCII (anything else as "?"), cut short.
  std::string detail;
};

// At most this many bytes of a document are read (the whole history is about 2 MiB as CSV).
inline constexpr std::size_t kRateDocumentLimit = std::size_t{16} << 20;

// A document of more days than this is refused as TooLarge (the ECB has published about 7,000).
inline constexpr std::size_t kRateDocumentMaxDays = 10000;

// A document with more currencies than this is refused as TooLarge (the ECB publishes about 30).
inline constexpr std::size_t kRateDocumentMaxRates = 256;

// True when `code` is three upper-case ASCII letters, as every code of a checked document is.
bool isCurrencyCode(std::string_view code);

// The code in upper case when it is three ASCII letters of either case; nothing otherwise.
std::optional<std::string> currencyCode(std::string_view code);

// The checks every reader ends with: the date normalised to "YYYY-MM-DD" (NotARateDocument when
// it is not a date), at least one rate (NoRates), at most kRateDocumentMaxRates (TooLarge), each
// code three ASCII letters (made upper case) and each text a published rate (BadRate).
RateReadResult checkedDocument(RateDocument document);

// A result holding only an error; the detail is kept as printable ASCII, cut short.
RateReadResult readError(RateReadError error, std::string_view detail = {});

}  // namespace varnotel
