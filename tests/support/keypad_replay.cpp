// Test helper: what the keypad engine shows after each line of typed keys, for the window's tests.
//
// The table is the random key test's: the Euro row active and row 1 the French franc (rate
// 6.55957, 2 decimals), which every operator converts the Euro amount into. Each line of standard
// input is one sequence typed after the clear key; "R" stands for Enter and "X" for Escape (the
// clear key), every other character is typed as it is. Each line of standard output is the active
// amount after that sequence, a tab, and row 1's amount, with "." as the decimal separator.
#include <cstdint>
#include <iostream>
#include <string>

#include "core/currency_table.hpp"
#include "engine/key_mapping.hpp"
#include "engine/keypad_engine.hpp"
#include "tests/support/test_table.hpp"

int main() {
  varnotel::CALC calc;
  varnotel::test_table::fill(calc.table, {{11, "FRF", 6.55957, 2}});
  varnotel::KeypadEngine engine(calc, varnotel::KeypadHooks{});
  std::string line;
  while (std::getline(std::cin, line)) {
    engine.clear();
    for (const char key : line) {
      if (key == 'X')
        engine.clear();
      else
        varnotel::typeKey(engine, key == 'R' ? varnotel::kEnterCode : static_cast<std::uint16_t>(key));
    }
    std::cout << calc.table[static_cast<std::size_t>(calc.activeRow)].readoutText << '\t'
              << calc.table[1].readoutText << '\n';
  }
  return 0;
}
