// numberText against the C library's "%.14E" over every magnitude of a double, and
// formatConverted against an exact reference on the decimals the numbers' texts hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/number_text.hpp"
#include "tests/support/converted_reference.hpp"

namespace varnotel {
namespace {

// A number text taken apart: sign, significant digits without trailing zeros, and the
// decimal exponent of the first digit.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
  bool operator==(const Decimal&) const = default;
};

void stripTrailingZeros(std::string& digits) {
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// The reference: "%.14E" rounds correctly to 15 digits, exact ties to even.
Decimal fromPrintf(const char* text) {
  Decimal d;
  const char* p = text;
  if (*p == '-') {
    d.negative = true;
    ++p;
  }
  d.digits += p[0];
  d.digits.append(p + 2, 14);
  stripTrailingZeros(d.digits);
  d.exponent = std::atoi(p + 17);
  return d;
}

// Reads numberText's output back into its parts; also reports which notation it used.
Decimal fromNumberText(const std::string& text, const std::string& separator, bool& exponentForm) {
  Decimal d;
  std::string body = text;
  if (!body.empty() && body[0] == '-') {
    d.negative = true;
    body.erase(0, 1);
  }
  const std::size_t e = body.find('E');
  exponentForm = e != std::string::npos;
  std::string mantissa = exponentForm ? body.substr(0, e) : body;
  const std::size_t sep = mantissa.find(separator);
  std::string whole = mantissa.substr(0, sep);
  std::string fraction = sep == std::string::npos ? "" : mantissa.substr(sep + separator.size());
  if (exponentForm) {
    d.digits = whole + fraction;
    d.exponent = std::atoi(body.c_str() + e + 1);
  } else if (whole != "0") {
    d.digits = whole + fraction;
    d.exponent = static_cast<int>(whole.size()) - 1;
  } else {
    const std::size_t lead = fraction.find_first_not_of('0');
    d.digits = fraction.substr(lead);
    d.exponent = -static_cast<int>(lead) - 1;
  }
  stripTrailingZeros(d.digits);
  return d;
}

double fromBits(std::uint64_t bits) {
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

// At least a million doubles: random bit patterns over 1E-300..1E300, subnormals, short
// decimals, powers of ten and their neighbours, and exact decimal ties at the 16th digit; each of either
// sign.
std::vector<double> sampleNumbers() {
  std::mt19937_64 random(20240601);
  std::vector<double> numbers;
  numbers.reserve(1'400'000);
  std::uniform_int_distribution<std::uint64_t> mantissa(0, (std::uint64_t{1} << 52) - 1);
  std::uniform_int_distribution<int> binaryExponent(-996, 996);  // 2^±996 ≈ 1E±300
  for (int i = 0; i < 1'000'000; ++i) {
    const auto biased = static_cast<std::uint64_t>(binaryExponent(random) + 1023);
    numbers.push_back(fromBits((biased << 52) | mantissa(random)));
  }
  for (int i = 0; i < 50'000; ++i) numbers.push_back(fromBits(mantissa(random) | 1));
  // Short decimals (1 to 15 digits), like typed amounts and rates, whose shortest text is
  // already their 15-digit rounding.
  std::uniform_int_distribution<int> decimalExponent(-300, 285);
  for (int i = 0; i < 200'000; ++i) {
    const int k = 1 + i % 15;
    const auto top = static_cast<std::uint64_t>(std::pow(10.0, k));
    const auto digits = std::uniform_int_distribution<std::uint64_t>(top / 10, top - 1)(random);
    const std::string text = std::to_string(digits) + "E" + std::to_string(decimalExponent(random));
    numbers.push_back(std::strtod(text.c_str(), nullptr));
  }
  for (int e = -300; e <= 300; ++e) {
    const double power = std::strtod(("1E" + std::to_string(e)).c_str(), nullptr);
    numbers.push_back(power);
    numbers.push_back(std::nextafter(power, 0.0));
    numbers.push_back(std::nextafter(power, HUGE_VAL));
  }
  // Ties: 16 significant digits ending in 5 whose fraction is a sum of powers of 2
  // (k decimals of odd/2^k), so that the double holds the tie exactly.
  for (int i = 0; i < 100'000; ++i) {
    const int k = i % 5;
    if (k == 0) {  // a whole number below 2^53 ending in 5
      const auto w =
          std::uniform_int_distribution<std::uint64_t>(100'000'000'000'000, 900'719'925'474'098)(random);
      numbers.push_back(static_cast<double>(w * 10 + 5));
      continue;
    }
    const auto low = static_cast<std::uint64_t>(std::pow(10.0, 15 - k));
    const auto w = std::uniform_int_distribution<std::uint64_t>(low, low * 10 - 1)(random);
    const std::uint64_t half = std::uint64_t{1} << (k - 1);
    const auto odd = 2 * std::uniform_int_distribution<std::uint64_t>(0, half - 1)(random) + 1;
    numbers.push_back(static_cast<double>(w) + std::ldexp(static_cast<double>(odd), -k));
  }
  numbers.push_back(std::numeric_limits<double>::denorm_min());
  numbers.push_back(std::numeric_limits<double>::min());
  const std::size_t positive = numbers.size();
  for (std::size_t i = 0; i < positive; i += 2) numbers[i] = -numbers[i];
  return numbers;
}

TEST(NumberTextOracle, AgreesWithPrintfAndReadsBackTheRoundedValue) {
  const std::vector<double> numbers = sampleNumbers();
  ASSERT_GE(numbers.size(), 1'000'000u);
  int failures = 0;
  for (const double x : numbers) {
    char reference[40];
    std::snprintf(reference, sizeof reference, "%.14E", x);
    const Decimal expected = fromPrintf(reference);
    const double rounded = std::strtod(reference, nullptr);
    for (const std::string separator : {".", ","}) {
      const std::string text = numberText(x, separator);
      bool exponentForm = false;
      const Decimal got = fromNumberText(text, separator, exponentForm);
      const bool plainExpected = expected.exponent >= -4 && expected.exponent <= 14;
      const bool tailMatches = !exponentForm || text.substr(text.find('E')) == std::strchr(reference, 'E');
      const bool ok = got == expected && exponentForm != plainExpected && tailMatches &&
                      parseNumber(text, separator) == rounded && parseNumber(x, separator) == rounded;
      if (!ok && ++failures <= 10) {
        ADD_FAILURE() << "x=" << reference << " separator " << separator << " gave " << text
                      << " reading back " << parseNumber(text, separator);
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

// formatConverted against the exact quotient of the decimals the numbers' texts hold, rounded
// once, at every magnitude where a conversion shows plain digits: amounts and divisors of every
// size, every count of decimals, and amounts just below, at and above a half unit.
TEST(FormatConvertedOracle, TextIsTheExactQuotientRoundedOnce) {
  std::mt19937_64 random(7);
  std::uniform_int_distribution<int> places(-1, 5);
  std::uniform_real_distribution<double> divisorMagnitude(-6, 6);
  std::uniform_real_distribution<double> unit(0, 1);
  std::uniform_int_distribution<int> whole(0, 99'999);
  const double nearHalf[] = {0.49, 0.4999999, 0.5, 0.5000001, 0.51};
  const reference::Decimal one{false, 1, 0};
  int failures = 0;
  for (int i = 0; i < 200'000; ++i) {
    const auto decimals = static_cast<std::int16_t>(places(random));
    const int kept = std::clamp<int>(decimals, 0, 4);
    double amount = 0;
    double divisor = 1;
    if (i % 4 == 0) {
      // A whole number of units and a fraction of one near the half, divided by 1.
      amount = (whole(random) + nearHalf[i / 4 % 5]) / std::pow(10.0, kept);
    } else {
      // A quotient of up to 10^(14 - decimals), so that the units keep within 15 digits.
      divisor = std::pow(10.0, divisorMagnitude(random));
      amount = std::pow(10.0, -8 + unit(random) * (22 - kept)) * divisor;
    }
    if (i % 3 == 0) amount = -amount;
    for (const std::string separator : {".", ",", "\xD9\xAB"}) {
      const std::string source = numberText(amount, separator);
      const double s = parseNumber(source, separator);
      const double d = parseNumber(divisor, separator);
      // A separator that is neither "." nor "," ends the number it stands in: a divisor below 1
      // then reads as 0.
      const std::optional<std::string> expected =
          d == 0 ? kNotComputable
                 : reference::convertedText(reference::decimalOfNumber(s), one, reference::decimalOfNumber(d),
                                            kept, separator);
      ASSERT_TRUE(expected.has_value()) << source << " / " << divisor << " lies beyond the reference";
      const std::string got = formatConverted(source, divisor, decimals, separator);
      if (got != *expected && ++failures <= 10) {
        ADD_FAILURE() << source << " / " << divisor << " at " << decimals << " gave " << got << ", not "
                      << *expected;
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace varnotel
