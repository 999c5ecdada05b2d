// Long random key sequences on the keypad engine: every text it shows has a form the keys can
// make, whatever the keys; and within the calculations a small model of the keypad's rules
// covers, every result is the model's.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

#include "core/number_text.hpp"
#include "engine/keypad_engine.hpp"
#include "tests/support/keypad_model.hpp"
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

// Whether the active row shows what the model computes.
::testing::AssertionResult showsTheModels(const std::string& text, const KeypadModel& model,
                                          std::string_view separator) {
  if (model.notComputable() ? text == kNotComputable : readsAs(text, separator, model.shown()))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "«" << text << "», where the rules give "
         << (model.notComputable() ? std::string(kNotComputable) : numberText(model.shown(), "."));
}

// Calculations of random terms, as the model covers them: a typed number of 1 to 6 digits
// (perhaps with a decimal point), perhaps percent, then an operator ("-" only right after the
// number, where it subtracts); or clear entry and an operator; or clear. The active row is
// compared with the model after every operator, percent and clear key.
TEST_P(RandomKeys, EveryResultIsTheOneTheRulesGive) {
  CALC calc;
  calc.decimalSeparator = GetParam();
  KeypadEngine engine(calc, {});
  KeypadModel model;
  const std::string& shown = calc.table[0].readoutText;

  std::mt19937_64 random(20240602);
  std::uniform_int_distribution<int> term(0, 7);
  std::uniform_int_distribution<int> ten(0, 9);
  std::uniform_int_distribution<int> digits(1, 6);
  constexpr std::array<char, 5> kOperators = {'+', 'X', '/', '=', '-'};
  std::string keys;  // the calculation so far, shown when a result differs

  for (int n = 0; n < 300'000; ++n) {
    if (!model.inRange()) {  // a number beyond what the model covers: a new calculation
      engine.clear();
      model = KeypadModel();
      keys.clear();
    }
    if (keys.size() > 80) keys.erase(0, keys.size() - 80);
    const int kind = term(random);
    bool afterNumber = false;
    if (kind == 7) {
      engine.clear();
      model.clear();
      keys += 'C';
      ASSERT_TRUE(showsTheModels(shown, model, calc.decimalSeparator)) << "after ..." << keys;
      continue;
    }
    if (kind == 6) {
      engine.clearEntry();
      model.clearEntry();
      keys += 'E';
    } else {
      const int count = digits(random);
      const int point = ten(random) % (count + 1);  // before this digit; none at `count`
      std::string number;
      for (int i = 0; i < count; ++i) {
        if (i == point) {
          engine.decimalPoint();
          number += '.';
        }
        const char digit = static_cast<char>('0' + ten(random));
        engine.digit(digit);
        number += digit;
      }
      model.typed(std::strtod(number.c_str(), nullptr));
      keys += number;
      afterNumber = true;
      if (ten(random) < 3) {
        engine.percent();
        model.percent();
        keys += '%';
        afterNumber = false;
        ASSERT_TRUE(showsTheModels(shown, model, calc.decimalSeparator)) << "after ..." << keys;
      }
    }
    const char op = kOperators[static_cast<std::size_t>(ten(random) % (afterNumber ? 5 : 4))];
    engine.operatorKey(op);
    model.operatorKey(op);
    keys += op;
    if (model.inRange())
      ASSERT_TRUE(showsTheModels(shown, model, calc.decimalSeparator)) << "after ..." << keys;
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, RandomKeys, ::testing::Values(".", ","), [](const auto& locale) {
  return std::string(locale.param[0] == '.' ? "point" : "comma");
});

}  // namespace
}  // namespace varnotel
