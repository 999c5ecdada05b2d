#!/usr/bin/env bash
# Builds the calculator and starts it on the per-user settings folder. On the first run the folder
# is created with the sample table; an existing table is never touched.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset app >/dev/null
cmake --build --preset app

. packaging/settings-folder.sh
settings_dir=$(varnotel_settings_folder resources/sample/varnotel.cnf)
# The program takes its whole argument as the prefix of the settings file's path, hence the final "/".
exec build/app/ui/varnotel "$settings_dir"
