#!/usr/bin/env bash
# Builds the calculator and starts it on the per-user settings folder. On the first run the folder
# is created with a sample table of the legacy Euro currencies; an existing table is never touched.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset app >/dev/null
cmake --build --preset app

settings_dir="${XDG_CONFIG_HOME:-$HOME/.config}/varnotel/"
mkdir -p "$settings_dir"
if [ ! -e "${settings_dir}varnotel.cnf" ]; then
  cp resources/sample/varnotel.cnf "${settings_dir}varnotel.cnf"
fi
# The program takes its whole argument as the prefix of the settings file's path, hence the final "/".
exec build/app/ui/varnotel "$settings_dir"
