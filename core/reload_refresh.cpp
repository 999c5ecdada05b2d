#include "core/reload_refresh.hpp"

#include "core/conversion.hpp"

namespace varnotel {

namespace {

bool namesRow(int row) { return row >= 0 && row < kRowCount; }

bool holdsSameCurrency(const CALC& calc, const ActiveCurrency& before) {
  if (before.row != calc.activeRow || !namesRow(before.row)) return false;
  if (before.row == 0) return true;
  const CurrencyRow& row = calc.table[static_cast<std::size_t>(before.row)];
  return calc.isUsed(before.row) && row.flagIndex == before.flagIndex &&
         row.currencyName == before.currencyName;
}

}  // namespace

ActiveCurrency activeCurrency(const CALC& calc) {
  ActiveCurrency current;
  current.row = calc.activeRow;
  if (calc.isUsed(calc.activeRow)) {
    const CurrencyRow& row = calc.table[static_cast<std::size_t>(calc.activeRow)];
    current.flagIndex = row.flagIndex;
    current.currencyName = row.currencyName;
  }
  return current;
}

void refreshAfterReload(CALC& calc, const ActiveCurrency& before) {
  if (!holdsSameCurrency(calc, before)) calc.activeRow = 0;
  refreshConversions(calc);
}

}  // namespace varnotel
