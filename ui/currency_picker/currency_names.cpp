#include "ui/currency_picker/currency_names.hpp"

#include "rates/icu/currency_data.hpp"
#include "ui/currency_picker/currency_picker.hpp"

namespace varnotel {

QByteArray interfaceIcuLocale() {
  // The locale whose currency names the picker shows, for the language of the interface.
  return CurrencyPicker::tr("fr", "the ICU locale of this translation").toLatin1();
}

QString currencyName(std::string_view code, const char* icuLocale) {
  const std::u16string name = currencyLongName(code, icuLocale);
  if (name.empty()) return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
  return QString::fromStdU16String(name);
}

}  // namespace varnotel
