// Brings up the system's own calculator program: raises a running one, or starts one.
#pragma once

namespace varnotel {

// What bringUpSystemCalculator did; the window ignores it, nothing is ever reported to the user.
enum class CalculatorOutcome {
  Raised,    // a calculator window was already there and was brought to the top
  Started,   // none was found and a calculator program was started
  NotFound,  // none was found and none could be started
};

// One implementation per platform (system_calculator_x11.cpp, system_calculator_win.cpp).
// Never blocks: a started calculator runs on its own.
CalculatorOutcome bringUpSystemCalculator();

}  // namespace varnotel
