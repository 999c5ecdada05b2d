// Exact decimal arithmetic: a product and a quotient of decimal numbers, rounded once, on integers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace varnotel {

// A decimal number of at most 15 significant digits: -digits × 10^exponent when negative,
// digits × 10^exponent otherwise. Zero has no digits.
struct DecimalNumber {
  bool negative = false;
  std::uint64_t digits = 0;  // below 10^15, without trailing zeros
  int exponent = 0;
};

// The decimal a finite number's text holds: the number rounded to 15 significant digits (exact
// ties to the even digit), as numberText writes it and parseNumber reads it back.
DecimalNumber decimalOf(double finite);

// A whole number of units (of 10^-places each): the number itself below 10^15 units, its
// decimal digits ("-" first when negative) from there on.
struct Units {
  std::int64_t whole = 0;  // meaningful when digits is empty
  std::string digits;
};

// floor(a × b ÷ divisor × 10^places + 1/2), computed exactly: the quotient rounded once to
// whole units, halves upward (12.5 units give 13, -12.5 give -12). Nothing for a zero divisor
// or a quotient of 10^309 or more, which lies beyond the range of a double whatever its
// rounding. The integers stay below about 1,200 bits whatever the inputs: a quotient below a
// tenth of a unit is 0 without being computed, and one beyond 10^309 is not computed at all.
std::optional<Units> roundedUnits(const DecimalNumber& a, const DecimalNumber& b,
                                  const DecimalNumber& divisor, int places);

}  // namespace varnotel
