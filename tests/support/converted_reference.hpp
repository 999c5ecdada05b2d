// The text a converted amount must show, derived with exact integer arithmetic (tests, fuzzing).
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varnotel::reference {

// The text for the scaled quotient `scaled` = (source ÷ divisor) × 10^places, computed in
// doubles as the conversion does, rounded half up to whole units and written with `places`
// decimals (0 to 4), from the exact value of the double: a mantissa and a power of two. The
// units' decimal digits are cut at `places` from the right; a fraction that is not zero gets
// all `places` digits after a "." and loses its trailing zeros after any other separator; a
// whole amount has no separator; zero units give "0.". Nothing where the check does not
// reach: |scaled| of 2^52 or more (where adding one half is no longer exact in doubles) or
// 10^15 units or more (where the text takes 15 significant digits or exponent notation).
inline std::optional<std::string> convertedText(double scaled, int places, std::string_view separator) {
  if (!(std::fabs(scaled) < 0x1p52)) return std::nullopt;
  // scaled = mantissa × 2^exponent exactly, with a whole mantissa of at most 53 bits.
  int exponent = 0;
  const double fraction = std::frexp(scaled, &exponent);
  auto mantissa = static_cast<std::int64_t>(std::ldexp(fraction, 53));
  exponent -= 53;
  // units = floor(mantissa × 2^exponent + 1/2), the floor of a division by a power of two.
  std::int64_t units = 0;
  if (exponent >= 0) {
    units = mantissa << exponent;
  } else if (exponent > -62) {
    const std::int64_t denominator = std::int64_t{1} << -exponent;
    const std::int64_t numerator = mantissa + denominator / 2;
    units = numerator / denominator - (numerator % denominator < 0 ? 1 : 0);
  }  // otherwise |scaled| < 2^-9: the units are 0
  if (units == 0) return "0.";
  if (units <= -1'000'000'000'000'000 || units >= 1'000'000'000'000'000) return std::nullopt;

  std::int64_t power = 1;
  for (int i = 0; i < places; ++i) power *= 10;
  const std::int64_t magnitude = units < 0 ? -units : units;
  std::string text = (units < 0 ? "-" : "") + std::to_string(magnitude / power);
  if (magnitude % power == 0) return text;
  std::string digits = std::to_string(magnitude % power + power).substr(1);  // zero-padded to `places`
  if (separator != ".") digits.erase(digits.find_last_not_of('0') + 1);
  return text.append(separator).append(digits);
}

}  // namespace varnotel::reference
