#include "core/number_text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>
#include <variant>

#include "core/ascii_text.hpp"

namespace varnotel {

namespace {

// Significant digits the scan keeps. The nearest double to a decimal number is decided by
// its first 768 significant digits and whether any later digit is non-zero, so 800 kept
// digits plus one sticky digit give the same double as the whole text.
constexpr std::size_t kKeptDigits = 800;

// An explicit exponent saturates here: far beyond any text's length, so that digits and
// exponent still cancel ("1000...0E-1000000"), and far from overflowing the counter.
constexpr std::int64_t kExponentLimit = 1'000'000'000'000'000;

// Decimal exponents (of 0.DDD... × 10^e) beyond which the result is certainly infinite or 0.
constexpr std::int64_t kOverflowExponent = 310;
constexpr std::int64_t kUnderflowExponent = -330;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The optional exponent at p: "E" or "e", an optional sign and digits, blanks skipped.
// Without a digit there is no exponent and the scan ends before the "E".
std::int64_t readExponent(const char* p, const char* end) {
  if (p == end || (*p != 'E' && *p != 'e')) return 0;
  ++p;
  while (p != end && isBlank(*p)) ++p;
  bool negative = false;
  if (p != end && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }
  bool anyDigit = false;
  std::int64_t exponent = 0;
  for (; p != end; ++p) {
    if (isBlank(*p)) continue;
    if (!isDigit(*p)) break;
    anyDigit = true;
    exponent = std::min(exponent * 10 + (*p - '0'), kExponentLimit);
  }
  if (!anyDigit) return 0;
  return negative ? -exponent : exponent;
}

// The leading-number scan; with commaIsPoint a "," counts as "." (as after commasToDots).
double scan(std::string_view text, bool commaIsPoint) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end && isBlank(*p)) ++p;
  bool negative = false;
  if (p != end && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }

  // The kept digits are written as "0.DDD...e<exponent>" for from_chars.
  std::array<char, kKeptDigits + 32> buffer;
  buffer[0] = '0';
  buffer[1] = '.';
  std::size_t length = 2;
  bool anyDigit = false;
  bool point = false;
  bool sticky = false;        // a non-zero digit was dropped
  std::int64_t exponent = 0;  // the point's place relative to the first significant digit
  for (; p != end; ++p) {
    const char c = *p;
    if (isBlank(c)) continue;
    if (c == '.' || (commaIsPoint && c == ',')) {
      if (point) break;
      point = true;
      continue;
    }
    if (!isDigit(c)) break;
    anyDigit = true;
    if (c == '0' && length == 2) {  // a leading zero
      if (point) --exponent;
      continue;
    }
    if (!point) ++exponent;
    if (length < kKeptDigits + 2) {
      buffer[length++] = c;
    } else if (c != '0') {
      sticky = true;
    }
  }
  if (!anyDigit) return 0.0;
  const double sign = negative ? -1.0 : 1.0;
  if (length == 2) return sign * 0.0;

  exponent += readExponent(p, end);
  if (exponent > kOverflowExponent) return sign * kInfinity;
  if (exponent < kUnderflowExponent) return sign * 0.0;
  if (sticky) buffer[length++] = '1';
  buffer[length++] = 'e';
  char* const bufferEnd = buffer.data() + buffer.size();
  const auto written = std::to_chars(buffer.data() + length, bufferEnd, exponent);
  double magnitude = 0.0;
  const auto read = std::from_chars(buffer.data(), written.ptr, magnitude);
  if (read.ec == std::errc::result_out_of_range) magnitude = exponent > 0 ? kInfinity : 0.0;
  return sign * magnitude;
}

// A finite non-zero number rounded to 15 significant digits (correctly, exact decimal ties
// going to the even digit), as the scientific text of std::to_chars and taken apart.
struct Rounded15 {
  std::array<char, 32> text;    // "[-]d[.ddd]e+XX"
  std::size_t length;           // of text
  std::array<char, 15> digits;  // the significant digits, the point left out
  int significant;              // how many, without trailing zeros
  int exponent;                 // 10^exponent <= magnitude < 10^(exponent + 1)
  bool negative;
};

void splitScientific(Rounded15& r) {
  const char* p = r.text.data();
  const char* const end = p + r.length;
  r.negative = *p == '-';
  if (r.negative) ++p;
  r.significant = 0;
  for (; *p != 'e'; ++p) {
    if (*p != '.' && r.significant < 15) r.digits[static_cast<std::size_t>(r.significant++)] = *p;
  }
  ++p;
  if (*p == '+') ++p;
  std::from_chars(p, end, r.exponent);
  while (r.significant > 1 && r.digits[static_cast<std::size_t>(r.significant - 1)] == '0') --r.significant;
}

Rounded15 round15(double x) {
  Rounded15 r{};
  char* const first = r.text.data();
  const auto written = std::to_chars(first, first + r.text.size(), x, std::chars_format::scientific, 14);
  r.length = static_cast<std::size_t>(written.ptr - first);
  splitScientific(r);
  return r;
}

void appendExponent(std::string& out, int exponent) {
  out += 'E';
  out += exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) out += '0';
  std::array<char, 8> digits;
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude).ptr;
  out.append(digits.data(), end);
}

std::string writeNumber(const Rounded15& r, std::string_view separator) {
  std::string out;
  if (r.negative) out += '-';
  const int k = r.significant;
  const int e = r.exponent;
  if (e >= -4 && e <= 14) {
    if (e >= 0) {
      const int whole = std::min(k, e + 1);
      out.append(r.digits.data(), static_cast<std::size_t>(whole));
      out.append(static_cast<std::size_t>(e + 1 - whole), '0');
      if (k > e + 1) {
        out += separator;
        out.append(r.digits.data() + e + 1, static_cast<std::size_t>(k - e - 1));
      }
    } else {
      out += '0';
      out += separator;
      out.append(static_cast<std::size_t>(-e - 1), '0');
      out.append(r.digits.data(), static_cast<std::size_t>(k));
    }
  } else {
    out += r.digits[0];
    if (k > 1) {
      out += separator;
      out.append(r.digits.data() + 1, static_cast<std::size_t>(k - 1));
    }
    appendExponent(out, e);
  }
  return out;
}

// A number read back from its own text: rounded to 15 significant digits where the
// separator is "." or ","; any other separator is not a decimal point to the scan, which
// reads the text only as far as it gets (the text of 0.15 reads as 0).
double readBack(double x, std::string_view separator) {
  if (x == 0) return x;
  if (!std::isfinite(x)) return 0.0;  // its text is "########", which holds no number
  if (separator == "." || separator == ",") {
    // The text would hold exactly these 15 digits, so read them without writing it.
    const Rounded15 r = round15(x);
    double value = 0.0;
    const auto read =
        std::from_chars(r.text.data(), r.text.data() + r.length, value, std::chars_format::scientific);
    if (read.ec == std::errc::result_out_of_range) value = r.negative ? -kInfinity : kInfinity;
    return value;
  }
  return scan(numberText(x, separator), true);
}

// numberText of units ÷ 10^places, for fewer than 10^15 units, written straight from the whole
// number: units ÷ 10^places has at most 15 significant digits, so the double nearest to it
// rounds back to those very digits, and the plain notation applies since 1E-4 <= |r| < 1E15.
std::string fixedText(std::int64_t units, int places, std::string_view separator) {
  std::array<char, 24> buffer;
  const std::int64_t whole = units < 0 ? -units : units;
  char* const first = buffer.data() + 4;  // room for leading zeros
  char* const end = std::to_chars(first, buffer.data() + buffer.size(), whole).ptr;
  char* begin = first;
  while (end - begin <= places) *--begin = '0';
  char* const point = end - places;
  char* fractionEnd = end;
  while (fractionEnd != point && fractionEnd[-1] == '0') --fractionEnd;

  std::string out;
  if (units < 0) out += '-';
  out.append(begin, point);
  if (fractionEnd != point) {
    out += separator;
    out.append(point, fractionEnd);
  }
  return out;
}

// numberText of the double nearest to units ÷ 10^places, for 10^15 units or more (given by their
// digits); "########" when that lies beyond the range of a double.
std::string largeText(const std::string& units, int places, std::string_view separator) {
  std::string exact = units;
  exact += "e-";
  exact += static_cast<char>('0' + places);
  double r = 0.0;
  const auto read = std::from_chars(exact.data(), exact.data() + exact.size(), r);
  if (read.ec != std::errc{}) return kNotComputable;
  return numberText(r, separator);
}

// True for a decimal beyond 1.79769313486231E+308, the greatest 15-digit text that reads as a
// double: the text of a number within a rounding of the largest double.
bool beyondReadable(const DecimalNumber& d) {
  int n = 0;
  for (std::uint64_t x = d.digits; x != 0; x /= 10) ++n;
  const int lead = d.exponent + n - 1;
  if (lead != 308) return lead > 308;
  std::uint64_t fifteen = d.digits;
  for (; n < 15; ++n) fifteen *= 10;
  return fifteen > 179'769'313'486'231;
}

}  // namespace

std::string commasToDots(std::string_view text) {
  std::string out(text);
  std::replace(out.begin(), out.end(), ',', '.');
  return out;
}

double scanLeadingNumber(std::string_view text) { return scan(text, false); }

bool isReadable(double number) { return std::isfinite(number); }

double parseNumber(const Value& value, std::string_view separator) {
  if (const auto* text = std::get_if<std::string>(&value)) return scan(*text, true);
  if (const auto* number = std::get_if<double>(&value)) return readBack(*number, separator);
  return 0.0;
}

std::optional<DecimalNumber> readDecimal(const Value& value, std::string_view separator) {
  const double* number = std::get_if<double>(&value);
  if (number != nullptr && std::isfinite(*number) && (separator == "." || separator == ",")) {
    // The number reads back from its text as these very digits, unless they pass the largest double.
    const DecimalNumber d = decimalOf(*number);
    if (beyondReadable(d)) return std::nullopt;
    return d;
  }
  const double x = parseNumber(value, separator);
  if (!isReadable(x)) return std::nullopt;
  return decimalOf(x);
}

Value toNumberValue(const Value& value, std::string_view separator) {
  return Value{parseNumber(value, separator)};
}

std::string numberText(double number, std::string_view separator) {
  if (number == 0) return "0";
  if (!std::isfinite(number)) return kNotComputable;
  return writeNumber(round15(number), separator);
}

std::string valueText(const Value& value, std::string_view separator) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<double>(&value)) return numberText(*number, separator);
  return {};
}

int convertedPlaces(std::int16_t decimals) { return std::clamp<int>(decimals, 0, 4); }

std::string convertedText(const std::optional<Units>& units, int places, std::string_view separator) {
  if (!units) return kNotComputable;
  std::string t;
  if (units->digits.empty()) {
    if (units->whole == 0) return kZeroAmount;
    t = fixedText(units->whole, places, separator);
  } else {
    t = largeText(units->digits, places, separator);
    if (t == kNotComputable) return t;
  }
  // Complete with zeros so that exactly `places` digits follow a ".". Only a "." counts, so
  // a "," locale gets none; an exponent text such as "1.5E+15" would need a negative count
  // and gets none either.
  const std::size_t point = t.find('.');
  if (places != 0 && point != std::string::npos) {
    const auto after = static_cast<std::ptrdiff_t>(t.size() - point - 1);
    const std::ptrdiff_t zeros = places - after;
    if (zeros > 0) t.append(static_cast<std::size_t>(zeros), '0');
  }
  return t;
}

std::string formatConverted(const Value& source, const Value& divisor, std::int16_t decimals,
                            std::string_view separator) {
  const std::optional<DecimalNumber> d = readDecimal(divisor, separator);
  if (!d || d->digits == 0) return kNotComputable;
  const std::optional<DecimalNumber> s = readDecimal(source, separator);
  if (!s) return kNotComputable;
  // source ÷ divisor on their 15-digit decimals, rounded once: 1950 by the divisor
  // 0.0247893524773239 (1 ÷ 40.3399 at 15 digits) is just above 78662.805, so 78662.81.
  const DecimalNumber one{false, 1, 0};
  const int places = convertedPlaces(decimals);
  return convertedText(roundedUnits(*s, one, *d, places), places, separator);
}

}  // namespace varnotel
