// Windows: the calculator window of class "SciCalc" is brought to the top, or CALC.EXE is started.
#include <windows.h>

#include "ui/platform/system_calculator.hpp"

namespace varnotel {

CalculatorOutcome bringUpSystemCalculator() {
  // No window name: any title matches.
  HWND window = FindWindowA("SciCalc", nullptr);
  if (window != nullptr) {
    BringWindowToTop(window);  // the whole handle, whatever its value
    return CalculatorOutcome::Raised;
  }
  // Show command 8 (SW_SHOWNA): the calculator appears without taking the activation.
  const UINT result = WinExec("CALC.EXE", SW_SHOWNA);
  return result > 31 ? CalculatorOutcome::Started : CalculatorOutcome::NotFound;
}

}  // namespace varnotel
