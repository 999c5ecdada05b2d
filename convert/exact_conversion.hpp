// The conversion of one amount from one currency into another, by the window's exact arithmetic.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "convert/quoted_rate.hpp"

namespace varnotel {

// `amount` (an amount text, "." as its decimal point) in `from`'s currency, in `to`'s currency
// at `to.decimals`: amount × to's rate ÷ from's rate computed exactly and rounded once, halves
// up, written as the window's rows write it ("1197.15", "0.", "########"), always with "." as the
// decimal point. One rate each is convertAmount's own conversion; a mean of rates (EcbMean) is
// taken exactly too, as the sum of its rates over their count, each rate as its decimal of 15
// significant digits: amount × sum(to) × count(from) ÷ (sum(from) × count(to)). A mean whose sum
// times the other count needs more than 15 digits (no rate the ECB publishes comes near) is not
// computed: "########".
std::string convertedAmount(std::string_view amount, const QuotedRate& from, const QuotedRate& to);

// The exact sum of the rates, each as its decimal of 15 significant digits, as one decimal;
// nothing when it needs more than 15 digits.
std::optional<DecimalNumber> exactSum(std::span<const double> rates);

}  // namespace varnotel
