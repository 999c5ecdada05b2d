#include "rates/rate_text.hpp"

#include <limits>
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

// The digits of a plain decimal's mantissa from its first one that is not 0 on.
std::size_t significantDigits(std::string_view text) {
  std::size_t digits = 0;
  for (const char c : text) {
    if (c == 'e' || c == 'E') break;
    if (isDigit(c) && (digits > 0 || c != '0')) ++digits;
  }
  return digits;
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
  const double scanned = scanLeadingNumber(number);
  if (!isReadable(scanned)) return std::nullopt;
  // A decimal of at most 15 significant digits is the one its nearest double saves as (a normal
  // double holds 15 decimal digits), so only a longer text needs the read-back.
  const bool short15 = significantDigits(number) <= 15 && scanned >= std::numeric_limits<double>::min();
  const double value = short15 ? scanned : parseNumber(scanned, ".");
  if (!isReadable(value) || !(value > 0)) return std::nullopt;
  return value;
}

}  // namespace varnotel
