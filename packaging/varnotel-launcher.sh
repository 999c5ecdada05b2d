#!/bin/sh
# Starts Varnotel on the per-user settings folder, created on the first run with a copy of the
# installed sample table. The program takes its whole argument as the prefix of the settings
# file's path, hence the folder's final "/". Installed as bin/varnotel-launch, beside the program.
set -eu

bindir=$(dirname "$(readlink -f "$0")")

@VARNOTEL_SETTINGS_FOLDER_RULE@
settings_dir=$(varnotel_settings_folder "$bindir/@VARNOTEL_BIN_TO_DATA@/varnotel/varnotel.cnf")
exec "$bindir/varnotel" "$settings_dir"
