#!/usr/bin/env bash
# Builds and runs every test: the release build's unit, widget and end-to-end tests,
# and the sanitizer build of the core and engine tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
jobs=$(nproc)

echo "== Windows cross-build of the platform code"
scripts/check-windows-build.sh

echo "== sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer): core and engine tests"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

echo "== fuzzing (libFuzzer, ASan + UBSan), about a minute"
scripts/fuzz.sh

echo "== static checks (clang-tidy, cppcheck)"
scripts/lint.sh

echo "== release build: every test"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"

echo "== Debian package"
scripts/package-test.sh

ctest --preset release -j "$jobs"
