#include "core/exact_conversion.hpp"

#include "core/number_text.hpp"

namespace varnotel {

namespace {

// A rate as a decimal: nothing where it cannot be read or reads as 0.
std::optional<DecimalNumber> rateOf(const Value& rate, std::string_view separator) {
  std::optional<DecimalNumber> d = readDecimal(rate, separator);
  if (d && d->digits == 0) d.reset();
  return d;
}

}  // namespace

ExactAmount::ExactAmount(const Value& amount, const Value& amountRate, std::string_view separator)
    : separator_(separator), amount_(readDecimal(amount, separator)), rate_(rateOf(amountRate, separator)) {}

std::string ExactAmount::in(const Value& targetRate, std::int16_t decimals) const {
  const std::optional<DecimalNumber> to = rateOf(targetRate, separator_);
  if (!amount_ || !rate_ || !to) return kNotComputable;
  const int places = convertedPlaces(decimals);
  return convertedText(roundedUnits(*amount_, *to, *rate_, places), places, separator_);
}

std::string convertAmount(const Value& amount, const Value& amountRate, const Value& targetRate,
                          std::int16_t decimals, std::string_view separator) {
  return ExactAmount(amount, amountRate, separator).in(targetRate, decimals);
}

}  // namespace varnotel
