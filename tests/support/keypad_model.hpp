// A small model of the keypad's arithmetic, written from its rules alone, to check the engine.
//
// It covers the keys of a calculation on numbers that fit: typed numbers, the four operators
// and "=", percent, clear entry and clear. It keeps what the rules say the screen and the
// engine hold, with the C library for the 15-digit rounding of a number read back from its
// text. A "-" that would place a minus sign (after a key that is not a typed number) is
// outside it: the caller never presses one there.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace varnotel {

class KeypadModel {
 public:
  // The number shown, as the text on the screen reads; "########" when `notComputable`.
  double shown() const { return shown_; }
  bool notComputable() const { return shownNotComputable_; }
  // False once a number has grown beyond what the model covers (it then checks nothing).
  bool inRange() const { return inRange_; }

  void typed(double number) {
    shown_ = number;
    shownNotComputable_ = false;
    typing_ = true;
  }

  void percent() {
    shown_ = roundedTo15(shownNumber() / 100);
    shownNotComputable_ = false;
    pending_ = '%';
    ++count_;
    typing_ = false;
  }

  void operatorKey(char op) {
    if (typing_) ++count_;
    if (count_ == 1) {
      accumulator_ = shownNumber();
      accumulatorNotComputable_ = false;
    } else if (count_ == 2) {
      combine();
      count_ = 1;
    }
    pending_ = op;
    typing_ = false;
  }

  void clearEntry() {
    shown_ = 0;
    shownNotComputable_ = false;
    typing_ = false;
  }

  void clear() {
    clearEntry();
    accumulator_ = 0;
    accumulatorNotComputable_ = false;
    count_ = 0;
    pending_ = ' ';
  }

 private:
  // A number read back from its 15-digit text, as every stored number is.
  static double roundedTo15(double x) {
    char text[40];
    std::snprintf(text, sizeof text, "%.14E", x);
    return std::strtod(text, nullptr);
  }

  double shownNumber() const { return shownNotComputable_ ? 0.0 : shown_; }

  void combine() {
    const double a = accumulatorNotComputable_ ? 0.0 : roundedTo15(accumulator_);
    const double b = shownNumber();
    accumulatorNotComputable_ = false;
    switch (pending_) {
      case '+':
        accumulator_ = a + b;
        break;
      case '-':
        accumulator_ = a - b;
        break;
      case 'X':
      case '%':
        accumulator_ = a * b;
        break;
      case '/':
        accumulatorNotComputable_ = b == 0;
        accumulator_ = b == 0 ? 0.0 : a / b;
        break;
      case '=':
        // The operand's text itself becomes the result, shown unchanged.
        accumulator_ = shown_;
        accumulatorNotComputable_ = shownNotComputable_;
        break;
      default:
        inRange_ = false;
        return;
    }
    if (!(std::fabs(accumulator_) < 1e250)) inRange_ = false;
    shownNotComputable_ = accumulatorNotComputable_;
    shown_ = pending_ == '=' ? accumulator_ : roundedTo15(accumulator_);
  }

  double shown_ = 0;
  bool shownNotComputable_ = false;
  double accumulator_ = 0;
  bool accumulatorNotComputable_ = false;
  int count_ = 0;
  char pending_ = ' ';
  bool typing_ = false;
  bool inRange_ = true;
};

// True when `text`, as the screen shows it with `separator` as its decimal separator, is the
// number `expected` and nothing else, read with the C library.
inline bool readsAs(std::string text, std::string_view separator, double expected) {
  for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, at + 1)) {
    text.replace(at, separator.size(), ".");
  }
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && !text.empty() && number == expected;
}

}  // namespace varnotel
