// One amount from one currency into another through the exact Euro amount, rounded once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/exact_decimal.hpp"
#include "core/value.hpp"

namespace varnotel {

// `amount` in a currency of `amountRate` units per Euro, converted into a currency of
// `targetRate` units per Euro and written with `decimals` places as formatConverted writes its
// result. The amount is read as parseNumber reads it (any amount text, "," or "."), the two rates
// as toNumberValue reads them (a number, a text or empty); each number is taken as its decimal of
// at most 15 significant digits (the digits numberText writes for it), and
//     floor(amount × targetRate × 10^places ÷ amountRate + 1/2) ÷ 10^places
// is computed exactly: the Euro amount amount ÷ amountRate is never rounded, the target rate
// multiplies (no rounded 1 ÷ rate), halves go upward. For the euro's legacy currencies that is
// Council Regulation (EC) No 1103/97's rule (art. 4: through the euro amount, rounded to no fewer
// than three decimals if at all, with the conversion rates and never their inverses; art. 5:
// halves rounded up); for any other currency, the exact cross rate. A Euro amount has the rate 1.
// "########" where a rate reads as 0, where a number cannot be read (beyond the range of a
// double) and where the result lies beyond that range; "0." for a zero result. Decimals outside
// 0 to 4 are held to that range (convertedPlaces).
std::string convertAmount(const Value& amount, const Value& amountRate, const Value& targetRate,
                          std::int16_t decimals, std::string_view separator);

// The same conversion with the amount and its rate read once, for one amount shown in many
// currencies: ExactAmount(amount, amountRate, separator).in(targetRate, decimals) is
// convertAmount(amount, amountRate, targetRate, decimals, separator).
class ExactAmount {
 public:
  ExactAmount(const Value& amount, const Value& amountRate, std::string_view separator);
  std::string in(const Value& targetRate, std::int16_t decimals) const;

 private:
  std::string separator_;
  std::optional<DecimalNumber> amount_;
  std::optional<DecimalNumber> rate_;  // nothing for a rate that cannot be read or reads as 0
};

}  // namespace varnotel
