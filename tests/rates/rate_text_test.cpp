#include "rates/rate_text.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "core/number_text.hpp"

namespace varnotel {
namespace {

TEST(PublishedRate, IsAPlainPositiveFiniteNumberStoredAsTheTableSavesAndReloadsIt) {
  struct Case {
    const char* name;
    const char* text;
    std::optional<const char*> saved;  // the stored rate's number text, or refused
  };
  const Case cases[] = {
      {"five decimals", "0.84638", "0.84638"},
      {"trailing zero dropped", "4.3090", "4.309"},
      {"large rate", "17487.92", "17487.92"},
      {"blanks around", " \t395.10\r\n", "395.1"},
      {"exponent", "1.5E-3", "0.0015"},
      {"no digit before the point", ".5", "0.5"},
      {"no digit after the point", "5.", "5"},
      {"fifteen digits", "1.23456789012345", "1.23456789012345"},
      {"sixteen digits", "1.234567890123456", "1.23456789012346"},
      {"more than 15 digits", "1.23456789012345678", "1.23456789012346"},
      {"twenty digits before the point", "18446744073709551615.84638", "1.84467440737096E+19"},
      {"beyond a double", "1e999", std::nullopt},
      {"largest double: its 15-digit text lies beyond", "1.7976931348623157e308", std::nullopt},
      {"below the smallest double", "1e-400", std::nullopt},
      {"negative", "-1", std::nullopt},
      {"zero", "0", std::nullopt},
      {"zero with decimals", "0.0000", std::nullopt},
      {"nan", "nan", std::nullopt},
      {"inf", "inf", std::nullopt},
      {"empty", "", std::nullopt},
      {"blanks only", "   ", std::nullopt},
      {"a sign", "+1.07", std::nullopt},
      {"comma", "1,0705", std::nullopt},
      {"letters after", "1.07abc", std::nullopt},
      {"blank inside", "1 07", std::nullopt},
      {"exponent without digits", "1e", std::nullopt},
      {"two points", "1.2.3", std::nullopt},
      {"hexadecimal", "0x10", std::nullopt},
      {"point only", ".", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<double> rate = readPublishedRate(c.text);
    ASSERT_EQ(rate.has_value(), c.saved.has_value());
    if (!rate) continue;
    EXPECT_EQ(numberText(*rate, "."), *c.saved);
    EXPECT_EQ(parseNumber(numberText(*rate, "."), "."), *rate) << "a reload gives back the same rate";
  }
}

// A text of at most 15 significant digits is stored as it reads, without the read-back from the
// saved text that longer ones need: the two agree on every such text.
TEST(PublishedRate, AShortTextIsTheRateItsSaveReadsBack) {
  std::mt19937_64 random(2026);
  std::uniform_int_distribution<int> digitCount(1, 15);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> exponent(-290, 290);  // normal doubles, 15 digits or not
  for (int i = 0; i < 200000; ++i) {
    std::string text = std::to_string(1 + digit(random) % 9);
    for (int n = digitCount(random); n > 1; --n) text += static_cast<char>('0' + digit(random));
    if (i % 2 == 0) text.insert(1, ".");
    text += "e" + std::to_string(exponent(random));
    const std::optional<double> rate = readPublishedRate(text);
    ASSERT_TRUE(rate) << text;
    ASSERT_EQ(*rate, parseNumber(parseNumber(text, "."), ".")) << text;
  }
}

}  // namespace
}  // namespace varnotel
