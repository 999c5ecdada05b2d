// The rate text of a published document: whether it is a rate the table can hold, and which.
#pragma once

#include <optional>
#include <string_view>

namespace varnotel {

// The rate a published text gives, as the table stores it: the text read like every rate of the
// table (and rounded like it to 15 significant digits), so that the table's save writes it back
// in its usual form ("0.84638" saves as " 0.84638 "). Nothing unless the text, blanks around it
// aside, is a plain decimal number (digits with at most one "." and an optional exponent, no
// sign) whose value is positive and finite: "1e999", "-1", "0", "nan" and "" give nothing.
std::optional<double> readPublishedRate(std::string_view text);

}  // namespace varnotel
