// The keyboard mapping: typed character codes to keypad operations, alone and on the engine.
#include "engine/key_mapping.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/keypad_engine.hpp"

namespace varnotel {
namespace {

// Checks mapKey by itself, with no engine. Two rows guard against narrowing the code to a byte:
// 0x0130 has the low byte 0x30, which is '0', and 0x010D has 0x0D, which is Enter, yet both must
// map to None.
TEST(KeyMapping, EachCharacterCallsItsOperation) {
  struct Case {
    const char* name;
    std::uint16_t code;
    KeyOperation operation;
    // The digit, or the operator as the engine names it, so '*' becomes 'X'. The 0 in the other
    // rows is a filler that is not compared.
    char argument;
    bool discard;
  };
  const Case cases[] = {
      {"Enter is equals and goes no further", 13, KeyOperation::Operator, '=', true},
      {"digit 0", '0', KeyOperation::Digit, '0', false},
      {"digit 9", '9', KeyOperation::Digit, '9', false},
      {"decimal point", '.', KeyOperation::DecimalPoint, 0, false},
      {"equals sign", '=', KeyOperation::Operator, '=', false},
      {"plus", '+', KeyOperation::Operator, '+', false},
      {"minus", '-', KeyOperation::Operator, '-', false},
      {"asterisk multiplies", '*', KeyOperation::Operator, 'X', false},
      {"slash divides", '/', KeyOperation::Operator, '/', false},
      {"capital C clears", 'C', KeyOperation::Clear, 0, false},
      {"small c clears", 'c', KeyOperation::Clear, 0, false},
      {"percent", '%', KeyOperation::Percent, 0, false},
      {"capital E clears the entry", 'E', KeyOperation::ClearEntry, 0, false},
      {"small e clears the entry", 'e', KeyOperation::ClearEntry, 0, false},
      {"capital X is not multiplication", 'X', KeyOperation::None, 0, false},
      {"small x is not multiplication", 'x', KeyOperation::None, 0, false},
      {"comma is not the decimal point", ',', KeyOperation::None, 0, false},
      {"backspace", 8, KeyOperation::None, 0, false},
      {"escape", 27, KeyOperation::None, 0, false},
      {"space bar", ' ', KeyOperation::None, 0, false},
      {"line feed is not Enter", 10, KeyOperation::None, 0, false},
      {"other letter", 'a', KeyOperation::None, 0, false},
      {"code whose low byte is a digit", 0x0130, KeyOperation::None, 0, false},
      {"code whose low byte is Enter", 0x010D, KeyOperation::None, 0, false},
      {"minus sign outside ASCII", 0x2212, KeyOperation::None, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const KeyMapping m = mapKey(c.code);
    EXPECT_EQ(m.operation, c.operation);
    if (c.operation == KeyOperation::Digit || c.operation == KeyOperation::Operator) {
      EXPECT_EQ(m.argument, c.argument);
    }
    EXPECT_EQ(m.discard, c.discard);
  }
}

// Characters typed one after another, each through typeKey.
TEST(KeyMapping, TypedCharactersDriveTheEngine) {
  struct Case {
    const char* name;
    // In the last row the blank after \x1b is a key under test and also ends the hex escape, which
    // would otherwise take in the 3.
    std::string typed;
    const char* shown;
  };
  const Case cases[] = {
      {"sum ended by Enter", "12+3\r", "15"},
      {"asterisk multiplies", "5*3=", "15"},
      {"letter x is ignored", "5x3=", "53."},
      {"comma is ignored", "5,5", "55."},
      {"percent key", "50%", "0.5"},
      {"e clears the entry", "5+3e4=", "9"},
      {"C clears everything", "5+3C", "0."},
      {"c starts afresh", "5+3c4=", "4."},
      {"backspace, escape and space do nothing", "1\b2\x1b 3", "123."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new table and engine for each case, so that no pending operator or readout carries over
    // from the case before.
    CALC calc;
    KeypadEngine engine(calc, {});
    // Plain char may be signed; the cast keeps each code within 0 to 255 before it widens.
    for (const char ch : c.typed) typeKey(engine, static_cast<unsigned char>(ch));
    EXPECT_EQ(calc.table[0].readoutText, c.shown);
  }
}

// Each key shows its step; only Enter is kept from the focused control.
TEST(KeyMapping, EachKeyOfASumShowsItsStep) {
  CALC calc;
  KeypadEngine engine(calc, {});
  const std::string typed = "12+3\r";
  // After '+' the readout still holds 12., and the 3 then starts a new number instead of making
  // 123. A typed number ends in a point, the computed 15 does not.
  const char* const shown[] = {"1.", "12.", "12.", "3.", "15"};
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const bool discarded = typeKey(engine, static_cast<unsigned char>(typed[i]));
    EXPECT_EQ(calc.table[0].readoutText, shown[i]) << "after key " << i;
    // True is expected at index 4 alone, the \r that ends the sum.
    EXPECT_EQ(discarded, typed[i] == '\r') << "key " << i;
  }
}

}  // namespace
}  // namespace varnotel
