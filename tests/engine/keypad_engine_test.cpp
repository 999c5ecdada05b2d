// The keypad engine on a small currency table: key sequences, hooks, the clear key, limits.
#include "engine/keypad_engine.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <variant>

#include "core/number_text.hpp"
#include "tests/support/test_table.hpp"

namespace varnotel {
namespace {

// Four currencies (one with a rate that holds no number), the other rows unused. The engine
// runs its own conversion refresh; the load and focus hooks count their calls.
CALC sampleTable() {
  CALC calc;
  test_table::fill(calc.table, {{11, "FRF", 6.55957, 2},
                                {5, "DEM", 1.95583, 2},
                                {6, "BEF", 40.3399, 0},
                                {36, "ITL", std::string("abc"), 2}});
  return calc;
}

class Keypad : public ::testing::Test {
 protected:
  // The order of the tests matters: digits, the point and percent are single characters too, so
  // they must be picked out before the branch that hands any remaining single character to
  // operatorKey.
  void press(std::string_view caption) {
    if (caption.size() == 1 && caption[0] >= '0' && caption[0] <= '9') {
      engine.digit(caption[0]);
    } else if (caption == ".") {
      engine.decimalPoint();
    } else if (caption == "%") {
      engine.percent();
    } else if (caption == "&C") {
      engine.clear();
    } else if (caption == "C&E") {
      engine.clearEntry();
    } else if (caption.size() == 1) {
      engine.operatorKey(caption[0]);
    } else {
      // Only longer captions get here. The failure is recorded without ending the test, so the
      // remaining keys are still pressed.
      ADD_FAILURE() << "no key with the caption " << caption;
    }
  }

  // Keys by caption, separated by blanks.
  void pressAll(std::string_view keys) {
    std::istringstream in{std::string(keys)};
    // Extraction skips runs of blanks, so a trailing blank adds no key and an empty string presses
    // nothing.
    for (std::string caption; in >> caption;) press(caption);
  }

  // Returns a reference, so a test can overwrite the text as well as read it. The index is not
  // checked: activeRow must lie within the table when this is called.
  std::string& active() { return calc.table[static_cast<std::size_t>(calc.activeRow)].readoutText; }

  // Members are initialized in this order. The engine comes last because it works on calc and its
  // hooks write to both counters.
  CALC calc = sampleTable();
  int loads = 0;
  int focusRequests = 0;
  KeypadEngine engine{calc,
                      KeypadHooks{.load = [this] { ++loads; }, .focusRequest = [this] { ++focusRequests; }}};
};

TEST_F(Keypad, KeySequencesShowTheirResult) {
  struct Case {
    const char* name;
    const char* separator;
    const char* keys;
    // The trailing point tells the two kinds of readout apart: "4." is text as typed, "8" is a
    // computed result.
    const char* shown;
  };
  // Minus is a sign after another operator but subtracts after digits or equals: 5 X - 2 = gives 5
  // × -2 = -10, while 5 + 3 = - 2 = gives 8 - 2 = 6. Percent turns the pending operation into a
  // multiplication: in 2 0 0 + 5 % = the 5 becomes 0.05, and 200 × 0.05 = 10.
  const Case cases[] = {
      {"addition", ".", "5 + 3 =", "8"},
      {"division with a fraction", ".", "1 0 / 4 =", "2.5"},
      {"division in a comma locale", ",", "1 0 / 4 =", "2,5"},
      {"minus after digits subtracts", ".", "5 - 3 =", "2"},
      {"leading minus sign", ".", "- 3", "-3."},
      {"second leading minus changes nothing", ".", "- -", "-0."},
      {"minus after X places a sign", ".", "5 X -", "-"},
      {"signed right operand", ".", "5 X - 2 =", "-10"},
      {"pending plus stays while the sign waits", ".", "5 + - 3 =", "2"},
      {"minus after equals subtracts", ".", "5 + 3 = - 2 =", "6"},
      {"left to right without precedence", ".", "5 + 3 + 2 =", "10"},
      {"second operator replaces the first", ".", "5 + X 3 =", "15"},
      {"equals does not repeat", ".", "5 + 3 = =", "8"},
      {"equals takes the typed text over", ".", "5 + 3 = 4 =", "4."},
      {"operator before any number", ".", "+ 5 =", "5."},
      {"division by zero", ".", "7 / 0 =", "########"},
      {"not computable reads as zero", ".", "7 / 0 = + 1 =", "1"},
      {"percent of the right operand", ".", "2 0 0 + 5 %", "0.05"},
      {"percent in a comma locale", ",", "2 0 0 + 5 %", "0,05"},
      {"percent then equals multiplies", ".", "2 0 0 + 5 % =", "10"},
      {"percent replaces a pending minus", ".", "2 0 0 - 5 % =", "10"},
      {"percent as the left operand", ".", "5 0 % + 4 =", "4.5"},
      {"percent twice", ".", "2 0 0 + 5 0 % %", "0.005"},
      {"arithmetic stopped after percent twice", ".", "2 0 0 + 5 0 % % = + 1 =", "1."},
      {"arithmetic stopped by digits after percent", ".", "2 0 0 + 5 % 3 =", "3."},
      {"decimal entry", ".", "1 2 . 3 4", "12.34"},
      {"second decimal point does nothing", ".", "5 . . 2", "5.2"},
      {"decimal point first", ".", ". 5", "0.5"},
      {"decimal point after a sign", ".", "- . 5", "-0.5"},
      {"typed decimal point in a comma locale", ",", "1 2 . 5 + 1 =", "13,5"},
      {"leading zeros stay", ".", "0 0 5", "005."},
      {"clear entry keeps the pending operation", ".", "5 + 3 C&E 4 =", "9"},
      {"clear entry then equals", ".", "5 + C&E =", "0."},
      {"operator while the sign waits", ".", "5 X - +", "-"},
      {"clear then a new sum", ".", "5 + 3 &C 2 + 2 =", "4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One engine serves all the cases. The assignment refills the same calc object it works on,
    // and clear() below drops the keypad state left by the previous case.
    calc = sampleTable();
    calc.decimalSeparator = c.separator;
    engine.clear();
    pressAll(c.keys);
    EXPECT_EQ(active(), c.shown) << c.keys;
  }
}

TEST_F(Keypad, SignAndChainStateAfterOperatorWhileSignWaits) {
  // The plus does not replace the X here, as an operator does in 5 + X 3 =, because a sign is
  // already waiting for its digits. The accumulator no longer holds the 5.
  pressAll("5 X - +");
  const KeypadState& s = engine.state();
  EXPECT_EQ(s.accumulator, Value{0.0});
  EXPECT_EQ(s.pendingOperator, 'X');
  EXPECT_EQ(s.inputState, InputState::NEG);
}

TEST_F(Keypad, ClearResetsEverythingButTheActiveRow) {
  // A row other than 0, so that a clear which also reset the active row would be noticed.
  calc.activeRow = 3;
  pressAll("5 + 3 % 2 . 5");
  press("&C");
  for (const CurrencyRow& row : calc.table) EXPECT_EQ(row.readoutText, "0.");
  const KeypadState& s = engine.state();
  EXPECT_EQ(s.accumulator, Value{0.0});
  EXPECT_EQ(s.operand, Value{0.0});
  EXPECT_EQ(s.operandCount, 0);
  EXPECT_FALSE(s.decimalEntered);
  EXPECT_EQ(s.inputState, InputState::NONE);
  // A blank stands for no pending operator.
  EXPECT_EQ(s.pendingOperator, ' ');
  // Exactly one: neither building the engine nor the keys before the clear may call the load hook.
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(calc.activeRow, 3);
}

// Only operators recompute the other rows; only the clear keys write them; every key but the
// decimal point asks for the focus.
TEST_F(Keypad, OnlyOperatorsRefreshTheOtherRows) {
  struct Case {
    const char* key;
    bool refreshes;
    int focusRequests;
    bool clearsRows;
  };
  const Case cases[] = {
      {"4", false, 1, false}, {".", false, 0, false}, {"%", false, 1, false}, {"C&E", false, 1, true},
      {"&C", false, 1, true}, {"/", true, 1, false},  {"+", true, 1, false},  {"X", true, 1, false},
      {"-", true, 1, false},  {"=", true, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // With row 1 active, the Euro row 0 is one of the converted rows and can show whether a
    // refresh took place.
    calc.activeRow = 1;
    engine.clear();
    pressAll("1 0 0 + 2 0 =");  // row 0 shows 18.29 Euro, row 2 «35.77»
    // Starts a new number in the active row, while the other rows still show the converted 120. A
    // refresh would turn row 0 from 18.29 into 3 / 6.55957 = 0.457, shown as 0.46.
    pressAll("3");
    const CurrencyTable before = calc.table;
    // The keys that set up the case have asked for the focus too; only the key under test is to be
    // counted.
    focusRequests = 0;
    press(c.key);
    // The Euro row shows the conversion of the active «3.» only after a refresh.
    EXPECT_EQ(calc.table[0].readoutText == "0.46", c.refreshes) << calc.table[0].readoutText;
    EXPECT_EQ(focusRequests, c.focusRequests);
    for (int i = 0; i < kRowCount; ++i) {
      // The active row is skipped because the key may rightly change its own readout.
      if (i == calc.activeRow) continue;
      const std::string& text = calc.table[static_cast<std::size_t>(i)].readoutText;
      if (c.clearsRows) {
        EXPECT_EQ(text, "0.") << "row " << i;
      } else if (!c.refreshes) {
        EXPECT_EQ(text, before[static_cast<std::size_t>(i)].readoutText) << "row " << i;
      }
    }
  }
}

// An owner's refresh hook takes the place of the engine's own refresh.
TEST(KeypadHooks, ASuppliedRefreshReplacesTheEnginesOwn) {
  CALC calc = sampleTable();
  calc.activeRow = 1;
  int refreshes = 0;
  KeypadEngine engine(calc, {.refresh = [&refreshes] { ++refreshes; }});
  engine.digit('5');
  engine.operatorKey('+');
  // One call for two keys: the digit asks for no refresh, the operator for one.
  EXPECT_EQ(refreshes, 1);
  // The engine's own refresh must not run beside the hook: it would have put 5 / 6.55957 = 0.76 in
  // row 0.
  for (int i = 0; i < kRowCount; ++i) {
    if (i != calc.activeRow)
      EXPECT_EQ(calc.table[static_cast<std::size_t>(i)].readoutText, "0.") << "row " << i;
  }
}

// A digit or decimal point on a text the keys did not type (pasted, or shown by another row).
TEST_F(Keypad, KeysContinueAPastedText) {
  struct Case {
    const char* name;
    const char* separator;
    const char* typedBefore;  // a number being typed, with or without its point, or no key
    const char* pasted;
    const char* keys;
    const char* shown;
  };
  // Without a typed point, 5 on "12.5" extends the integer part and drops the fraction, giving
  // "125."; after a typed point it gives "12.55". In a comma locale "12,5" grows its fraction
  // either way. Exponent texts and ######## cannot be extended by a digit, so a new number starts,
  // though a sign can still go in front of an exponent text.
  const Case cases[] = {
      {"whole number grows its integer part", ".", "9", "12", "5", "125."},
      {"whole number takes a decimal point", ".", "9", "12", ". 5", "12.5"},
      {"negative whole number", ".", "9", "-12", "5", "-125."},
      {"whole number after a typed point", ".", "9 .", "615", "3 . 2", "6153.2"},
      {"point number grows its integer part", ".", "9", "12.5", "5", "125."},
      {"point number after a typed point grows its fraction", ".", "9 .", "12.5", "5", "12.55"},
      {"comma number grows its fraction", ",", "9", "12,5", "5", "12,55"},
      {"comma number keeps its separator", ",", "9", "12,5", ". 5 + 1 =", "13,55"},
      {"not computable starts a new number", ".", "9", "########", "5", "5."},
      {"not computable after a typed point", ".", "9 .", "########", "5", "5."},
      {"exponent text starts a new number", ".", "9", "1E+15", "5", "5."},
      {"exponent text with a point", ".", "9 .", "1.5E+15", "5", "5."},
      {"exponent text in a comma locale", ",", "9", "1,5E+15", "5", "5."},
      {"decimal point on a text without a number", ".", "9", "########", ". 5", "0.5"},
      {"sign in front of another row's amount", ".", "", "15.24", "-", "-15.24"},
      {"sign in front of an exponent text", ".", "", "1E+15", "-", "-1E+15"},
      {"negative amount keeps its one sign", ".", "", "-15.24", "-", "-15.24"},
      {"sign on a text without a number", ".", "", "########", "-", "-0."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calc.decimalSeparator = c.separator;
    engine.clear();
    pressAll(c.typedBefore);
    // Changes the text alone. The engine's state still describes the number in typedBefore, and
    // that mismatch is what the next key has to cope with.
    active() = c.pasted;
    pressAll(c.keys);
    EXPECT_EQ(active(), c.shown);
  }
}

std::string repeated(std::string_view keys, int times) {
  std::string out;
  // The blank after each copy keeps the keys separate for pressAll and lets a caller append
  // further keys directly: repeated("9", 3) is "9 9 9 ".
  for (int i = 0; i < times; ++i) (out += keys) += ' ';
  return out;
}

// Amounts beyond the range of a double cannot be computed; the next calculation starts from 0.
TEST_F(Keypad, AmountsBeyondTheRangeOfADouble) {
  // 400 nines come close to 1E400, while a double ends near 1.8E308, so the operand itself is
  // already out of range.
  const std::string huge = repeated("9", 400);
  const std::string big = "1 " + repeated("0", 200);  // 1E200: its square overflows
  struct Case {
    const char* name;
    std::string keys;
    const char* shown;
  };
  // In the chained case the overflowed product counts as 0, so the rest runs as 0 × 2 + 1 = 1.
  const Case cases[] = {
      {"huge left operand", huge + "+ 1 =", "########"},
      {"huge right operand", "1 + " + huge + "=", "########"},
      {"divided by a huge amount", "5 / " + huge + "=", "########"},
      {"percent of a huge amount", huge + "%", "########"},
      {"product overflows", big + "X " + big + "=", "########"},
      {"next calculation starts from zero", big + "X " + big + "= + 1 =", "1"},
      {"chained after an overflow", big + "X " + big + "X 2 + 1 =", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine.clear();
    pressAll(c.keys);
    EXPECT_EQ(active(), c.shown);
    // Every row is searched, not just the active one, since an operator's refresh could carry a
    // value that is not finite into the converted rows.
    for (const CurrencyRow& row : calc.table) {
      EXPECT_EQ(row.readoutText.find("inf"), std::string::npos) << row.readoutText;
      EXPECT_EQ(row.readoutText.find("nan"), std::string::npos) << row.readoutText;
    }
  }
}

TEST_F(Keypad, OperandCountStopsAtItsLimit) {
  pressAll("2 0 0 + 5 0 % %");
  // More presses than the limit of 32767, the largest signed 16-bit number, so the count has to
  // stop there instead of wrapping round.
  for (int i = 0; i < 40000; ++i) engine.percent();
  EXPECT_EQ(engine.state().operandCount, 32767);
  // With the count at its limit, equals computes nothing and the typed 5. stays. The clear key
  // below makes arithmetic work again.
  pressAll("5 =");
  EXPECT_EQ(engine.state().operandCount, 32767);
  EXPECT_EQ(active(), "5.");
  press("&C");
  pressAll("5 + 3 =");
  EXPECT_EQ(active(), "8");
}

TEST_F(Keypad, ActiveRowOutsideTheTableIsHarmless) {
  // The first index past the last row. The keys that follow take in each kind of key, so each
  // engine method meets the bad index.
  calc.activeRow = kRowCount;
  pressAll("5 + 3 = % C&E - 2 . &C");
  // Needed before active(), which would otherwise index past the table.
  calc.activeRow = 0;
  EXPECT_EQ(active(), "0.");
}

}  // namespace
}  // namespace varnotel
