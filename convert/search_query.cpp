#include "convert/search_query.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "convert/amount_text.hpp"
#include "convert/day_text.hpp"
#include "core/ascii_text.hpp"

namespace varnotel {
namespace {

// A search's text is typed by a person: a few words. Anything longer is no conversion.
constexpr std::size_t kLongestQuery = 200;
constexpr std::size_t kLongestCurrency = 4;
constexpr std::string_view kBlanks = " \t\r\n";

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  while (true) {
    const std::size_t start = text.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) return out;
    text.remove_prefix(start);
    const std::size_t end = std::min(text.find_first_of(kBlanks), text.size());
    out.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
}

bool currencyLike(std::string_view word) {
  // A name of the table holds up to four characters, which UTF-8 may spell in more bytes ("€"):
  // the bytes that start a character are counted.
  const auto characters = std::count_if(
      word.begin(), word.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  return characters > 0 && static_cast<std::size_t>(characters) <= kLongestCurrency &&
         std::none_of(word.begin(), word.end(), [](char c) { return isDigit(c); });
}

}  // namespace

std::optional<ConversionRequest> searchRequest(std::string_view text) {
  if (text.size() > kLongestQuery) return std::nullopt;
  std::vector<std::string_view> parts = words(text);
  if (parts.size() < 2) return std::nullopt;
  ConversionRequest request;
  if (const std::optional<int> day = writtenDay(parts.back()); day && parts.size() >= 3) {
    request.day = day;
    parts.pop_back();
  }
  if (readAmount(parts[0]).error != AmountError::None) return std::nullopt;
  request.amount = std::string(parts[0]);
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (!currencyLike(parts[i])) return std::nullopt;
    if (i == 1) {
      request.currency = std::string(parts[i]);
    } else {
      request.targets.emplace_back(parts[i]);
    }
  }
  return request;
}

}  // namespace varnotel
