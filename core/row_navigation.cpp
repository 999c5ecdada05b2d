#include "core/row_navigation.hpp"

namespace varnotel {

namespace {

// Row 0 and the used rows are the ones the keyboard can make active.
bool isReachable(const CALC& calc, int row) { return row == 0 || calc.isUsed(row); }

std::optional<std::int16_t> differentRow(const CALC& calc, int row) {
  if (row == calc.activeRow) return std::nullopt;
  return static_cast<std::int16_t>(row);
}

}  // namespace

std::optional<std::int16_t> steppedRow(const CALC& calc, RowStep step) {
  const int active = isRowIndex(calc.activeRow) ? calc.activeRow : 0;
  switch (step) {
    case RowStep::First:
      return differentRow(calc, 0);
    case RowStep::Last:
      for (int row = kRowCount - 1; row > 0; --row) {
        if (isReachable(calc, row)) return differentRow(calc, row);
      }
      return differentRow(calc, 0);
    case RowStep::Previous:
      for (int row = active - 1; row >= 0; --row) {
        if (isReachable(calc, row)) return differentRow(calc, row);
      }
      return std::nullopt;
    case RowStep::Next:
      for (int row = active + 1; row < kRowCount; ++row) {
        if (isReachable(calc, row)) return differentRow(calc, row);
      }
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::int16_t> firstFreeRow(const CALC& calc) {
  for (int row = static_cast<int>(kFirstUserRow); row < kRowCount; ++row) {
    if (!calc.isUsed(row)) return static_cast<std::int16_t>(row);
  }
  return std::nullopt;
}

}  // namespace varnotel
