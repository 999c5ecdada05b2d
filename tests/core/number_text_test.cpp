#include "core/number_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace varnotel {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr const char* kArabicSeparator = "\xD9\xAB";  // U+066B ARABIC DECIMAL SEPARATOR

// Texts are read with "," and "." alike, so the result does not depend on the locale.
TEST(ParseNumber, ReadsTheLeadingNumberOfAText) {
  struct Case {
    const char* name;
    std::string text;
    double expected;
  };
  const Case cases[] = {
      {"comma decimal", "12,5", 12.5},
      {"typed whole number", "100.", 100},
      {"typed negative", "-12.", -12},
      {"lone minus", "-", 0},
      {"lone point", ".", 0},
      {"empty", "", 0},
      {"letters", "abc", 0},
      {"not computable mark", "########", 0},
      {"blanks before and inside", " 1 234,56", 1234.56},
      {"tab and line feed inside", "\t1\n2.5", 12.5},
      {"trailing words", "12,5 USD", 12.5},
      {"thousands grouped with points", "1.234,56", 1.234},
      {"second point ends the number", "1.2.3", 1.2},
      {"comma exponent", "1,5E+15", 1.5e15},
      {"lower-case exponent", "2.5e-3", 0.0025},
      {"blanks inside the exponent", "1 E - 0 3", 0.001},
      {"exponent without digits", "7E+", 7},
      {"plus sign", "+8", 8},
      {"blank after the sign", "- 5", -5},
      {"fraction without whole part", "-.5", -0.5},
      {"leading zeros", "000123.4500", 123.45},
      {"sign without digits before letters", "-abc", 0},
      {"underflow reads as zero", "1E-400", 0},
      {"smallest subnormal", "4.9E-324", std::numeric_limits<double>::denorm_min()},
      {"largest double", "1.7976931348623157E+308", std::numeric_limits<double>::max()},
      {"beyond the largest double", "1.8E+308", kInf},
      {"overflow", "1E400", kInf},
      {"negative overflow", "-1E400", -kInf},
      {"huge exponent saturates", "1E99999999999999999999999", kInf},
      {"huge negative exponent saturates", "1E-99999999999999999999999", 0},
  };
  for (const char* separator : {".", ","}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " in the \"" + separator + "\" locale");
      EXPECT_EQ(parseNumber(c.text, separator), c.expected);
    }
  }
}

TEST(ScanLeadingNumber, KnowsOnlyThePointAndFlagsOverflow) {
  EXPECT_EQ(scanLeadingNumber("12,5"), 12);
  EXPECT_EQ(scanLeadingNumber("12.5"), 12.5);
  EXPECT_FALSE(isReadable(scanLeadingNumber("1E400")));
  EXPECT_FALSE(isReadable(scanLeadingNumber("-1E400")));
  EXPECT_TRUE(isReadable(scanLeadingNumber("1E-400")));
  EXPECT_TRUE(isReadable(scanLeadingNumber("abc")));
  EXPECT_TRUE(std::signbit(scanLeadingNumber("-0")));
}

// A pasted text can be megabytes long; the scan keeps a bounded number of digits and still
// gives the nearest double.
TEST(ScanLeadingNumber, LongTextsReadInBoundedMemory) {
  const std::string million(1'000'000, '7');
  EXPECT_EQ(scanLeadingNumber(million), kInf);
  EXPECT_EQ(scanLeadingNumber("0." + std::string(1'000'000, '0') + "1"), 0);
  EXPECT_EQ(scanLeadingNumber("1" + std::string(1'000'000, '0') + "E-1000000"), 1);
  EXPECT_EQ(scanLeadingNumber("0." + std::string(1'000'000, '0') + "25E1000001"), 2.5);

  // 2^53 + 1 lies halfway between two doubles: alone it rounds to even (2^53), but a
  // non-zero digit a thousand places further on must tip it up to 2^53 + 2.
  const std::string half = "9007199254740993";
  const std::string zeros(1000, '0');
  EXPECT_EQ(scanLeadingNumber(half + "." + zeros), 9007199254740992.0);
  EXPECT_EQ(scanLeadingNumber(half + "." + zeros + "1"), 9007199254740994.0);
  EXPECT_EQ(scanLeadingNumber(half + zeros + "1E-1001"), 9007199254740994.0);
}

TEST(CommasToDots, ReplacesEveryCommaWhereverItStands) {
  EXPECT_EQ(commasToDots("1,2,3"), "1.2.3");
  EXPECT_EQ(commasToDots("abc"), "abc");
  // Far beyond position 32767 a comma is replaced like any other.
  std::string longText(40000, '1');
  longText.back() = ',';
  const std::string converted = commasToDots(longText);
  EXPECT_EQ(converted.back(), '.');
  EXPECT_EQ(converted.size(), longText.size());
}

TEST(NumberText, WritesFifteenSignificantDigits) {
  struct Case {
    const char* name;
    double number;
    const char* point;  // "." locale
    const char* comma;  // "," locale
  };
  const Case cases[] = {
      {"whole number has no separator", 200, "200", "200"},
      {"fraction", 2.5, "2.5", "2,5"},
      {"a third", 1.0 / 3, "0.333333333333333", "0,333333333333333"},
      {"fifteen digits stay plain", 123456789012345, "123456789012345", "123456789012345"},
      {"1E15 turns to exponent", 1e15, "1E+15", "1E+15"},
      {"sixteen digits rounded", 1234567890123456, "1.23456789012346E+15", "1,23456789012346E+15"},
      {"smallest plain", 0.0001, "0.0001", "0,0001"},
      {"below 1E-4 turns to exponent", 0.00001, "1E-05", "1E-05"},
      {"negative exponent", -0.00000025, "-2.5E-07", "-2,5E-07"},
      {"negative zero", -0.0, "0", "0"},
      {"three-digit exponent", 1e100, "1E+100", "1E+100"},
      {"subnormal", std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324",
       "4,94065645841247E-324"},
      {"rounding carries into the exponent", 999999999999999.5, "1E+15", "1E+15"},
      {"rounding carries into plain", 0.00009999999999999999, "0.0001", "0,0001"},
      {"tie rounds to even digit 0", 1000000000000005, "1E+15", "1E+15"},
      {"tie rounds to even digit 2", 1000000000000015, "1.00000000000002E+15", "1,00000000000002E+15"},
      {"tie of a fraction", -123456789012345.5, "-123456789012346", "-123456789012346"},
      {"sum 0.1 + 0.2", 0.1 + 0.2, "0.3", "0,3"},
      {"infinity", kInf, "########", "########"},
      {"negative infinity", -kInf, "########", "########"},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), "########", "########"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(numberText(c.number, "."), c.point);
    EXPECT_EQ(numberText(c.number, ","), c.comma);
  }
  EXPECT_EQ(numberText(-2.5, kArabicSeparator),
            "-2\xD9\xAB"
            "5");
  EXPECT_EQ(numberText(1234567890123456, kArabicSeparator),
            "1\xD9\xAB"
            "23456789012346E+15");
}

TEST(ToNumberValue, NumbersComeBackRoundedThroughTheirText) {
  struct Case {
    const char* name;
    Value value;
    const char* separator;
    double expected;
  };
  const Case cases[] = {
      {"sum rounded to 15 digits", 0.30000000000000004, ".", 0.3},
      {"sum rounded, comma locale", 0.30000000000000004, ",", 0.3},
      {"typed rate with comma", std::string("6,55957"), ".", 6.55957},
      {"typed rate with point", std::string("6.55957"), ",", 6.55957},
      {"empty", Value{}, ".", 0},
      {"text without digits", std::string("abc"), ",", 0},
      {"other separator cuts the fraction", 0.15, kArabicSeparator, 0},
      {"other separator keeps the whole part", 12.5, kArabicSeparator, 12},
      {"other separator, exponent lost too", 1234567890123456.0, kArabicSeparator, 1},
      {"non-finite number reads as its mark", kInf, ".", 0},
      {"largest double rounds beyond the range", std::numeric_limits<double>::max(), ".", kInf},
      {"unreadable text", std::string("1E400"), ",", kInf},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Value result = toNumberValue(c.value, c.separator);
    ASSERT_TRUE(std::holds_alternative<double>(result));
    EXPECT_EQ(std::get<double>(result), c.expected);
    EXPECT_EQ(parseNumber(c.value, c.separator), c.expected);
  }
}

TEST(FormatConverted, ConvertsAndCompletesWithZeros) {
  struct Case {
    const char* name;
    Value source;
    Value divisor;
    std::int16_t decimals;
    const char* point;  // "." locale
    const char* comma;  // "," locale
  };
  const double franc = 6.55957;
  const Case cases[] = {
      {"into Euro", std::string("100"), franc, 2, "15.24", "15,24"},
      {"typed text into Euro", std::string("100."), franc, 2, "15.24", "15,24"},
      {"from Euro", std::string("100"), 1 / franc, 2, "655.96", "655,96"},
      {"from Euro, 3 decimals", std::string("100"), 1 / franc, 3, "655.957", "655,957"},
      {"from Euro, 0 decimals", std::string("100"), 1 / franc, 0, "656", "656"},
      {"whole result gets no zeros", std::string("100"), 0.5, 2, "200", "200"},
      {"zeros after the point", std::string("10"), 0.8, 2, "12.50", "12,5"},
      {"four decimals", std::string("1"), 1 / 1.5, 4, "1.5000", "1,5"},
      {"half rounds up", std::string("0.125"), 1.0, 2, "0.13", "0,13"},
      {"negative half rounds up", std::string("-0.125"), 1.0, 2, "-0.12", "-0,12"},
      // Exact on the decimals the texts hold: in doubles 1.005 × 100 is just below 100.5.
      {"an exact half in decimal rounds up", std::string("1.005"), 1.0, 2, "1.01", "1,01"},
      {"numbers are taken at 15 digits", std::string("49999999999999989"), std::string("99999999999999999"),
       0, "1", "1"},
      {"zero result keeps the point", std::string("0.004"), 1.0, 2, "0.", "0."},
      {"empty source", std::string(""), 1.0, 2, "0.", "0."},
      {"mark as source", std::string("########"), 1.0, 2, "0.", "0."},
      {"zero divisor", std::string("100"), 0.0, 2, "########", "########"},
      {"empty divisor", std::string("100"), Value{}, 3, "########", "########"},
      {"divisor rounded before dividing", std::string("1950"), 1 / 40.3399, 2, "78662.81", "78662,81"},
      {"divisor as comma text", std::string("100"), std::string("6,55957"), 2, "15.24", "15,24"},
      // Decimals outside 0..4 are held to that range.
      {"negative decimals count as 0", std::string("100"), 1 / franc, -1, "656", "656"},
      {"decimals above 4 count as 4", std::string("10"), 0.8, 9, "12.5000", "12,5"},
      // An exponent text with "." would need a negative number of zeros: it gets none.
      {"exponent text gets no zeros", std::string("1234567890123456"), 1.0, 2, "1.23456789012346E+15",
       "1,23456789012346E+15"},
      {"exponent text without point", std::string("1E15"), 1.0, 4, "1E+15", "1E+15"},
      // What cannot be computed is marked, never written as "inf".
      {"unreadable source", std::string("1E400"), 1.0, 2, "########", "########"},
      {"unreadable divisor", std::string("100"), std::string("-1E400"), 2, "########", "########"},
      {"result beyond the range", std::string("1E300"), 1e-300, 2, "########", "########"},
      {"divisor rounds beyond the range", std::string("1"), std::numeric_limits<double>::max(), 2, "########",
       "########"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(formatConverted(c.source, c.divisor, c.decimals, "."), c.point);
    EXPECT_EQ(formatConverted(c.source, c.divisor, c.decimals, ","), c.comma);
  }
}

// Where the separator is neither "." nor ",", a number's text reads back only up to it.
TEST(FormatConverted, OtherSeparatorReadsFractionsAsCut) {
  EXPECT_EQ(formatConverted(std::string("100"), 1 / 6.55957, 2, kArabicSeparator), "########");
  EXPECT_EQ(formatConverted(std::string("100"), 0.5, 2, kArabicSeparator), "########");
  // 6.55957 reads as 6; the result's text has no "." and gets no zeros.
  EXPECT_EQ(formatConverted(std::string("100"), 6.55957, 2, kArabicSeparator),
            "16\xD9\xAB"
            "67");
  EXPECT_EQ(formatConverted(std::string("10"), 4.0, 2, kArabicSeparator),
            "2\xD9\xAB"
            "5");
}

}  // namespace
}  // namespace varnotel
