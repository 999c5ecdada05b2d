#include "convert/currency_decimals.hpp"

#include <unicode/ucurr.h>

#include <algorithm>
#include <array>

namespace varnotel {

std::int16_t currencyDecimals(std::string_view code) {
  constexpr std::int16_t kUsual = 2;
  constexpr std::int16_t kMost = 3;
  if (code.size() != 3) return kUsual;
  std::array<UChar, 4> iso{};
  for (std::size_t i = 0; i < 3; ++i) iso[i] = static_cast<UChar>(static_cast<unsigned char>(code[i]));
  UErrorCode status = U_ZERO_ERROR;
  const int32_t digits = ucurr_getDefaultFractionDigits(iso.data(), &status);
  if (U_FAILURE(status) || digits < 0) return kUsual;
  return static_cast<std::int16_t>(std::min<int32_t>(digits, kMost));
}

}  // namespace varnotel
