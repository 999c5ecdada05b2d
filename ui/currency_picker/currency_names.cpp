#include "ui/currency_picker/currency_names.hpp"

#include <unicode/ucurr.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>

#include "rates/rate_document.hpp"
#include "ui/currency_picker/currency_picker.hpp"

namespace varnotel {
namespace {

constexpr int kUsualDecimals = 2;

// The code as ICU takes it: three UTF-16 units and a terminating zero; nothing for another form.
std::optional<std::array<UChar, 4>> icuCode(std::string_view code) {
  if (!isCurrencyCode(code)) return std::nullopt;
  std::array<UChar, 4> units{};
  for (std::size_t i = 0; i < 3; ++i) units[i] = static_cast<UChar>(code[i]);
  return units;
}

}  // namespace

QByteArray interfaceIcuLocale() {
  // The locale whose currency names the picker shows, for the language of the interface.
  return CurrencyPicker::tr("fr", "the ICU locale of this translation").toLatin1();
}

QString currencyName(std::string_view code, const char* icuLocale) {
  QString fallback = QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
  const std::optional<std::array<UChar, 4>> units = icuCode(code);
  if (!units) return fallback;
  UErrorCode status = U_ZERO_ERROR;
  UBool isChoiceFormat = false;
  int32_t length = 0;
  const UChar* name =
      ucurr_getName(units->data(), icuLocale, UCURR_LONG_NAME, &isChoiceFormat, &length, &status);
  if (U_FAILURE(status) || name == nullptr || length <= 0) return fallback;
  return QString(reinterpret_cast<const QChar*>(name), length);
}

int currencyDecimals(std::string_view code) {
  const std::optional<std::array<UChar, 4>> units = icuCode(code);
  if (!units) return kUsualDecimals;
  UErrorCode status = U_ZERO_ERROR;
  const int32_t digits = ucurr_getDefaultFractionDigits(units->data(), &status);
  if (U_FAILURE(status) || digits < 0) return kUsualDecimals;
  return std::min(static_cast<int>(digits), kMostDecimals);
}

}  // namespace varnotel
