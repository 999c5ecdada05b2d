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

// Calls the mapped operation on the engine (nothing for KeyOperation::None).
void applyKey(KeypadEngine& engine, const KeyMapping& mapping);

}  // namespace varnotel
