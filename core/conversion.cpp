#include "core/conversion.hpp"

#include "core/number_text.hpp"

namespace varnotel {

namespace {

// The rate of a row as the number the conversion divides by: 0 when it holds none, and
// +/-infinity when its text lies beyond the range of a double (formatConverted then gives
// "########" in row 0, and 1 ÷ rate is 0, which gives "########" in the row itself).
double rateOf(const CurrencyRow& row, std::string_view separator) {
  return std::get<double>(toNumberValue(row.rate, separator));
}

}  // namespace

void refreshConversions(CALC& calc) {
  const std::string_view sep = calc.decimalSeparator;
  CurrencyRow& euro = calc.table[0];
  const int active = calc.activeRow;
  if (!isRowIndex(active)) return;  // no such row: nothing to convert from

  // Into Euro, at 2 decimals, from the active row's text as the keypad left it.
  if (active != 0) {
    const CurrencyRow& source = calc.table[static_cast<std::size_t>(active)];
    const double r = rateOf(source, sep);
    euro.readoutText = r == 0 ? kNotComputable : formatConverted(source.readoutText, r, 2, sep);
  }
  // From that rounded Euro text into every other used row, each at its own decimals.
  for (int i = 1; i < kRowCount; ++i) {
    if (i == active || !calc.isUsed(i)) continue;
    CurrencyRow& row = calc.table[static_cast<std::size_t>(i)];
    const double r = rateOf(row, sep);
    row.readoutText = r == 0 ? kNotComputable : formatConverted(euro.readoutText, 1.0 / r, row.decimals, sep);
  }
}

}  // namespace varnotel
