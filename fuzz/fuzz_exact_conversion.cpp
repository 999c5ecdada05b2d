// Fuzz target: the exact conversion of an amount between two currencies, against an independent
// reference (tests/support/converted_reference.hpp: 128-bit integers and the C library's decimals).
//
// Input: byte 0 picks the decimal separator, byte 1 the decimals (as a signed byte, so also
// below 0 and above 4), byte 2 how the rates come: bit 0 the amount's rate and bit 1 the target
// rate from the shipped rates (every rate of the ECB's history and daily document and the 21
// fixed rates), picked by bytes 3-5 and 6-8; bit 2 the rates as numbers rather than texts. The
// rest is "amount\0amount's rate\0target rate", the rates optional.
// Properties: the text is showable; "########" exactly where a rate reads as 0 or a number cannot
// be read, or the result lies beyond the range of a double; elsewhere, where the reference reaches,
// its text exactly. The integers are bounded, so no input hangs or grows memory.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/exact_conversion.hpp"
#include "core/number_text.hpp"
#include "fuzz/fuzz_check.hpp"
#include "tests/support/converted_reference.hpp"
#include "tests/support/shipped_rates.hpp"

namespace {

using varnotel::Value;
using varnotel::fuzz::require;

const std::vector<std::string>& shippedRates() {
  static const std::vector<std::string> rates =
      varnotel::test_rates::shippedRates(VARNOTEL_SHIPPED_HISTORY, VARNOTEL_SHIPPED_DAILY);
  return rates;
}

std::size_t pick(const std::uint8_t* bytes) {
  const std::size_t n = (std::size_t{bytes[0]} << 16) | (std::size_t{bytes[1]} << 8) | bytes[2];
  return n % shippedRates().size();
}

// The i-th field of "a\0b\0c", or `missing` where the input has fewer.
std::string field(std::string_view rest, int i, std::string_view missing) {
  for (; i > 0; --i) {
    const std::size_t nul = rest.find('\0');
    if (nul == std::string_view::npos) return std::string(missing);
    rest.remove_prefix(nul + 1);
  }
  return std::string(rest.substr(0, rest.find('\0')));
}

Value rateValue(const std::string& text, bool asNumber, std::string_view separator) {
  if (!asNumber) return Value{text};
  return Value{varnotel::parseNumber(Value{text}, separator)};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  require(shippedRates().size() > 100'000, "the shipped rates are read");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 9) return 0;
  const std::string_view separator = varnotel::fuzz::separatorFor(data[0]);
  const auto decimals = static_cast<std::int16_t>(static_cast<std::int8_t>(data[1]));
  const std::uint8_t how = data[2];
  const std::string_view rest(reinterpret_cast<const char*>(data + 9), size - 9);
  const std::string amount = field(rest, 0, "");
  const std::string fromText = (how & 1) != 0 ? shippedRates()[pick(data + 3)] : field(rest, 1, "1");
  const std::string toText = (how & 2) != 0 ? shippedRates()[pick(data + 6)] : field(rest, 2, "1");
  const bool asNumbers = (how & 4) != 0;
  const Value fromRate = rateValue(fromText, asNumbers, separator);
  const Value toRate = rateValue(toText, asNumbers, separator);

  const std::string got = varnotel::convertAmount(Value{amount}, fromRate, toRate, decimals, separator);
  require(!got.empty() && got.size() <= 40 && !varnotel::fuzz::showsNonFinite(got), "showable", got);

  const double a = varnotel::parseNumber(Value{amount}, separator);
  const double from = varnotel::parseNumber(fromRate, separator);
  const double to = varnotel::parseNumber(toRate, separator);
  if (from == 0 || to == 0 || !std::isfinite(from) || !std::isfinite(to) || !std::isfinite(a)) {
    require(got == varnotel::kNotComputable, "######## where nothing can be computed", got);
    return 0;
  }
  namespace reference = varnotel::reference;
  const int places = decimals < 0 ? 0 : decimals > 4 ? 4 : decimals;
  const std::optional<std::string> expected =
      reference::convertedText(reference::decimalOfNumber(a), reference::decimalOfNumber(to),
                               reference::decimalOfNumber(from), places, separator);
  require(
      !expected || got == *expected, "the exact conversion",
      amount + " from " + fromText + " to " + toText + ": " + got + " instead of " + expected.value_or(""));
  return 0;
}
