// A long random key sequence on the keypad engine: every text it shows is one the keys can make.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "core/number_text.hpp"
#include "engine/keypad_engine.hpp"
#include "tests/support/test_table.hpp"

namespace varnotel {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits with at most one decimal mark ("." or the user's separator), optionally signed.
bool isTypedNumber(std::string_view text, std::string_view separator) {
  if (text.starts_with('-')) text.remove_prefix(1);
  bool anyDigit = false;
  bool mark = false;
  while (!text.empty()) {
    if (isDigit(text[0])) {
      anyDigit = true;
      text.remove_prefix(1);
    } else if (!mark && (text[0] == '.' || text.starts_with(separator))) {
      mark = true;
      text.remove_prefix(text[0] == '.' ? 1 : separator.size());
    } else {
      return false;
    }
  }
  return anyDigit;
}

bool isAllowed(const std::string& text, std::string_view separator) {
  if (text == "-" || text == kZeroAmount || text == kNotComputable) return true;
  if (isTypedNumber(text, separator)) return true;
  return numberText(parseNumber(Value{text}, separator), separator) == text;
}

enum class Key { Digit, Point, Operator, Percent, ClearEntry, Clear, SwitchRow };

// Weights per key kind, in the order of Key: mostly digits and operators, now and then a
// clear key or a click on another row (which leaves that row's text to be continued).
constexpr std::array<int, 7> kWeights = {40, 8, 34, 7, 3, 3, 5};

class RandomKeys : public ::testing::TestWithParam<const char*> {};

TEST_P(RandomKeys, EveryShownTextIsOneTheKeysCanMake) {
  CALC calc;
  calc.decimalSeparator = GetParam();
  test_table::fill(calc.table, {{11, "FRF", 6.55957, 2},
                                {5, "DEM", 1.95583, 3},
                                {6, "BEF", 40.3399, 0},
                                {36, "ITL", std::string("abc"), 1}});
  KeypadEngine engine(calc, {});
  bool refreshed = false;  // an operator key recomputed the other rows

  std::mt19937_64 random(20240601);
  std::discrete_distribution<int> kind(kWeights.begin(), kWeights.end());
  std::uniform_int_distribution<int> ten(0, 9);
  std::uniform_int_distribution<int> row(0, 5);
  constexpr std::array<char, 5> kOperators = {'/', '+', 'X', '-', '='};
  std::string recent;  // the last keys, shown when a text is not allowed

  for (int n = 0; n < 1'000'000; ++n) {
    char shown = '?';
    switch (static_cast<Key>(kind(random))) {
      case Key::Digit:
        shown = static_cast<char>('0' + ten(random));
        engine.digit(shown);
        break;
      case Key::Point:
        shown = '.';
        engine.decimalPoint();
        break;
      case Key::Operator:
        shown = kOperators[static_cast<std::size_t>(ten(random) % 5)];
        engine.operatorKey(shown);
        refreshed = true;
        break;
      case Key::Percent:
        shown = '%';
        engine.percent();
        break;
      case Key::ClearEntry:
        shown = 'E';
        engine.clearEntry();
        break;
      case Key::Clear:
        shown = 'C';
        engine.clear();
        break;
      case Key::SwitchRow:
        shown = static_cast<char>('a' + row(random));
        calc.activeRow = static_cast<std::int16_t>(shown - 'a');
        break;
    }
    if (recent.size() > 60) recent.erase(0, 1);
    recent += shown;

    const std::string& active = calc.table[static_cast<std::size_t>(calc.activeRow)].readoutText;
    ASSERT_TRUE(isAllowed(active, calc.decimalSeparator)) << "«" << active << "» after ..." << recent;
    ASSERT_GE(engine.state().operandCount, 0);
    if (refreshed) {
      for (const CurrencyRow& r : calc.table) {
        ASSERT_TRUE(isAllowed(r.readoutText, calc.decimalSeparator))
            << "«" << r.readoutText << "» after ..." << recent;
      }
      refreshed = false;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, RandomKeys, ::testing::Values(".", ","), [](const auto& locale) {
  return std::string(locale.param[0] == '.' ? "point" : "comma");
});

}  // namespace
}  // namespace varnotel
