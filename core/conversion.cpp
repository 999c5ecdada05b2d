#include "core/conversion.hpp"

#include "core/exact_conversion.hpp"
#include "core/number_text.hpp"

namespace varnotel {

namespace {

// The rate of a row as a number: 0 when it holds none, and +/-infinity when its text lies
// beyond the range of a double; either gives "########" in the row.
double rateOf(const CurrencyRow& row, std::string_view separator) {
  return std::get<double>(toNumberValue(row.rate, separator));
}

}  // namespace

void refreshConversions(CALC& calc) {
  const std::string_view sep = calc.decimalSeparator;
  CurrencyRow& euro = calc.table[0];
  const int active = calc.activeRow;
  if (!isRowIndex(active)) return;  // no such row: nothing to convert from
  const CurrencyRow& source = calc.table[static_cast<std::size_t>(active)];

  // Into Euro, at 2 decimals, from the active row's text as the keypad left it.
  if (active != 0) {
    const double r = rateOf(source, sep);
    euro.readoutText = r == 0 ? kNotComputable : formatConverted(source.readoutText, r, 2, sep);
  }
  // Every other used row from the exact Euro amount: the active row's amount by its own rate and
  // the row's, rounded once at the row's decimals, never through the rounded Euro text. From the
  // Euro row's text as typed when it is the active row. Where the Euro row could not be computed,
  // the rows read its "########" as 0.
  const bool noEuroAmount = active != 0 && euro.readoutText == kNotComputable;
  const ExactAmount amount(source.readoutText, active == 0 ? Value{1.0} : source.rate, sep);
  for (int i = 1; i < kRowCount; ++i) {
    if (i == active || !calc.isUsed(i)) continue;
    CurrencyRow& row = calc.table[static_cast<std::size_t>(i)];
    if (noEuroAmount) {
      const double r = rateOf(row, sep);
      row.readoutText = r == 0 || !isReadable(r) ? kNotComputable : kZeroAmount;
    } else {
      row.readoutText = amount.in(row.rate, row.decimals);
    }
  }
}

}  // namespace varnotel
