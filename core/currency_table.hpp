// The shared state: the currency table with each row's shown state, and the scalars beside it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/value.hpp"

namespace varnotel {

inline constexpr std::int16_t kRowCount = 20;  // row 0 is the Euro, rows 1..19 are the user's
inline constexpr std::size_t kFirstUserRow = 1;
inline constexpr std::size_t kRows = kRowCount;                    // kRowCount as an index bound
inline constexpr std::size_t kMaxRecords = kRows - kFirstUserRow;  // the user's rows
inline constexpr std::int16_t kUnusedFlag = -1;

// True for a row of the table, the Euro's included: 0..19.
constexpr bool isRowIndex(int row) { return row >= 0 && row < kRowCount; }

struct CurrencyRow {
  std::int16_t flagIndex = 0;  // palette index 0..41; kUnusedFlag marks an unused row
  std::string currencyName;    // UTF-8
  std::int16_t decimals = 0;
  Value rate;  // units per Euro: a number after a load, the typed text after the dialog
  std::string readoutText = kZeroAmount;

  bool used() const { return flagIndex != kUnusedFlag; }
};

// What the main window shows for rows 1..19; only the settings load writes it.
struct ShownState {
  std::optional<std::int16_t> shownFlag;  // palette entry whose picture the flag shows, or none
  std::string flagTag;                    // the flag's tool tip
  bool flagBordered = false;              // once a reset gives the border it stays
  std::string shownName;
  bool readoutVisible = true;
};

using CurrencyTable = std::array<CurrencyRow, kRowCount>;
using ShownTable = std::array<ShownState, kRowCount>;  // index 0 is never used

// The one shared state object, created at start-up and passed by reference.
struct CALC {
  CurrencyTable table;
  ShownTable shown;
  std::int16_t activeRow = 0;
  std::int16_t configRow = 0;
  std::string settingsPath;
  std::string decimalSeparator = ".";  // the user's, taken once from the platform

  // True for a row of the user's (1..19) that holds a currency.
  bool isUsed(int row) const {
    return row >= static_cast<int>(kFirstUserRow) && isRowIndex(row) &&
           table[static_cast<std::size_t>(row)].used();
  }
};

}  // namespace varnotel
