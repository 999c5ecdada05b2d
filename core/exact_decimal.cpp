#include "core/exact_decimal.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <istream>
#include <ostream>

// Boost's integers include <iostream> for their stream operators, and with it libstdc++'s static
// object that builds the standard streams and the classic locale as the program starts, which
// nothing here uses. The two headers above give the operators what they need; <iostream> itself
// is then left out.
#if defined(__GLIBCXX__) && !defined(_GLIBCXX_IOSTREAM)
#define _GLIBCXX_IOSTREAM 1  // NOLINT(bugprone-reserved-identifier): the library's own include guard
#endif
#include <boost/multiprecision/cpp_int.hpp>

namespace varnotel {

namespace {

using boost::multiprecision::cpp_int;

// Powers of ten that fit one 64-bit limb, by which the integers are scaled in one step.
constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t p = 1;
  for (std::uint64_t& power : powers) {
    power = p;
    p *= 10;
  }
  return powers;
}();

constexpr std::int64_t kWholeLimit = 1'000'000'000'000'000;  // 10^15 units

// A quotient of 10^kBeyondDouble or more is beyond the largest double (about 1.8 × 10^308).
constexpr int kBeyondDouble = 309;

int digitCount(std::uint64_t digits) {
  int n = 1;
  while (digits >= 10) {
    digits /= 10;
    ++n;
  }
  return n;
}

// The decimal exponent of the first significant digit: 10^m <= |x| < 10^(m + 1).
int leadingExponent(const DecimalNumber& x) { return x.exponent + digitCount(x.digits) - 1; }

void scaleByPowerOfTen(cpp_int& x, int exponent) {
  for (; exponent >= 19; exponent -= 19) x *= kPowersOfTen[19];
  x *= kPowersOfTen[static_cast<std::size_t>(exponent)];
}

}  // namespace

DecimalNumber decimalOf(double finite) {
  DecimalNumber d;
  if (finite == 0) return d;
  d.negative = finite < 0;
  const double magnitude = d.negative ? -finite : finite;
  if (magnitude < 1e15 && magnitude == std::floor(magnitude)) {  // a whole number: its own digits
    d.digits = static_cast<std::uint64_t>(magnitude);
    while (d.digits % 10 == 0) {
      d.digits /= 10;
      ++d.exponent;
    }
    return d;
  }
  // "[-]d.dddddddddddddde[+-]x": the 15 digits correctly rounded, then the exponent.
  std::array<char, 32> text;
  const char* const end =
      std::to_chars(text.data(), text.data() + text.size(), finite, std::chars_format::scientific, 14).ptr;
  const char* p = text.data();
  if (d.negative) ++p;
  int fractionDigits = 0;
  for (; *p != 'e'; ++p) {
    if (*p == '.') continue;
    d.digits = d.digits * 10 + static_cast<std::uint64_t>(*p - '0');
    ++fractionDigits;
  }
  ++p;
  if (*p == '+') ++p;
  int exponent = 0;
  std::from_chars(p, end, exponent);
  d.exponent = exponent - (fractionDigits - 1);
  while (d.digits % 10 == 0) {
    d.digits /= 10;
    ++d.exponent;
  }
  return d;
}

std::optional<Units> roundedUnits(const DecimalNumber& a, const DecimalNumber& b,
                                  const DecimalNumber& divisor, int places) {
  if (divisor.digits == 0) return std::nullopt;
  if (a.digits == 0 || b.digits == 0) return Units{};
  // 10^(m - 1) < |a × b ÷ divisor| < 10^(m + 2).
  const int m = leadingExponent(a) + leadingExponent(b) - leadingExponent(divisor);
  if (m - 1 >= kBeyondDouble) return std::nullopt;
  if (m + 2 + places <= -1) return Units{};  // below a tenth of a unit

  // |quotient| × 10^places = numerator ÷ denominator, both whole.
  cpp_int numerator = a.digits;
  numerator *= b.digits;
  cpp_int denominator = divisor.digits;
  const int scale = a.exponent + b.exponent - divisor.exponent + places;
  scaleByPowerOfTen(scale >= 0 ? numerator : denominator, scale >= 0 ? scale : -scale);

  // floor(x + 1/2) for x = numerator ÷ denominator is (2 numerator + denominator) ÷ (2 denominator)
  // in whole numbers; for -x it is minus (2 numerator + denominator - 1) ÷ (2 denominator), which
  // takes an exact half up toward zero.
  const bool negative = (a.negative != b.negative) != divisor.negative;
  numerator *= 2;
  numerator += denominator;
  if (negative) numerator -= 1;
  denominator *= 2;
  const cpp_int magnitude = numerator / denominator;

  Units units;
  if (magnitude < kWholeLimit) {
    const auto whole = magnitude.convert_to<std::int64_t>();
    units.whole = negative ? -whole : whole;
  } else {
    units.digits = magnitude.str();
    if (negative) units.digits.insert(units.digits.begin(), '-');
  }
  return units;
}

}  // namespace varnotel
