#!/usr/bin/env bash
# The package test's launcher check, run on a private X server and a fresh home
# (tests/support/with-xvfb.sh) with the unpacked package: the launcher creates the settings folder with a copy of the sample table and
# runs the program on that folder; a second start keeps the table. The folder follows
# XDG_CONFIG_HOME when it is absolute, by the rule that scripts/run.sh shares.
#   check-launcher.sh ROOT USR SRC DESKTOP_FILE SAMPLE
#     ROOT: a scratch folder; USR: the package's usr/ there; SRC: the source tree;
#     DESKTOP_FILE: the installed desktop entry; SAMPLE: the sample table it copies.
set -u
ROOT=$1 USR=$2 SRC=$3 DESKTOP_FILE=$4 SAMPLE=$5
cd "$ROOT"  # where a relative XDG_CONFIG_HOME would point
# start EXPECTED-FOLDER [XDG_CONFIG_HOME]: the launcher runs the program on that folder, as
# the run command would, and its window carries the desktop entry's class.
start() {
  local expected=$1 pid window got wm_class entry_class run_sh
  if [ $# -gt 1 ]; then export XDG_CONFIG_HOME=$2; else unset XDG_CONFIG_HOME; fi
  "$USR/bin/varnotel-launch" >/dev/null 2>&1 &
  pid=$!
  # The launcher execs the program, which keeps its process id; wait for its main window
  # (--all: both the process and the title must match).
  window=$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$pid" --name "^Varnotel\$" | head -n 1)
  if [ -z "$window" ] || ! kill -0 "$pid" 2>/dev/null; then echo "the program showed no window"; return 1; fi
  got=$(tr "\0" " " </proc/$pid/cmdline)
  wm_class=$(xprop -id "$window" WM_CLASS)
  kill "$pid"; wait "$pid" 2>/dev/null || true
  [ "$got" = "$USR/bin/varnotel $expected " ] || { echo "the program runs as: $got"; return 1; }
  # The desktop ties the window to its launcher entry by the class, the second WM_CLASS string.
  entry_class=$(sed -n "s/^StartupWMClass=//p" "$DESKTOP_FILE")
  [ "$wm_class" = "WM_CLASS(STRING) = \"varnotel\", \"$entry_class\"" ] ||
    { echo "the window has $wm_class, the desktop entry StartupWMClass=$entry_class"; return 1; }
  run_sh=$(. "$SRC/packaging/settings-folder.sh" && varnotel_settings_folder "$SAMPLE")
  [ "$run_sh" = "$expected" ] || { echo "the run command chose $run_sh, not $expected"; return 1; }
}
home_folder="$HOME/.config/varnotel/"
start "$home_folder" "" || exit 1
cmp -s "${home_folder}varnotel.cnf" "$SAMPLE" || { echo "no copy of the sample table"; exit 1; }
for beside in varnotel.date varnotel.flags varnotel.history.csv; do
  cmp -s "${home_folder}$beside" "$(dirname "$SAMPLE")/$beside" || { echo "no copy of the sample's $beside"; exit 1; }
done
printf " 5 \r\nDEM\r\n 2 \r\n 1.95583 \r\n" >"${home_folder}varnotel.cnf"
start "$home_folder" || exit 1
grep -q DEM "${home_folder}varnotel.cnf" && ! cmp -s "${home_folder}varnotel.cnf" "$SAMPLE" ||
  { echo "a second start replaced the table"; exit 1; }
start "$home_folder" "relative/config" || exit 1
[ ! -e relative ] || { echo "a relative XDG_CONFIG_HOME was used"; exit 1; }
start "$ROOT/xdg/varnotel/" "$ROOT/xdg" || exit 1
cmp -s "$ROOT/xdg/varnotel/varnotel.cnf" "$SAMPLE" || { echo "no sample table under XDG_CONFIG_HOME"; exit 1; }
