// The keypad engine: entry and chained operations on the active row's amount text.
//
// Path of a key: the window (ui/) or the key mapping calls one operation here; the engine
// edits the active text in the shared CALC state and, for an operator, runs the conversion
// refresh (core/) or its owner's refresh hook; the window then draws the changed texts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/currency_table.hpp"
#include "core/value.hpp"

namespace varnotel {

enum class InputState { NONE, NUMS, NEG, OPS, CE };

// What the engine asks of its owner. Without a refresh hook the engine recomputes the other
// rows itself (refreshConversions on its table); the other hooks do nothing when empty.
struct KeypadHooks {
  std::function<void()> refresh = {};       // recompute the other rows
  std::function<void()> load = {};          // the window's load step, run by the clear key
  std::function<void()> focusRequest = {};  // move the keyboard focus to the "=" button
};

struct KeypadState {
  Value accumulator = 0.0;
  Value operand = 0.0;
  bool decimalEntered = false;
  std::int16_t operandCount = 0;  // stops at 32767: arithmetic stays stopped, nothing wraps
  InputState inputState = InputState::NONE;
  char pendingOperator = ' ';  // ' ', '/', '+', 'X', '-', '=' or '%'
};

// Edits calc.table[calc.activeRow].readoutText. A digit or operator symbol outside the keypad's
// set is ignored. Amounts beyond the range of a double show "########".
//
// A digit on a text that the keys did not type (a paste, a switch of row) continues what the
// user sees: a text with a "." takes the digit as a typed one does, before the point until the
// point has been typed («12.5» becomes «125.») and after it once it has («12.55»); a whole
// number «12» grows its integer part («125.», or «125» once the point has been typed, which
// the next "." then adds); a number with the user's separator «12,5» grows its fraction
// («12,55»); any other text («########», «1E+15») gives way to a new number («5.»). The
// decimal point treats such texts alike: «12» becomes «12.», «12,5» keeps its separator, any
// other text becomes "0.". A leading minus sign
// goes in front of a number («-15.24»), never doubles one, and replaces a text without a number.
class KeypadEngine {
 public:
  KeypadEngine(CALC& calc, KeypadHooks hooks);

  void digit(char d);  // '0'..'9'
  void decimalPoint();
  void operatorKey(char op);  // '/', '+', 'X', '-', '='
  void percent();
  void clear();
  void clearEntry();
  void reset();

  const KeypadState& state() const { return state_; }

 private:
  std::string& activeText();
  void setAllTexts(const char* text);
  void countOperand();
  void combine();
  void refresh();
  void requestFocus() const;

  CALC& calc_;
  KeypadHooks hooks_;
  KeypadState state_;
  std::string detached_;  // stands in for the active text while activeRow names no row
};

}  // namespace varnotel
