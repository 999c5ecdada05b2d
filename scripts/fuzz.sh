#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) and runs each
# for a bounded time on a scratch copy of its seed corpus. Fails on any crash, leak, sanitizer
# report or broken property; prints how many executions each target ran. The inputs that made a
# target fail are kept in build/fuzz/artifacts/ (rerun one with: build/fuzz/fuzz/<target> <file>).
# VARNOTEL_FUZZ_SECONDS sets the time per target (default 20, about two minutes in all).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${VARNOTEL_FUZZ_SECONDS:-20}
targets=(fuzz_number_text fuzz_exact_conversion fuzz_settings_load fuzz_keypad fuzz_rate_csv fuzz_rate_xml)
# Key sequences of a few hundred keys reach every engine state; longer ones only run slower.
declare -A options=([fuzz_keypad]=-max_len=256)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]}"

# Scratch space in memory where there is some: the settings target writes a file per input.
work=$( { [ -w /dev/shm ] && mktemp -d -p /dev/shm; } || mktemp -d)
trap 'rm -rf "$work"' EXIT
artifacts=build/fuzz/artifacts
mkdir -p "$artifacts"
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

status=0
for target in "${targets[@]}"; do
  mkdir -p "$work/$target"
  log="$work/$target.log"
  rc=0
  TMPDIR="$work" "build/fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts/$target-" ${options[$target]:-} \
    "$work/$target" "fuzz/corpus/$target" >"$log" 2>&1 || rc=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  if [ "$rc" -ne 0 ] || grep -qE 'runtime error:|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|property broken' "$log"; then
    echo "fuzz: $target FAILED (exit $rc); the end of its log:"
    tail -n 40 "$log"
    status=1
  else
    echo "fuzz: $target: ${runs:-?} executions in ${seconds} s, no crash, leak or sanitizer report"
  fi
done
exit "$status"
