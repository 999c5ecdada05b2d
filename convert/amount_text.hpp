// An amount typed outside the window (a command line, a search, a line of a file), read whole.
#pragma once

#include <string>
#include <string_view>

namespace varnotel {

enum class AmountError {
  None,
  NotAnAmount,  // anything but a number standing alone
  BeyondRange,  // a number a double cannot hold («1E400»), which no row could show
};

struct AmountRead {
  AmountError error = AmountError::None;
  std::string text;  // the number in the amount texts' own form: "-1234.5", "1.5E+20" kept as typed
};

// A number and nothing else, blanks around it aside: an optional sign, digits with one "." or ","
// as the decimal separator, or thousands grouped as the paste command reads them («1,234.56»,
// «1.234,56»), and an optional exponent («1.5E3»). Linear in the text's length.
AmountRead readAmount(std::string_view text);

}  // namespace varnotel
