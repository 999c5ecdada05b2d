#include "core/exact_conversion.hpp"

#include "core/number_text.hpp"

namespace varnotel {

ExactAmount::ExactAmount(const Value& amount, const Value& amountRate, std::string_view separator)
    : separator_(separator) {
  const double rate = parseNumber(amountRate, separator);
  const double a = parseNumber(amount, separator);
  computable_ = rate != 0 && isReadable(rate) && isReadable(a);
  if (!computable_) return;
  amount_ = decimalOf(a);
  rate_ = decimalOf(rate);
}

std::string ExactAmount::in(const Value& targetRate, std::int16_t decimals) const {
  const double to = parseNumber(targetRate, separator_);
  if (!computable_ || to == 0 || !isReadable(to)) return kNotComputable;
  const int places = convertedPlaces(decimals);
  return convertedText(roundedUnits(amount_, decimalOf(to), rate_, places), places, separator_);
}

std::string convertAmount(const Value& amount, const Value& amountRate, const Value& targetRate,
                          std::int16_t decimals, std::string_view separator) {
  return ExactAmount(amount, amountRate, separator).in(targetRate, decimals);
}

}  // namespace varnotel
