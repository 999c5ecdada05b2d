// Test helper: what the keypad engine shows after each line of typed keys, for the window's tests.
//
// Each line of standard input is one sequence typed after the clear key; "R" stands for Enter
// and "X" for Escape (the clear key), every other character is typed as it is. Each line of
// standard output is the active amount after that sequence, with "." as the decimal separator.
#include <cstdint>
#include <iostream>
#include <string>

#include "core/currency_table.hpp"
#include "engine/key_mapping.hpp"
#include "engine/keypad_engine.hpp"

int main() {
  varnotel::CALC calc;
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
    std::cout << calc.table[static_cast<std::size_t>(calc.activeRow)].readoutText << '\n';
  }
  return 0;
}
