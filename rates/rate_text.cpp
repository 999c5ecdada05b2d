#include "rates/rate_text.hpp"

#include <string>
#include <variant>

#include "core/ascii_text.hpp"
#include "core/number_text.hpp"

namespace varnotel {

namespace {

// Digits from `at`; returns how many.
std::size_t skipDigits(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && isDigit(text[at])) ++at;
  return at - start;
}

// Digits with at most one ".", at least one digit, then an optional "e"/"E", sign and digits.
bool isPlainDecimal(std::string_view text) {
  std::size_t at = 0;
  std::size_t digits = skipDigits(text, at);
  if (at < text.size() && text[at] == '.') {
    ++at;
    digits += skipDigits(text, at);
  }
  if (digits == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (skipDigits(text, at) == 0) return false;
  }
  return at == text.size();
}

}  // namespace

std::optional<double> readPublishedRate(std::string_view text) {
  const std::string_view number = withoutBlanks(text, " \t\r\n");
  if (!isPlainDecimal(number)) return std::nullopt;
  // Read like a rate line of the settings file, then as it reads back from the line a save
  // writes for it (15 significant digits), so that a save and a reload keep it exactly.
  const double scanned = parseNumber(std::string(number), ".");
  if (!isReadable(scanned)) return std::nullopt;
  const double value = parseNumber(scanned, ".");
  if (!isReadable(value) || !(value > 0)) return std::nullopt;
  return value;
}

}  // namespace varnotel
