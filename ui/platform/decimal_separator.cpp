#include "ui/platform/decimal_separator.hpp"

#include <QLocale>

namespace varnotel {

std::string userDecimalSeparator() {
  const QString separator = QLocale().decimalPoint();
  return separator.isEmpty() ? std::string(".") : separator.toStdString();
}

}  // namespace varnotel
