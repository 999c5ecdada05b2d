// The keypad engine: entry and chained operations on the active row's amount text.
//
// Path of a key: the window (ui/) or the key mapping calls one operation here; the engine
// edits the active text in the shared CALC state and, for an operator, asks for the
// conversion refresh (core/) through a hook; the window then draws the changed texts.
#pragma once

#include <cstdint>
#include <functional>

#include "core/currency_table.hpp"
#include "core/value.hpp"

namespace varnotel {

enum class InputState { NONE, NUMS, NEG, OPS, CE };

// What the engine asks of its owner. An empty hook does nothing.
struct KeypadHooks {
  std::function<void()> refresh;       // recompute the other rows (refreshConversions)
  std::function<void()> load;          // the window's load step, run by the clear key
  std::function<void()> focusRequest;  // move the keyboard focus to the "=" button
};

struct KeypadState {
  Value accumulator = 0.0;
  Value operand = 0.0;
  bool decimalEntered = false;
  std::int16_t operandCount = 0;
  InputState inputState = InputState::NONE;
  char pendingOperator = ' ';  // ' ', '/', '+', 'X', '-', '=' or '%'
};

class KeypadEngine {
 public:
  KeypadEngine(CALC& calc, KeypadHooks hooks);

  void digit(char d);          // '0'..'9'
  void decimalPoint();
  void operatorKey(char op);   // '/', '+', 'X', '-', '='
  void percent();
  void clear();
  void clearEntry();
  void reset();

  const KeypadState& state() const { return state_; }

 private:
  std::string& activeText();

  CALC& calc_;
  KeypadHooks hooks_;
  KeypadState state_;
};

}  // namespace varnotel
