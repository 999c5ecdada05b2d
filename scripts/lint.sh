#!/usr/bin/env bash
# Static checks: the layout of every tracked C++ file against .clang-format, then over the
# product's sources clang-tidy with the checks listed in .clang-tidy, and cppcheck with its
# warning, performance and portability checks. Any finding fails.
# clang-tidy reads the compile commands of a build of its own (the lint preset, in build/lint),
# which also generates the Qt meta-object code the widgets include.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)
status=0

echo "== clang-format"
mapfile -t tracked < <(git ls-files '*.cpp' '*.hpp' '*.h')
if ! clang-format --dry-run --Werror "${tracked[@]}"; then
  echo "lint: these files differ from .clang-format; run clang-format -i on them" >&2
  status=1
fi

cmake --preset lint >/dev/null
cmake --build --preset lint -j "$jobs" >/dev/null

# Every tracked source of the product that this build compiles: the tests, benchmarks and fuzz
# targets are not built by the lint preset, nor is another platform's code.
product='^(core|engine|rates|modules|ui|resources|convert|search)/'
mapfile -t sources < <(git ls-files '*.cpp' | grep -E "$product" | grep -v '_win\.cpp$')

echo "== clang-tidy (${#sources[@]} files)"
# The project's -Wconversion is GCC's, which leaves sign conversions alone; clang's would add them.
log=build/lint/clang-tidy.log
if ! printf '%s\n' "${sources[@]}" | xargs -P "$jobs" -n 1 clang-tidy -p build/lint --quiet \
    --header-filter="^$root/(core|engine|rates|modules|ui|resources|convert|search)/" --extra-arg=-Wno-sign-conversion >"$log" 2>&1; then
  grep -vE '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' "$log" >&2
  echo "lint: clang-tidy found the problems above" >&2
  status=1
fi

echo "== cppcheck"
# Two findings cppcheck gets wrong here, suppressed where they arise:
# - containerOutOfBounds in the number scan: its digit buffer has room well past the guarded
#   index (cppcheck misreads the array's size expression);
# - noCopyConstructor / noOperatorEq in ui/: widgets made with new belong to their Qt parent,
#   so a class holding pointers to them owns nothing.
suppressions=(--suppress=missingIncludeSystem
  --suppress=containerOutOfBounds:core/number_text.cpp
  --suppress='noCopyConstructor:ui/*' --suppress='noOperatorEq:ui/*')
if ! cppcheck --quiet --error-exitcode=1 --std=c++20 --language=c++ --library=qt -j "$jobs" \
    --enable=warning,performance,portability --inline-suppr "${suppressions[@]}" -I . core engine rates modules ui resources convert search; then
  echo "lint: cppcheck found the problems above" >&2
  status=1
fi
[ "$status" -eq 0 ] && echo "lint: clang-format, clang-tidy and cppcheck found nothing"
exit "$status"
