// The text a converted amount must show, derived with exact integer arithmetic (tests, fuzzing).
//
// An independent reference for the exact conversions: 128-bit machine integers instead of the
// program's multiprecision ones, the decimals of numbers taken from the C library's "%.14E"
// instead of std::to_chars, the half-up rounding from a quotient and its remainder, and the
// large results written from strtod and "%.14E". It gives nothing where 128 bits do not reach.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace varnotel::reference {

__extension__ typedef __int128 Int128;

// ±digits × 10^exponent.
struct Decimal {
  bool negative = false;
  Int128 digits = 0;
  int exponent = 0;
};

// The decimal of the 15 significant digits a finite number's text holds.
inline Decimal decimalOfNumber(double x) {
  char text[40];
  std::snprintf(text, sizeof text, "%.14E", x);  // "[-]d.ddddddddddddddE[+-]xx"
  Decimal d;
  const char* p = text;
  if (*p == '-') {
    d.negative = true;
    ++p;
  }
  for (int i = 0; i < 16; ++i) {
    if (p[i] != '.') d.digits = d.digits * 10 + (p[i] - '0');
  }
  d.exponent = std::atoi(p + 17) - 14;
  return d;
}

inline std::string decimalDigits(Int128 magnitude) {
  std::string out;
  do {
    out.insert(out.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
    magnitude /= 10;
  } while (magnitude != 0);
  return out;
}

// x × 10^exponent, or nothing where it overflows 127 bits.
inline std::optional<Int128> scaled(Int128 x, int exponent) {
  for (; exponent > 0; --exponent) {
    if (__builtin_mul_overflow(x, Int128{10}, &x)) return std::nullopt;
  }
  return x;
}

// The text of units ÷ 10^places as the conversions write it. Below 10^15 units: the digits,
// cut at `places` from the right; a fraction that is not zero gets all `places` digits after a
// "." and loses its trailing zeros after any other separator; a whole amount has no separator;
// zero units give "0.". From 10^15 units on: the double nearest to the quotient with 15
// significant digits, in plain notation up to 10^15 (completed with zeros after a ".") and in
// exponent notation from there on; "########" beyond the range of a double.
inline std::string unitsText(bool negative, Int128 magnitude, int places, std::string_view separator) {
  if (magnitude == 0) return "0.";
  const std::string sign = negative ? "-" : "";
  std::string digits = decimalDigits(magnitude);
  if (magnitude < Int128{1'000'000'000'000'000}) {
    while (digits.size() <= static_cast<std::size_t>(places)) digits.insert(digits.begin(), '0');
    const std::size_t cut = digits.size() - static_cast<std::size_t>(places);
    std::string fraction = digits.substr(cut);
    const std::string whole = sign + digits.substr(0, cut);
    if (fraction.find_first_not_of('0') == std::string::npos) return whole;
    if (separator != ".") fraction.erase(fraction.find_last_not_of('0') + 1);
    return whole + std::string(separator) + fraction;
  }
  const double value = std::strtod((digits + "e-" + std::to_string(places)).c_str(), nullptr);
  if (value > 1.7976931348623157e308) return "########";
  char text[40];
  std::snprintf(text, sizeof text, "%.14E", value);
  std::string significant = std::string(1, text[0]) + std::string(text + 2, 14);
  significant.erase(significant.find_last_not_of('0') + 1);
  const int exponent = std::atoi(text + 17);
  if (exponent >= 15) {
    std::string out = sign + significant.substr(0, 1);
    if (significant.size() > 1) out += std::string(separator) + significant.substr(1);
    return out + "E+" + std::to_string(exponent);
  }
  // Here 10^11 <= value < 10^15: at most 4 digits after the point.
  while (significant.size() < static_cast<std::size_t>(exponent + 1)) significant += '0';
  std::string out = sign + significant.substr(0, static_cast<std::size_t>(exponent + 1));
  std::string fraction = significant.substr(static_cast<std::size_t>(exponent + 1));
  if (fraction.empty()) return out;
  if (separator == ".") fraction.append(static_cast<std::size_t>(places) - fraction.size(), '0');
  return out + std::string(separator) + fraction;
}

// What a × b ÷ divisor shows with `places` decimals (0 to 4): the exact quotient rounded once,
// halves upward. Nothing for a zero divisor or where 128 bits do not reach.
inline std::optional<std::string> convertedText(const Decimal& a, const Decimal& b, const Decimal& divisor,
                                                int places, std::string_view separator) {
  if (divisor.digits == 0) return std::nullopt;
  if (a.digits == 0 || b.digits == 0) return "0.";
  const int scale = a.exponent + b.exponent - divisor.exponent + places;
  Int128 product = 0;
  if (__builtin_mul_overflow(a.digits, b.digits, &product)) return std::nullopt;
  const std::optional<Int128> numerator = scaled(product, scale > 0 ? scale : 0);
  const std::optional<Int128> denominator = scaled(divisor.digits, scale < 0 ? -scale : 0);
  if (!numerator || !denominator) return std::nullopt;
  // x = ±(quotient + remainder ÷ denominator); floor(x + 1/2) goes up from the half.
  const Int128 quotient = *numerator / *denominator;
  const Int128 remainder = *numerator % *denominator;
  const bool negative = (a.negative != b.negative) != divisor.negative;
  Int128 magnitude = quotient;
  const Int128 rest = *denominator - remainder;  // the remainder at or past the half: remainder >= rest
  if (negative ? remainder > rest : remainder >= rest) ++magnitude;
  return unitsText(negative && magnitude != 0, magnitude, places, separator);
}

}  // namespace varnotel::reference
