#include "engine/keypad_engine.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>
#include <variant>

#include "core/ascii_text.hpp"
#include "core/conversion.hpp"
#include "core/number_text.hpp"

namespace varnotel {

namespace {

// Replaces a text by a short one. (Written as clear-and-append: GCC 12 warns falsely about
// overlapping copies when a literal is assigned to a string.)
void setText(std::string& text, std::string_view value) {
  text.clear();
  text.append(value);
}

bool isOperator(char op) { return op == '/' || op == '+' || op == 'X' || op == '-' || op == '='; }

// What an active text looks like to the keys: the keys' own form (a "." among digits), a plain
// number written with the user's decimal separator, a whole number, or anything else.
enum class TextForm { Pointed, Separated, Whole, Other };

std::size_t skipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && isDigit(text[i])) ++i;
  return i;
}

TextForm formOf(std::string_view text, std::string_view separator) {
  std::size_t i = text.starts_with('-') ? 1 : 0;
  i = skipDigits(text, i);
  if (i == text.size()) return TextForm::Whole;
  TextForm form = TextForm::Other;
  const std::string_view rest = text.substr(i);
  if (rest.starts_with('.')) {
    form = TextForm::Pointed;
    i += 1;
  } else if (!separator.empty() && rest.starts_with(separator)) {
    form = TextForm::Separated;
    i += separator.size();
  }
  return skipDigits(text, i) == text.size() ? form : TextForm::Other;
}

// A minus sign in front of the active text, for a number about to be typed: "0." becomes "-0.".
// A text the keys did not type (another row's) is not made unreadable: one that is already
// signed keeps its sign, and one that holds no number («########») becomes "-0.".
void placeSign(std::string& text) {
  if (text.starts_with('-')) return;
  if (!text.empty() && (isDigit(text[0]) || text[0] == '.')) {
    text.insert(0, 1, '-');
  } else {
    setText(text, "-0.");
  }
}

}  // namespace

KeypadEngine::KeypadEngine(CALC& calc, KeypadHooks hooks) : calc_(calc), hooks_(std::move(hooks)) {}

std::string& KeypadEngine::activeText() {
  const int row = calc_.activeRow;
  if (!isRowIndex(row)) return detached_;
  return calc_.table[static_cast<std::size_t>(row)].readoutText;
}

void KeypadEngine::setAllTexts(const char* text) {
  for (CurrencyRow& row : calc_.table) row.readoutText = text;
}

void KeypadEngine::countOperand() {
  if (state_.operandCount < std::numeric_limits<std::int16_t>::max()) ++state_.operandCount;
}

void KeypadEngine::refresh() {
  if (hooks_.refresh) {
    hooks_.refresh();
  } else {
    refreshConversions(calc_);
  }
}

void KeypadEngine::requestFocus() const {
  if (hooks_.focusRequest) hooks_.focusRequest();
}

void KeypadEngine::reset() {
  state_.decimalEntered = false;
  state_.operandCount = 0;
  state_.inputState = InputState::NONE;
  state_.pendingOperator = ' ';
}

void KeypadEngine::digit(char d) {
  if (!isDigit(d)) return;
  std::string& text = activeText();
  if (state_.inputState != InputState::NUMS) {
    setText(text, ".");
    state_.decimalEntered = false;
  } else {
    // A text the keys did not type (pasted, or another row's): continue what the user sees.
    switch (formOf(text, calc_.decimalSeparator)) {
      case TextForm::Pointed:  // the digit goes before the point, as while typing a whole number
      case TextForm::Whole:
        break;
      case TextForm::Separated:
        state_.decimalEntered = true;
        break;
      case TextForm::Other:
        setText(text, ".");
        state_.decimalEntered = false;
        break;
    }
  }
  if (state_.decimalEntered) {
    text += d;
  } else {
    // Digits grow the integer part, which the text always closes with a ".".
    text.erase(std::min(text.find('.'), text.size()));
    text += d;
    text += '.';
  }
  if (state_.inputState == InputState::NEG) text.insert(0, 1, '-');
  state_.inputState = InputState::NUMS;
  requestFocus();
}

void KeypadEngine::decimalPoint() {
  std::string& text = activeText();
  if (state_.inputState == InputState::NEG) {
    setText(text, "-0.");
  } else if (state_.inputState != InputState::NUMS) {
    setText(text, kZeroAmount);
  } else {
    // Typing goes on; a number that already has its decimal point keeps its text.
    switch (formOf(text, calc_.decimalSeparator)) {
      case TextForm::Pointed:
      case TextForm::Separated:
        break;
      case TextForm::Whole:
        text += '.';
        break;
      case TextForm::Other:
        setText(text, kZeroAmount);
        break;
    }
  }
  state_.decimalEntered = true;
  state_.inputState = InputState::NUMS;
}

void KeypadEngine::operatorKey(char op) {
  if (!isOperator(op)) return;
  std::string& text = activeText();
  const InputState pressed = state_.inputState;
  if (pressed == InputState::NUMS) countOperand();
  switch (state_.operandCount) {
    case 0:
      if (op == '-' && pressed != InputState::NEG) {
        placeSign(text);
        state_.inputState = InputState::NEG;
      }
      break;
    case 1:
      state_.accumulator = toNumberValue(text, calc_.decimalSeparator);
      if (op == '-' && pressed != InputState::NUMS && state_.pendingOperator != '=') {
        setText(text, "-");
        state_.inputState = InputState::NEG;
      }
      break;
    case 2:
      state_.operand = text;
      combine();
      text = valueText(state_.accumulator, calc_.decimalSeparator);
      state_.operandCount = 1;
      break;
    default:  // arithmetic has stopped until the clear key
      break;
  }
  if (state_.inputState != InputState::NEG) {
    state_.inputState = InputState::OPS;
    state_.pendingOperator = op;
  }
  refresh();
  requestFocus();
}

// accumulator <- accumulator (pendingOperator) operand. An amount beyond the range of a double
// cannot be read, so it makes the result "########", as a division by zero does; the next
// calculation then starts from 0.
void KeypadEngine::combine() {
  const std::string_view sep = calc_.decimalSeparator;
  const auto read = [sep](const Value& value) {
    // A number that is not finite stands for an amount that could not be read: keep it so
    // that the result is not computable either (its text would read back as 0).
    if (const double* number = std::get_if<double>(&value); number && !std::isfinite(*number)) return *number;
    return std::get<double>(toNumberValue(value, sep));
  };
  const double a = read(state_.accumulator);
  const double b = read(state_.operand);
  double result = 0;
  switch (state_.pendingOperator) {
    case '+':
      result = a + b;
      break;
    case '-':
      result = a - b;
      break;
    case 'X':
    case '%':
      result = a * b;
      break;
    case '/':
      if (b == 0) {
        state_.accumulator = std::string(kNotComputable);
        return;
      }
      result = a / b;
      break;
    case '=':
      state_.accumulator = state_.operand;
      return;
    default:  // no operator pending: the accumulator stays
      return;
  }
  if (std::isfinite(a) && std::isfinite(b) && std::isfinite(result)) {
    state_.accumulator = result;
  } else {
    state_.accumulator = std::string(kNotComputable);
  }
}

void KeypadEngine::percent() {
  std::string& text = activeText();
  text = numberText(parseNumber(text, calc_.decimalSeparator) / 100, calc_.decimalSeparator);
  state_.inputState = InputState::OPS;
  state_.pendingOperator = '%';
  countOperand();
  requestFocus();
}

void KeypadEngine::clear() {
  setAllTexts(kZeroAmount);
  state_.accumulator = 0.0;
  state_.operand = 0.0;
  // The owner's load step resets the engine too; resetting here keeps the clear key whole
  // for an engine that has no window.
  reset();
  if (hooks_.load) hooks_.load();
  requestFocus();
}

void KeypadEngine::clearEntry() {
  setAllTexts(kZeroAmount);
  state_.decimalEntered = false;
  state_.inputState = InputState::CE;
  requestFocus();
}

}  // namespace varnotel
