// A pasted number that groups its thousands: «1,234.56», «1.234,56», «12,345,678.9».
#pragma once

#include <string>
#include <string_view>

namespace varnotel {

// The text with the thousands groups of its leading number undone, for the paste command.
// Only a leading number that holds both "," and "." is rewritten: the last of the two characters
// is its decimal separator and the other groups its thousands, provided every one of the
// grouping characters stands before the decimal separator and every group after the first has
// exactly three digits. The grouping characters are then dropped and the decimal separator made
// a "."; the rest of the text is kept. Any other text comes back unchanged, to be read as every
// amount text is.
std::string withoutThousandsGroups(std::string_view text);

}  // namespace varnotel
