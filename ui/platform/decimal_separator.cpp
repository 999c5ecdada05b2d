#include "ui/platform/decimal_separator.hpp"

#include <QLocale>

namespace varnotel {

std::string userDecimalSeparator() { return usableDecimalSeparator(QLocale().decimalPoint().toStdString()); }

// Amount texts are read back with "." and "," as decimal points only, so a number written with
// any other separator (the Arabic U+066B, say) would lose its fraction when read back, and
// every rate below 1 would read as 0. Such a locale writes its numbers with ".".
std::string usableDecimalSeparator(const std::string& localeSeparator) {
  return localeSeparator == "," ? localeSeparator : std::string(".");
}

}  // namespace varnotel
