#!/usr/bin/env bash
# Compiles and links the Windows system-calculator code with the mingw-w64 cross compiler,
# so the Windows calls (FindWindowA, BringWindowToTop, WinExec) are checked on this machine.
set -euo pipefail
cd "$(dirname "$0")/.."
cxx=x86_64-w64-mingw32-g++
if ! command -v "$cxx" >/dev/null; then
  echo "check-windows-build: $cxx is missing (package g++-mingw-w64-x86-64)" >&2
  exit 1
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
flags=(-std=c++20 -Wall -Wextra -Wpedantic -Wconversion -Wshadow -Werror -I.)

"$cxx" "${flags[@]}" -c ui/platform/system_calculator_win.cpp -o "$out/system_calculator_win.o"
# The settings lock's LockFileEx branch.
"$cxx" "${flags[@]}" -c core/settings_lock.cpp -o "$out/settings_lock.o"
# A tiny program that calls it: the link proves the user32 and kernel32 imports resolve.
cat >"$out/main.cpp" <<'CPP'
#include "ui/platform/system_calculator.hpp"
int main() { return static_cast<int>(varnotel::bringUpSystemCalculator()); }
CPP
"$cxx" "${flags[@]}" -c "$out/main.cpp" -o "$out/main.o"
"$cxx" "$out/main.o" "$out/system_calculator_win.o" -o "$out/check.exe"
echo "check-windows-build: ui/platform/system_calculator_win.cpp compiles and links for Windows; core/settings_lock.cpp compiles"
