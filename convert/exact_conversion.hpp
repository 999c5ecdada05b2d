// The conversion of one amount from one currency into another, by the window's arithmetic.
#pragma once

#include <string>
#include <string_view>

#include "convert/quoted_rate.hpp"

namespace varnotel {

// `amount` (an amount text, "." as its decimal point) in `from`'s currency, in `to`'s currency
// at `to.decimals`, as the window's rows show it: the text formatConverted writes ("1197.15",
// "0.", "########"), always with "." as the decimal point.
std::string convertedAmount(std::string_view amount, const QuotedRate& from, const QuotedRate& to);

}  // namespace varnotel
