#!/usr/bin/env bash
# Runs a command on a private Xvfb server of its own (so parallel tests never share a clipboard),
# in a session of its own: a home, configuration and runtime folders that are empty, the C locale,
# no session bus, no printer and only the fonts the build installs, so that what the user's desktop
# holds never changes a result.
set -euo pipefail
session=$(mktemp -d)
fifo="$session/display"
mkfifo "$fifo"
# -noreset: without it the server resets whenever its last client leaves, and a program that
# connects during the reset (the next one a test starts) fails to open the display.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb_pid=$!
read -r display <"$fifo"
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true; rm -rf "$session"' EXIT
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# The user's settings, caches and runtime folder (where a session bus lives) stay out of reach.
mkdir -m 0700 "$session/home" "$session/runtime"
export HOME="$session/home" XDG_RUNTIME_DIR="$session/runtime"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export XDG_STATE_HOME="$HOME/.local/state"
unset DBUS_SESSION_BUS_ADDRESS
# Qt's settings from the desktop: scaling, theme, style, input method.
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING \
  QT_FONT_DPI QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_IM_MODULE XMODIFIERS
# Printing goes to a scheduler that does not exist unless a test starts its own.
export CUPS_SERVER="$session/no-printer.sock"
unset PRINTER LPDEST
# The programs under test choose their interface language from the environment: the C locale
# unless a test sets another, and no LANGUAGE, which would override the locale a test sets.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
unset LANGUAGE
# The fonts the build's packages install (fonts-liberation, fonts-dejavu-core), and no others.
cat >"$session/fonts.conf" <<FONTS
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/liberation</dir>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$session/fontconfig</cachedir>
</fontconfig>
FONTS
export FONTCONFIG_FILE="$session/fonts.conf"
"$@"
