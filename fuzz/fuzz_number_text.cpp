// Fuzz target: the number-text operations on arbitrary texts, divisors, decimals and separators.
//
// Input: byte 0 picks the decimal separator, byte 1 the decimals (as a signed byte, so also
// below 0 and above 4), the rest is "source\0divisor" (the divisor optional), and the first
// eight bytes of the source also serve as the raw bits of a double.
// Properties: the number texts read back as the numbers they were written from, and
// formatConverted gives the exact quotient of the decimals the numbers' texts hold, rounded once
// (tests/support/converted_reference.hpp), wherever that reference reaches.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/number_text.hpp"
#include "fuzz/fuzz_check.hpp"
#include "tests/support/converted_reference.hpp"

namespace {

using varnotel::Value;
using varnotel::fuzz::require;
using varnotel::fuzz::showsNonFinite;

// The greatest number whose 15-digit text still lies within the range of a double.
constexpr double kLargestReadable15 = 1.79769313486231e308;

// A text the program shows: never empty, never "inf" or "nan", never long.
void requireShowable(const std::string& text, const char* what) {
  require(!text.empty(), what, "empty");
  require(!showsNonFinite(text), what, text);
  require(text.size() <= 40, what, text);
}

// numberText of a finite number reads back (in a "." or "," locale) as the number rounded to
// 15 significant digits, and writing that again gives the same text.
void checkRoundTrip(double x, std::string_view separator) {
  const std::string text = varnotel::numberText(x, separator);
  requireShowable(text, "numberText");
  if (!std::isfinite(x) || (separator != "." && separator != ",")) return;
  const double back = varnotel::parseNumber(Value{text}, separator);
  // Only the largest doubles, whose 15-digit rounding passes the greatest double, cannot be
  // read back; their later arithmetic shows "########".
  require(varnotel::isReadable(back) || std::fabs(x) > kLargestReadable15, "numberText reads back", text);
  require(!varnotel::isReadable(back) || varnotel::numberText(back, separator) == text,
          "numberText is stable", text);
  const Value rounded = varnotel::toNumberValue(Value{x}, separator);
  const double* r = std::get_if<double>(&rounded);
  require(r != nullptr && (*r == back || (*r == 0.0 && back == 0.0)), "toNumberValue = text read back", text);
}

void checkText(const std::string& text, std::string_view separator) {
  const std::string dotted = varnotel::commasToDots(text);
  require(dotted.size() == text.size() && dotted.find(',') == std::string::npos, "commasToDots", text);

  const double parsed = varnotel::parseNumber(Value{text}, separator);
  require(!std::isnan(parsed), "parseNumber is never nan", text);
  const Value value = varnotel::toNumberValue(Value{text}, separator);
  const double* number = std::get_if<double>(&value);
  require(number != nullptr, "toNumberValue holds a number", text);
  require(std::memcmp(number, &parsed, sizeof parsed) == 0, "toNumberValue = parseNumber", text);
  checkRoundTrip(parsed, separator);
}

// formatConverted of source by divisor: "########" where the divisor is 0 or either number
// cannot be read, otherwise showable and, where the reference reaches, its text exactly.
void checkConverted(const Value& source, const Value& divisor, std::int16_t decimals,
                    std::string_view separator, const char* what) {
  const std::string got = varnotel::formatConverted(source, divisor, decimals, separator);
  requireShowable(got, what);
  const double d = varnotel::parseNumber(divisor, separator);
  const double s = varnotel::parseNumber(source, separator);
  if (d == 0 || !varnotel::isReadable(d) || !varnotel::isReadable(s)) {
    require(got == varnotel::kNotComputable, what, got);
    return;
  }
  namespace reference = varnotel::reference;
  const int places = std::clamp<int>(decimals, 0, 4);
  const std::optional<std::string> expected =
      reference::convertedText(reference::decimalOfNumber(s), reference::Decimal{false, 1, 0},
                               reference::decimalOfNumber(d), places, separator);
  require(!expected || got == *expected, what, got + " instead of " + expected.value_or(""));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::string_view separator = varnotel::fuzz::separatorFor(data[0]);
  const auto decimals = static_cast<std::int16_t>(static_cast<std::int8_t>(data[1]));
  const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
  const std::size_t nul = rest.find('\0');
  const std::string source(rest.substr(0, nul));
  const std::string divisor(nul == std::string_view::npos ? std::string_view("1") : rest.substr(nul + 1));

  checkText(source, separator);
  checkText(divisor, separator);

  double raw = 0.0;
  if (rest.size() >= sizeof raw) {
    std::memcpy(&raw, rest.data(), sizeof raw);
    checkRoundTrip(raw, separator);
  }

  checkConverted(Value{source}, Value{divisor}, decimals, separator, "formatConverted of texts");
  checkConverted(Value{source}, Value{raw}, decimals, separator, "formatConverted by a number");
  checkConverted(Value{raw}, Value{}, decimals, separator, "formatConverted by an empty divisor");
  return 0;
}
