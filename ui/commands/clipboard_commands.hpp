// The copy and paste commands: the active row's amount to and from the system clipboard.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/currency_table.hpp"

namespace varnotel {

// The paste reads at most this many characters of the clipboard's text. No number a person
// pastes comes near it, and the clipboard may hold megabytes that could only cost time and memory.
inline constexpr std::size_t kPastedTextLimit = 65536;

// Puts the readoutText of row activeRow on the system clipboard as plain text.
void copyAmount(const CALC& calc);

// Reads the clipboard's plain text and writes pastedAmountText of it into row activeRow's
// readoutText. Touches nothing else: the caller shows the new text and moves the focus.
void pasteAmount(CALC& calc);

// The amount text a pasted clipboard text becomes: the leading number of its first
// kPastedTextLimit bytes as people write it (readablePastedNumber: currency signs, spaces and
// apostrophes skipped, thousands groups undone) and otherwise commas read as points, written by
// numberText; "0" for a text without a number,
// "########" for a number beyond the range of a double.
std::string pastedAmountText(std::string_view clipboardText, std::string_view separator);

}  // namespace varnotel
