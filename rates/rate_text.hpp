// The rate text of a published document: whether it is a rate the table can hold, and which.
#pragma once

#include <optional>
#include <string_view>

namespace varnotel {

// The rate a published text gives, as the table stores it: the text read like every rate of the
// table, rounded to the 15 significant digits the table's save writes, so that a save writes it
// in its usual form ("0.84638" saves as " 0.84638 ") and a reload gives back the same number.
// Nothing unless the text, blanks around it aside, is a plain decimal number (digits with at
// most one "." and an optional exponent, no sign) whose value is positive and finite: "1e999",
// "-1", "0", "nan" and "" give nothing.
std::optional<double> readPublishedRate(std::string_view text);

}  // namespace varnotel
