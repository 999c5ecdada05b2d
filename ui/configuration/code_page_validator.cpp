#include "ui/configuration/code_page_validator.hpp"

#include "core/code_page.hpp"

namespace varnotel {

QValidator::State CodePageValidator::validate(QString& input, int& /*position*/) const {
  if (input.contains(u'\r') || input.contains(u'\n')) return Invalid;
  return fitsWindows1252(input.toStdString()) ? Acceptable : Invalid;
}

}  // namespace varnotel
