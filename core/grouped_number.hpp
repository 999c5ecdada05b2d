// A pasted number as people write it: grouped thousands («1,234.56», «1.234,56», «1'234.56»),
// a currency sign or code beside it («€ 1.234,56», «CHF 12»), no-break spaces and minus signs.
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

// The UTF-8 text of a pasted amount made readable by the leading-number scan, then passed
// through withoutThousandsGroups:
// - blanks (space, tab, line feed), no-break and narrow no-break spaces are skipped before the
//   number and inside it;
// - one currency sign («€», «$», «£», «¥») or three capital letters not followed by a letter
//   («EUR», «CHF») before the number are skipped, as is one after it (the scan ends there);
// - one sign, "+", "-" or the minus sign U+2212, before or after the currency sign;
// - an apostrophe (U+0027 or U+2019) between groups of three digits of the whole part
//   («1'234'567.5») is dropped; any other apostrophe ends the number.
// A text without these forms reads as its withoutThousandsGroups text does. Linear time.
std::string readablePastedNumber(std::string_view text);

}  // namespace varnotel
