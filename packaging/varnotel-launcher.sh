#!/bin/sh
# Starts Varnotel on the per-user settings folder ${XDG_CONFIG_HOME:-$HOME/.config}/varnotel/.
# On the first run the folder is created with a copy of the installed sample table; an existing
# table is never touched. The program takes its whole argument as the prefix of the settings
# file's path, hence the final "/". Installed as bin/varnotel-launch, beside the program.
set -eu

bindir=$(dirname "$(readlink -f "$0")")
sample="$bindir/@VARNOTEL_BIN_TO_DATA@/varnotel/varnotel.cnf"

# A relative XDG_CONFIG_HOME is invalid and ignored, as the XDG base-directory rules say.
case "${XDG_CONFIG_HOME:-}" in
  /*) config_home=$XDG_CONFIG_HOME ;;
  *) config_home="$HOME/.config" ;;
esac
settings_dir="$config_home/varnotel/"

mkdir -p "$settings_dir"
if [ ! -e "${settings_dir}varnotel.cnf" ] && [ -r "$sample" ]; then
  cp "$sample" "${settings_dir}varnotel.cnf"
fi
exec "$bindir/varnotel" "$settings_dir"
