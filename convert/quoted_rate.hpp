// A currency's rate as an answer outside the window gives it: units per euro, where it comes from
// and the day it is of.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/exact_decimal.hpp"

namespace varnotel {

enum class RateKind {
  Euro,       // the euro itself, 1
  Ecb,        // the ECB's rate of `date`
  EcbAbsent,  // the ECB's rate of `date`, which later publications lack (a currency it stopped)
  EcbMean,    // the mean of the ECB's rates published in the period `date` ("2020-03" or "2020")
  Fixed,      // a legacy currency's irrevocable rate, since `date` (the day it joined the euro)
  Pegged,     // a pegged currency's parity with the euro, since `date` (the day it took effect)
  Typed,      // the user's own rate in the table
};

// The rates a mean is taken of, and their exact sum (each rate as its decimal of 15 digits);
// nothing for a sum that needs more than 15 digits.
struct RateMean {
  std::vector<double> rates;
  std::optional<DecimalNumber> sum;
};

struct QuotedRate {
  std::string code;  // the row's name without blanks around it, or the currency's code
  RateKind kind = RateKind::Euro;
  std::string date;  // "YYYY-MM-DD", or the period of a mean; empty for Euro and Typed
  std::int16_t decimals = 2;
  double rate = 1;  // units per euro (for a mean, the mean as a double, to be shown)
  // For EcbMean: the rates of the period's days, whose exact mean the conversion uses.
  std::shared_ptr<const RateMean> meanOf;
};

}  // namespace varnotel
