#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages that building (and, with "test", testing) needs.
# Only what is missing is installed; apt runs through sudo when not root.
set -euo pipefail

build_pkgs=(build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libgl-dev qt6-charts-dev libqt6opengl6-dev libarchive-dev libicu-dev
  libxcb1-dev libfontconfig-dev lld libboost1.81-dev librsvg2-bin qt6-translations-l10n qt6-tools-dev qt6-l10n-tools iso-flags-svg fonts-liberation fonts-dejavu-core)
test_pkgs=(libgtest-dev libgmock-dev libbenchmark-dev clang clang-format clang-tidy cppcheck
  libclang-rt-dev python3 xvfb xauth xdotool libxtst6 xclip x11-utils imagemagick poppler-utils
  desktop-file-utils appstream dpkg-dev file lintian weston wl-clipboard qt6-wayland
  g++-mingw-w64-x86-64-posix googletest wine wine64 cups cups-client x11-apps locales openssl
  openbox dbus dbus-x11 at-spi2-core python3-pyatspi libglib2.0-bin valgrind)

pkgs=("${build_pkgs[@]}")
[ "${1:-}" = "test" ] && pkgs+=("${test_pkgs[@]}")

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests start the program under a locale of each language it speaks (translations/languages.txt).
if [ "${1:-}" = "test" ]; then
  wanted=()
  for l in fr_FR $(grep -E '^[a-z]' "$(dirname "$0")/../translations/languages.txt" | cut -d' ' -f2); do
    locale -a 2>/dev/null | grep -qx "$l.utf8" || wanted+=("$l.UTF-8 UTF-8")
  done
  if [ ${#wanted[@]} -gt 0 ]; then
    for w in "${wanted[@]}"; do
      grep -qx "$w" /etc/locale.gen 2>/dev/null || echo "$w" | $SUDO tee -a /etc/locale.gen >/dev/null
    done
    $SUDO locale-gen >/dev/null
  fi
fi
