#include "core/row_navigation.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

namespace varnotel {
namespace {

// A table whose used rows are `used`, every other row of 1..19 unused.
CALC tableWith(std::initializer_list<int> used, int activeRow) {
  CALC calc;
  for (int row = 1; row < kRowCount; ++row) calc.table[static_cast<std::size_t>(row)].flagIndex = kUnusedFlag;
  for (const int row : used) calc.table[static_cast<std::size_t>(row)].flagIndex = 5;
  calc.activeRow = static_cast<std::int16_t>(activeRow);
  return calc;
}

TEST(SteppedRow, MovesAmongTheEuroRowAndTheUsedRows) {
  struct Case {
    const char* name;
    std::initializer_list<int> used;
    int active;
    RowStep step;
    std::optional<std::int16_t> row;
  };
  const Case cases[] = {
      {"down from the Euro row", {1, 2, 3}, 0, RowStep::Next, 1},
      {"down to the next used row", {1, 2, 3}, 1, RowStep::Next, 2},
      {"down on the last used row stays", {1, 2, 3}, 3, RowStep::Next, std::nullopt},
      {"up to the Euro row", {1, 2, 3}, 1, RowStep::Previous, 0},
      {"up on the Euro row stays", {1, 2, 3}, 0, RowStep::Previous, std::nullopt},
      {"home", {1, 2, 3}, 3, RowStep::First, 0},
      {"home on the Euro row stays", {1, 2, 3}, 0, RowStep::First, std::nullopt},
      {"end", {1, 2, 3}, 0, RowStep::Last, 3},
      {"end on the last used row stays", {1, 2, 3}, 3, RowStep::Last, std::nullopt},
      {"down with no used row stays", {}, 0, RowStep::Next, std::nullopt},
      {"end with no used row stays", {}, 0, RowStep::Last, std::nullopt},
      {"all nineteen used: down to row 19",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
       18,
       RowStep::Next,
       19},
      // After a deletion the active row may be unused and hidden; the keys lead back to the rows shown.
      {"down from an unused active row", {1, 2}, 4, RowStep::Next, std::nullopt},
      {"up from an unused active row", {1, 2}, 4, RowStep::Previous, 2},
      {"end from an unused active row", {1, 2}, 4, RowStep::Last, 2},
      {"home from an unused active row", {1, 2}, 4, RowStep::First, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(steppedRow(tableWith(c.used, c.active), c.step), c.row);
  }
}

TEST(FirstFreeRow, IsTheFirstUnusedRowOrNone) {
  EXPECT_EQ(firstFreeRow(tableWith({}, 0)), 1);
  EXPECT_EQ(firstFreeRow(tableWith({1, 2, 3}, 0)), 4);
  EXPECT_EQ(firstFreeRow(tableWith({1, 3}, 0)), 2);
  EXPECT_EQ(firstFreeRow(tableWith({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, 0)),
            std::nullopt);
}

}  // namespace
}  // namespace varnotel
