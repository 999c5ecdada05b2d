// The desktop calculators of X11 and Wayland desktops that the system-calculator command looks for.
#pragma once

#include <span>
#include <string_view>

namespace varnotel {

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

}  // namespace varnotel
