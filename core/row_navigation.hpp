// The rows the keyboard reaches: one step of the active row among row 0 and the used rows, and
// the first free row a new currency goes to.
#pragma once

#include <cstdint>
#include <optional>

#include "core/currency_table.hpp"

namespace varnotel {

// A move of the active row: one row up or down, or to the Euro row or the last used row.
enum class RowStep : std::uint8_t { Previous, Next, First, Last };

// The row `step` leads to from calc.activeRow among row 0 and the used rows; nothing when it
// stays where it is (Previous on row 0, Next on the last used row). An active row that is no
// longer used (after a deletion) steps to the used rows around its place.
std::optional<std::int16_t> steppedRow(const CALC& calc, RowStep step);

// The first of rows 1 to 19 that holds no currency; nothing when all nineteen are used.
std::optional<std::int16_t> firstFreeRow(const CALC& calc);

}  // namespace varnotel
