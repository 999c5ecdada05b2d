// The Windows system-calculator command against real windows: a "SciCalc" window is raised,
// and without one CALC.EXE is started, or nothing happens when there is none.
#include <windows.h>
// The process list's header needs the types windows.h declares.
#include <tlhelp32.h>
// GoogleTest after the system headers.
#include <gtest/gtest.h>

#include <set>

#include "tests/support/test_files.hpp"
#include "ui/platform/system_calculator.hpp"

namespace varnotel {
namespace {

LRESULT CALLBACK defaultProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  return DefWindowProcW(window, message, w, l);
}

// A visible top-level window of a class registered for the test.
class TopLevelWindow {
 public:
  explicit TopLevelWindow(const wchar_t* className) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = defaultProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = className;
    RegisterClassW(&windowClass);  // fails harmlessly when a window made the class already
    handle_ = CreateWindowExW(0, className, className, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                              nullptr, nullptr, windowClass.hInstance, nullptr);
  }
  ~TopLevelWindow() { DestroyWindow(handle_); }
  TopLevelWindow(const TopLevelWindow&) = delete;
  TopLevelWindow& operator=(const TopLevelWindow&) = delete;
  HWND handle() const { return handle_; }

 private:
  HWND handle_ = nullptr;
};

// The ids of the running processes whose program is calc.exe.
std::set<DWORD> calculatorProcesses() {
  std::set<DWORD> ids;
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return ids;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
    if (lstrcmpiW(entry.szExeFile, L"calc.exe") == 0) ids.insert(entry.th32ProcessID);
  }
  CloseHandle(snapshot);
  return ids;
}

void endProcess(DWORD id) {
  const HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id);
  if (process == nullptr) return;
  TerminateProcess(process, 0);
  WaitForSingleObject(process, 5000);
  CloseHandle(process);
}

TEST(SystemCalculatorWin, RaisesTheSciCalcWindowAboveTheOthers) {
  const TopLevelWindow calculator(L"SciCalc");
  const TopLevelWindow other(L"VarnotelOther");  // made last, so it starts on top
  ASSERT_NE(calculator.handle(), nullptr);
  ASSERT_NE(other.handle(), nullptr);
  ASSERT_EQ(GetTopWindow(nullptr), other.handle());
  const std::set<DWORD> before = calculatorProcesses();

  EXPECT_EQ(bringUpSystemCalculator(), CalculatorOutcome::Raised);
  EXPECT_EQ(GetTopWindow(nullptr), calculator.handle());
  EXPECT_EQ(calculatorProcesses(), before) << "a second calculator was started";
}

// WinExec looks for CALC.EXE where SearchPath does: the program's folder, the current one,
// the system folders and PATH. Debian's Wine has none, so it is the quiet failure that runs
// there; under a Wine that has one, the calculator it starts is ended again.
TEST(SystemCalculatorWin, StartsCalcExeWithoutASciCalcWindow) {
  if (!test_files::runningUnderWine())
    GTEST_SKIP() << "On Windows CALC.EXE hands over to the Calculator app, which the test could not end";
  ASSERT_EQ(FindWindowA("SciCalc", nullptr), nullptr);
  char found[MAX_PATH];
  const bool installed = SearchPathA(nullptr, "CALC.EXE", nullptr, MAX_PATH, found, nullptr) != 0;
  const std::set<DWORD> before = calculatorProcesses();

  const CalculatorOutcome outcome = bringUpSystemCalculator();

  std::set<DWORD> started;
  for (int wait = 0; installed && started.empty() && wait < 50; ++wait) {
    for (DWORD id : calculatorProcesses()) {
      if (!before.contains(id)) started.insert(id);
    }
    if (started.empty()) Sleep(100);
  }
  for (DWORD id : started) endProcess(id);
  EXPECT_EQ(outcome, installed ? CalculatorOutcome::Started : CalculatorOutcome::NotFound);
  EXPECT_EQ(started.size(), installed ? 1u : 0u);
}

}  // namespace
}  // namespace varnotel
