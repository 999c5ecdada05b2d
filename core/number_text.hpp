// Number text: how amount texts become numbers and numbers become amount texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/exact_decimal.hpp"
#include "core/value.hpp"

namespace varnotel {

// Every operation that writes a number takes the user's decimal separator explicitly
// (".", ",", or any other string, possibly multi-byte UTF-8); nothing reads the process locale.
// Reading always accepts "," and "." alike as the decimal point; a separator that is neither
// ends the number where it stands, so in such a locale the text of 0.15 reads back as 0.

// The text with every "," replaced by ".", wherever it stands (there is no position limit).
std::string commasToDots(std::string_view text);

// The leading number of a text. Blanks (space, tab, LF) are skipped anywhere before and
// inside the number; "." is the only decimal point the scan knows. A text without a digit
// reads as 0. A number beyond the range of a double reads as +/-infinity, which is how
// callers recognise a text that cannot be read (see isReadable); a number too small for a
// double reads as the nearest subnormal or as 0.
// Linear time and bounded memory whatever the text's length: only the first few hundred
// significant digits are kept (more cannot change the nearest double), the rest through a
// sticky digit, and the exponent saturates.
double scanLeadingNumber(std::string_view text);

// False for the result of a text that could not be read (a number beyond the range of a double).
bool isReadable(double number);

// The value's text (a number written by numberText, empty as ""), commas made points, scanned.
// A text beyond the range of a double gives +/-infinity (see isReadable).
double parseNumber(const Value& value, std::string_view separator);

// The number parseNumber reads from a value, as its decimal of at most 15 significant digits
// (decimalOf); nothing for a number that cannot be read (beyond the range of a double).
std::optional<DecimalNumber> readDecimal(const Value& value, std::string_view separator);

// The same number as parseNumber, as a value holding that number. A number comes back
// rounded to 15 significant digits, since it is read back from its own text.
Value toNumberValue(const Value& value, std::string_view separator);

// The general number-to-text rule: 15 significant digits, plain notation for decimal
// exponents -4..14, exponent notation ("1E+15", "1.5E-07") otherwise, zero as "0".
// An exact decimal tie at the 16th digit rounds half to even, as the C library's "%.14E"
// does (1000000000000005 gives "1E+15", 1000000000000015 gives "1.00000000000002E+15").
// A non-finite number is written "########", so "inf" and "nan" never appear.
std::string numberText(double number, std::string_view separator);

// The text of a value: a number by numberText, a text unchanged, empty as "".
std::string valueText(const Value& value, std::string_view separator);

// source ÷ divisor rounded half-up to `decimals` places and completed with zeros after ".".
// Exact: each number is taken as its decimal of at most 15 significant digits (the digits
// numberText writes for it), and the quotient is rounded once (0.125 gives 0.13, -0.125 gives
// -0.12).
// "0." for a zero result, "########" for a zero divisor, for a source or divisor that cannot
// be read and for a result beyond the range of a double. Decimals below 0 count as 0 and above
// 4 as 4 (see convertedPlaces). A text in exponent notation that contains "." is never
// completed with zeros.
std::string formatConverted(const Value& source, const Value& divisor, std::int16_t decimals,
                            std::string_view separator);

// The places a converted amount gets for a row's decimals: 0 to 4, what lies outside held to it.
int convertedPlaces(std::int16_t decimals);

// The text of a converted amount of `units` ÷ 10^places (places 0 to 4), as formatConverted
// writes it: "0." for no units; below 10^15 units the exact digits, from there on numberText of
// the nearest double; "########" for no result or one beyond the range of a double. Then, where
// the text holds a ".", zeros until `places` digits follow it.
std::string convertedText(const std::optional<Units>& units, int places, std::string_view separator);

}  // namespace varnotel
