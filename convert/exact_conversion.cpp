#include "convert/exact_conversion.hpp"

#include <boost/multiprecision/cpp_int.hpp>
#include <optional>
#include <vector>

#include "core/exact_conversion.hpp"
#include "core/exact_decimal.hpp"
#include "core/number_text.hpp"

namespace varnotel {
namespace {

using boost::multiprecision::cpp_int;

// Below this, a whole number has at most 15 digits: what a DecimalNumber holds.
const cpp_int kDecimalLimit("1000000000000000");

// A decimal of at most 15 digits from a whole number times 10^exponent; nothing beyond.
std::optional<DecimalNumber> decimalFrom(cpp_int digits, int exponent) {
  const bool negative = digits < 0;
  if (negative) digits = -digits;
  while (digits != 0 && digits % 10 == 0) {
    digits /= 10;
    ++exponent;
  }
  if (digits >= kDecimalLimit) return std::nullopt;
  return DecimalNumber{negative, digits.convert_to<std::uint64_t>(), exponent};
}

// A quote's sum of rates and their count: its mean's, or its one rate.
struct Summed {
  std::optional<DecimalNumber> sum;
  std::size_t count = 1;
};

Summed summed(const QuotedRate& rate) {
  if (rate.meanOf) return {rate.meanOf->sum, rate.meanOf->rates.size()};
  return {decimalOf(rate.rate), 1};
}

// sum × count, or nothing when either is missing or the product needs more than 15 digits.
std::optional<DecimalNumber> times(const std::optional<DecimalNumber>& sum, std::size_t count) {
  if (!sum) return std::nullopt;
  cpp_int product = sum->digits;
  product *= count;
  return decimalFrom(sum->negative ? -product : product, sum->exponent);
}

}  // namespace

std::string convertedAmount(std::string_view amount, const QuotedRate& from, const QuotedRate& to) {
  const Value source{std::string(amount)};
  if (!from.meanOf && !to.meanOf)
    return convertAmount(source, Value{from.rate}, Value{to.rate}, to.decimals, ".");
  const int places = convertedPlaces(to.decimals);
  const Summed fromSum = summed(from);
  const Summed toSum = summed(to);
  const std::optional<DecimalNumber> multiplier = times(toSum.sum, fromSum.count);
  const std::optional<DecimalNumber> divisor = times(fromSum.sum, toSum.count);
  const std::optional<DecimalNumber> exactAmount = readDecimal(source, ".");
  if (!exactAmount || !multiplier || !divisor) return kNotComputable;
  // A rate of 0 cannot be computed on either side, as convertAmount has it; roundedUnits refuses
  // only a zero divisor.
  if (multiplier->digits == 0) return kNotComputable;
  return convertedText(roundedUnits(*exactAmount, *multiplier, *divisor, places), places, ".");
}

std::optional<DecimalNumber> exactSum(std::span<const double> rates) {
  std::vector<DecimalNumber> terms;
  int exponent = 0;
  for (const double rate : rates) {
    terms.push_back(decimalOf(rate));
    if (terms.size() == 1 || terms.back().exponent < exponent) exponent = terms.back().exponent;
  }
  cpp_int sum = 0;
  for (const DecimalNumber& term : terms) {
    cpp_int aligned = term.digits;
    for (int e = exponent; e < term.exponent; ++e) aligned *= 10;
    sum += term.negative ? -aligned : aligned;
  }
  return decimalFrom(sum, exponent);
}

}  // namespace varnotel
