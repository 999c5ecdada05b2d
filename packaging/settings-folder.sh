# The per-user settings folder, shared by scripts/run.sh and the installed launcher (which carries
# a copy of this text): $XDG_CONFIG_HOME/varnotel/, or $HOME/.config/varnotel/ when XDG_CONFIG_HOME
# is unset, empty or relative (the XDG base-directory rules call a relative path invalid).
# varnotel_settings_folder SAMPLE prints the folder with its final "/", after creating it and, when
# it holds no varnotel.cnf yet, copying the sample table SAMPLE there, with what lies beside SAMPLE:
# the date of its rates (varnotel.date), its rows' flags beyond the palette (varnotel.flags) and the
# ECB day its rates come from (varnotel.history.csv); an existing table is kept.
varnotel_settings_folder() {
  case "${XDG_CONFIG_HOME:-}" in
    /*) varnotel_folder="$XDG_CONFIG_HOME/varnotel/" ;;
    *) varnotel_folder="$HOME/.config/varnotel/" ;;
  esac
  mkdir -p "$varnotel_folder" || return 1
  if [ ! -e "${varnotel_folder}varnotel.cnf" ] && [ -r "$1" ]; then
    cp "$1" "${varnotel_folder}varnotel.cnf" || return 1
    for varnotel_beside in varnotel.date varnotel.flags varnotel.history.csv; do
      if [ -r "$(dirname "$1")/$varnotel_beside" ]; then
        cp "$(dirname "$1")/$varnotel_beside" "${varnotel_folder}$varnotel_beside" || return 1
      fi
    done
  fi
  printf '%s' "$varnotel_folder"
}
