/*
 * Carries the active currency across a reload of the table. The caller takes a snapshot with
 * activeCurrency before the load overwrites the rows, then hands it to refreshAfterReload, which
 * looks for the same flag and name in the new rows. Conversions are recomputed last, from
 * whichever row ended up active.
 */
#include "core/reload_refresh.hpp"

#include "core/conversion.hpp"

namespace varnotel {

namespace {

bool holdsCurrency(const CALC& calc, int row, const ActiveCurrency& currency) {
  const CurrencyRow& held = calc.table[static_cast<std::size_t>(row)];
  return calc.isUsed(row) && held.flagIndex == currency.flagIndex &&
         held.currencyName == currency.currencyName;
}

bool holdsSameCurrency(const CALC& calc, const ActiveCurrency& before) {
  if (before.row != calc.activeRow || !isRowIndex(before.row)) return false;
  return before.row == 0 || holdsCurrency(calc, before.row, before);
}

// The one row other than the old active row that holds the currency now, or -1 when none
// or several do (or the active row held none).
int soleOtherRow(const CALC& calc, const ActiveCurrency& before) {
  if (before.flagIndex == kUnusedFlag) return -1;
  int found = -1;
  for (int row = 1; row < kRowCount; ++row) {
    if (row == before.row || !holdsCurrency(calc, row, before)) continue;
    if (found != -1) return -1;
    found = row;
  }
  return found;
}

}  // namespace

ActiveCurrency activeCurrency(const CALC& calc) {
  ActiveCurrency current;
  current.row = calc.activeRow;
  // An unused active row leaves flagIndex at kUnusedFlag, which later stops soleOtherRow from
  // searching.
  if (calc.isUsed(calc.activeRow)) {
    const CurrencyRow& row = calc.table[static_cast<std::size_t>(calc.activeRow)];
    current.flagIndex = row.flagIndex;
    current.currencyName = row.currencyName;
  }
  return current;
}

ReloadOutcome refreshAfterReload(CALC& calc, const ActiveCurrency& before) {
  ReloadOutcome outcome = ReloadOutcome::Kept;
  if (!holdsSameCurrency(calc, before)) {
    const int moved = isRowIndex(calc.activeRow) ? soleOtherRow(calc, before) : -1;
    if (moved != -1) {
      // Copy before activeRow changes, since it still indexes the source. With row 3 deleted and
      // row 5 active, row 5's amount goes to row 4; a load leaves readoutText alone, even in rows
      // it resets.
      calc.table[static_cast<std::size_t>(moved)].readoutText =
          calc.table[static_cast<std::size_t>(calc.activeRow)].readoutText;
      calc.activeRow = static_cast<std::int16_t>(moved);
      outcome = ReloadOutcome::Moved;
    } else {
      calc.activeRow = 0;
      outcome = ReloadOutcome::FellBack;
    }
  }
  // Needed for Kept too, as the reload may have changed rates.
  refreshConversions(calc);
  return outcome;
}

}  // namespace varnotel
