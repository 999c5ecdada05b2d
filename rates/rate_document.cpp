#include "rates/rate_document.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/ascii_text.hpp"
#include "rates/rate_date.hpp"
#include "rates/rate_text.hpp"

namespace varnotel {

namespace {

// The longest code or rate text a BadRate detail shows, and the longest detail.
constexpr std::size_t kDetailPart = 24;
constexpr std::size_t kDetailLength = 80;

// A text as part of a message: printable ASCII, anything else as "?", cut short.
std::string shownPart(std::string_view text, std::size_t length = kDetailPart) {
  std::string out;
  for (const char c : text.substr(0, length)) out += c >= ' ' && c <= '~' ? c : '?';
  if (text.size() > length) out += "...";
  return out;
}

}  // namespace

bool isCurrencyCode(std::string_view code) {
  return code.size() == 3 &&
         std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

std::optional<std::string> currencyCode(std::string_view code) {
  std::string upper = asciiUpper(code);
  if (!isCurrencyCode(upper)) return std::nullopt;
  return upper;
}

RateReadResult readError(RateReadError error, std::string_view detail) {
  RateReadResult result;
  result.error = error;
  result.detail = shownPart(detail, kDetailLength);
  return result;
}

RateReadResult checkedDocument(RateDocument document) {
  const std::optional<std::string> date = normalisedRateDate(document.date);
  if (!date) return readError(RateReadError::NotARateDocument, "date " + shownPart(document.date));
  if (document.rates.empty()) return readError(RateReadError::NoRates);
  if (document.rates.size() > kRateDocumentMaxRates) return readError(RateReadError::TooLarge);
  for (PublishedRate& rate : document.rates) {
    const std::optional<std::string> code = currencyCode(rate.code);
    if (!code || !readPublishedRate(rate.text))
      return readError(RateReadError::BadRate, shownPart(rate.code) + " " + shownPart(rate.text));
    rate.code = *code;
  }
  document.date = *date;
  RateReadResult result;
  result.document = std::move(document);
  return result;
}

}  // namespace varnotel
