#!/usr/bin/env bash
# Runs a command on a private Xvfb server of its own (so parallel tests never share a clipboard).
set -euo pipefail
fifo=$(mktemp -u)
mkfifo "$fifo"
# -noreset: without it the server resets whenever its last client leaves, and a program that
# connects during the reset (the next one a test starts) fails to open the display.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb_pid=$!
read -r display <"$fifo"
rm -f "$fifo"
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true' EXIT
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
# The programs under test choose their interface language from the environment; LANGUAGE would
# override the locale a test sets.
unset LANGUAGE
"$@"
