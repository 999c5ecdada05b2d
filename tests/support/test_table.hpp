// Test helper: a currency table whose rows 1.. hold the given currencies, the others unused.
#pragma once

#include <cstdint>
#include <vector>

#include "core/currency_table.hpp"
#include "core/value.hpp"

namespace varnotel::test_table {

struct Currency {
  std::int16_t flag;
  const char* name;
  Value rate;
  std::int16_t decimals = 2;
};

// Rows 1.. take the currencies' flag, name, rate and decimals, in order; every later row is
// marked unused. Row 0 and every amount are left as they are.
inline void fill(CurrencyTable& table, const std::vector<Currency>& currencies) {
  for (std::size_t r = 1; r < table.size(); ++r) {
    CurrencyRow& row = table[r];
    if (r > currencies.size()) {
      row.flagIndex = kUnusedFlag;
      continue;
    }
    const Currency& c = currencies[r - 1];
    row.flagIndex = c.flag;
    row.currencyName = c.name;
    row.rate = c.rate;
    row.decimals = c.decimals;
  }
}

// A table whose rows 1.. hold the currencies and whose other rows are unused.
inline CurrencyTable of(const std::vector<Currency>& currencies) {
  CurrencyTable table;
  fill(table, currencies);
  return table;
}

}  // namespace varnotel::test_table
