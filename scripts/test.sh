#!/usr/bin/env bash
# Builds and runs every check, one stage after another: the release build and all its tests
# first (a failing unit shows within minutes), then the Windows cross-build, the sanitizer
# build of the core and engine tests, the fuzzers, the static checks and the Debian package.
# Every stage runs even when an earlier one failed; the script ends with one line per stage
# and exits non-zero if any stage failed.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test || exit 1
jobs=$(nproc)

summary=()  # one line per stage that ran
failed=0

# Runs one stage: its name, then the command and its arguments. The command runs in a subshell
# with errexit on, so a stage written as a function stops at its first failing step.
stage() {
  local name=$1
  shift
  echo "== $name"
  local start=$SECONDS
  (
    set -e
    "$@"
  )
  local rc=$?
  local result=passed
  if [ "$rc" -ne 0 ]; then
    result=failed
    failed=$((failed + 1))
  fi
  summary+=("$(printf '%-6s  %s (%d s)' "$result" "$name" $((SECONDS - start)))")
}

# Configures, builds and tests one CMake preset.
preset_tests() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
  ctest --preset "$1" -j "$jobs"
}

stage "release build: every test" preset_tests release
stage "Windows build (mingw-w64): core, engine, calculator code, tests under Wine" preset_tests windows
stage "sanitizer build (ASan, UBSan): core and engine tests" preset_tests asan
stage "fuzzing (libFuzzer, ASan + UBSan), under two minutes" scripts/fuzz.sh
stage "static checks (clang-format, clang-tidy, cppcheck)" scripts/lint.sh
stage "Debian package" scripts/package-test.sh

echo "== summary"
printf '%s\n' "${summary[@]}"
if [ "$failed" -ne 0 ]; then
  echo "test: $failed of ${#summary[@]} stages failed" >&2
  exit 1
fi
echo "test: all ${#summary[@]} stages passed"
