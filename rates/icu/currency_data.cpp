#include "rates/icu/currency_data.hpp"

#include <unicode/ucurr.h>

#include <algorithm>
#include <array>
#include <optional>

#include "rates/rate_document.hpp"

namespace varnotel {
namespace {

constexpr std::int16_t kUsualDecimals = 2;

// The code as ICU takes it: three UTF-16 units and a terminating zero; nothing for another form.
std::optional<std::array<UChar, 4>> icuCode(std::string_view code) {
  if (!isCurrencyCode(code)) return std::nullopt;
  std::array<UChar, 4> units{};
  for (std::size_t i = 0; i < 3; ++i) units[i] = static_cast<UChar>(code[i]);
  return units;
}

}  // namespace

std::int16_t currencyDecimals(std::string_view code) {
  const std::optional<std::array<UChar, 4>> units = icuCode(code);
  if (!units) return kUsualDecimals;
  UErrorCode status = U_ZERO_ERROR;
  const int32_t digits = ucurr_getDefaultFractionDigits(units->data(), &status);
  if (U_FAILURE(status) || digits < 0) return kUsualDecimals;
  return static_cast<std::int16_t>(std::min<int32_t>(digits, kMostDecimals));
}

std::u16string currencyLongName(std::string_view code, const char* icuLocale) {
  const std::optional<std::array<UChar, 4>> units = icuCode(code);
  if (!units) return {};
  UErrorCode status = U_ZERO_ERROR;
  UBool isChoiceFormat = false;
  int32_t length = 0;
  const UChar* name =
      ucurr_getName(units->data(), icuLocale, UCURR_LONG_NAME, &isChoiceFormat, &length, &status);
  if (U_FAILURE(status) || name == nullptr || length <= 0) return {};
  return {name, static_cast<std::size_t>(length)};
}

}  // namespace varnotel
