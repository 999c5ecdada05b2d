// Brings up the system's own calculator program: raises a running one, or starts one.
#pragma once

#include <span>
#include <string_view>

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

#ifndef _WIN32
// A desktop calculator for X11 and Wayland: the program to start, and the window class names
// (either field of WM_CLASS, compared without case) by which its windows are recognised.
struct DesktopCalculator {
  std::string_view program;
  std::string_view windowClass;
  std::string_view otherWindowClass;  // empty when the program name is the only one
};

// The calculators looked for, in order of preference: the first installed one is started.
std::span<const DesktopCalculator> desktopCalculators();

// True when a WM_CLASS property value (instance and class, each ending with a NUL) names one
// of the desktop calculators.
bool isCalculatorWindowClass(std::string_view wmClass);
#endif

}  // namespace varnotel
