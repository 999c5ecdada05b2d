// The keyboard mapping: which keypad operation a typed character calls, and whether it is discarded.
#pragma once

#include <cstdint>

namespace varnotel {

class KeypadEngine;

enum class KeyOperation { None, Digit, DecimalPoint, Operator, Percent, Clear, ClearEntry };

struct KeyMapping {
  KeyOperation operation = KeyOperation::None;
  char argument = 0;     // the digit '0'..'9' or the operator symbol '/', '+', 'X', '-', '='
  bool discard = false;  // true only for Enter: the focused control must not receive it
};

inline constexpr std::uint16_t kEnterCode = 13;

// The mapping of one typed character code.
KeyMapping mapKey(std::uint16_t characterCode);

// Types one character on the engine: calls the operation it maps to (nothing for a character
// the mapping leaves alone). True when the key is discarded: the focused control must not see it.
bool typeKey(KeypadEngine& engine, std::uint16_t characterCode);

}  // namespace varnotel
