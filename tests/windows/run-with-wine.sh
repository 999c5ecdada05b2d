#!/usr/bin/env bash
# Runs one Windows program under Wine: run-with-wine.sh PREFIX PROGRAM [ARGUMENTS...]
# PREFIX is a Wine prefix of the build's own, made on first use: quietly (no Mono or Gecko
# installer) and without a display, through the null graphics driver, which still lets
# programs create windows.
set -euo pipefail
prefix=$(realpath -m "$1")
shift
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
mkdir -p "$prefix"
(
  # Tests started in parallel wait here until the first one has made the prefix.
  flock 9
  if [ ! -e "$prefix/.varnotel-ready" ]; then
    wineboot -i >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
    wineserver -w
    touch "$prefix/.varnotel-ready"
  fi
) 9>"$prefix/.lock"
# The program writes to a file, shown when it ends: Wine's own processes (its server and
# services) inherit the program's output and outlive it by seconds, and ctest would wait for
# them to close a pipe.
output=$(mktemp "$prefix/output.XXXXXX")
trap 'rm -f "$output"' EXIT
status=0
wine "$@" >"$output" 2>&1 </dev/null || status=$?
cat "$output"
exit "$status"
