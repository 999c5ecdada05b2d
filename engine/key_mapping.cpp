/*
 * Turns a typed character into a keypad call in two steps: a pure lookup from code to operation,
 * then a dispatch of that result to the engine. The lookup touches no state, so it can be used
 * without an engine.
 */
#include "engine/key_mapping.hpp"

#include "engine/keypad_engine.hpp"

namespace varnotel {

KeyMapping mapKey(std::uint16_t characterCode) {
  // Enter is "=" and goes no further; every other key also reaches the focused control.
  if (characterCode == kEnterCode) return {KeyOperation::Operator, '=', true};
  // The range test comes before the cast, so a 16-bit code is never cut down to a char that merely
  // looks like a digit.
  if (characterCode >= '0' && characterCode <= '9') {
    return {KeyOperation::Digit, static_cast<char>(characterCode), false};
  }
  switch (characterCode) {
    case '.':
      return {KeyOperation::DecimalPoint, 0, false};
    case '=':
      return {KeyOperation::Operator, '=', false};
    case '+':
      return {KeyOperation::Operator, '+', false};
    case '-':
      return {KeyOperation::Operator, '-', false};
    // The engine knows multiplication only as 'X' and ignores '*', so the symbol is translated
    // here.
    case '*':
      return {KeyOperation::Operator, 'X', false};
    case '/':
      return {KeyOperation::Operator, '/', false};
    case 'C':
    case 'c':
      return {KeyOperation::Clear, 0, false};
    case '%':
      return {KeyOperation::Percent, 0, false};
    case 'E':
    case 'e':
      return {KeyOperation::ClearEntry, 0, false};
    // Anything else, a typed ',' or 'x' included, yields None with discard false: the engine stays
    // untouched and the focused control still receives the key.
    default:
      return {};
  }
}

namespace {

void applyKey(KeypadEngine& engine, const KeyMapping& mapping) {
  switch (mapping.operation) {
    case KeyOperation::None:
      break;
    case KeyOperation::Digit:
      engine.digit(mapping.argument);
      break;
    case KeyOperation::DecimalPoint:
      engine.decimalPoint();
      break;
    case KeyOperation::Operator:
      engine.operatorKey(mapping.argument);
      break;
    case KeyOperation::Percent:
      engine.percent();
      break;
    case KeyOperation::Clear:
      engine.clear();
      break;
    case KeyOperation::ClearEntry:
      engine.clearEntry();
      break;
  }
}

}  // namespace

bool typeKey(KeypadEngine& engine, std::uint16_t characterCode) {
  const KeyMapping mapping = mapKey(characterCode);
  applyKey(engine, mapping);
  return mapping.discard;
}

}  // namespace varnotel
