// Number text: how amount texts become numbers and numbers become amount texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/value.hpp"

namespace varnotel {

// Every operation that writes a number takes the user's decimal separator explicitly
// (".", ",", or any other string, possibly multi-byte UTF-8); nothing reads the process locale.

// The text with every "," replaced by ".", wherever it stands.
std::string commasToDots(std::string_view text);

// The leading number of a text. Blanks (space, tab, LF) are skipped anywhere before and
// inside the number; "." is the only decimal point the scan knows. A text without a digit
// reads as 0. A number beyond the range of a double reads as +/-infinity, which is how
// callers recognise a text that cannot be read (see isReadable).
double scanLeadingNumber(std::string_view text);

// False for the result of a text that could not be read (a number beyond the range of a double).
bool isReadable(double number);

// The value's text (a number written by numberText, empty as ""), commas made points, scanned.
double parseNumber(const Value& value, std::string_view separator);

// The same number as parseNumber, as a value holding that number.
Value toNumberValue(const Value& value, std::string_view separator);

// The general number-to-text rule: 15 significant digits, plain notation for decimal
// exponents -4..14, exponent notation ("1E+15", "1.5E-07") otherwise, zero as "0".
// A non-finite number is written "########".
std::string numberText(double number, std::string_view separator);

// The text of a value: a number by numberText, a text unchanged, empty as "".
std::string valueText(const Value& value, std::string_view separator);

// source ÷ divisor rounded half-up to `decimals` places and completed with zeros after ".".
// "0." for a zero result, "########" for a zero divisor or a result that cannot be computed.
// Decimals below 0 count as 0 and above 4 as 4.
std::string formatConverted(const Value& source, const Value& divisor, std::int16_t decimals,
                            std::string_view separator);

}  // namespace varnotel
