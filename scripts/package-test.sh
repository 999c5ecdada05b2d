#!/usr/bin/env bash
# Builds the Debian package with CPack, runs lintian on it, unpacks it into a scratch root (dpkg -x)
# and checks it: the declared dependencies, the files it installs, the desktop entry and the AppStream metainfo
# (by their validators), the icon sizes, that every linked library resolves, and that the
# launcher starts the program on the per-user settings folder with a copy of the sample table.
set -euo pipefail
cd "$(dirname "$0")/.."
src=$(pwd)
build=build/app
app=io.github.varnotel.Varnotel
failures=0
fail() { echo "package-test: $*" >&2; failures=$((failures + 1)); }

cmake --preset app >/dev/null
cmake --build "$build" -j 4 >/dev/null
rm -f "$build"/varnotel_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/varnotel_*.deb)
echo "package-test: built $deb"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root/tree"

# No error and no warning from lintian; its informational notes are shown but do not fail.
lintian_out=$(lintian --display-info --tag-display-limit 0 "$deb" 2>&1) || true
[ -z "$lintian_out" ] || echo "$lintian_out"
grep -qE '^[EW]: ' <<<"$lintian_out" && fail "lintian reports errors or warnings"

# Declared dependencies: what dpkg-shlibdeps found, and the font and the Wayland platform plugin
# that it cannot see; no package twice.
depends=$(dpkg-deb -f "$deb" Depends)
echo "package-test: Depends: $depends"
depends_names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*//; s/^ *//; s/ *$//')
for pkg in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6printsupport6 fonts-liberation qt6-wayland libc6 libstdc++6; do
  grep -qxF "$pkg" <<<"$depends_names" || fail "Depends lacks $pkg"
done
twice=$(sort <<<"$depends_names" | uniq -d)
[ -z "$twice" ] || fail "Depends names these packages twice: $twice"

# The files the package installs.
usr="$root/tree/usr"
expected=(bin/varnotel bin/varnotel-launch bin/varnotel-convert share/varnotel/varnotel.cnf share/varnotel/varnotel.date
  lib/varnotel/modules/varnotel_print.so
  lib/varnotel/modules/varnotel_network.so
  lib/varnotel/modules/varnotel_svg.so
  lib/varnotel/modules/varnotel_archive.so
  lib/varnotel/modules/varnotel_chart.so
  share/varnotel/eurofxref-hist.csv
  share/man/man1/varnotel.1.gz share/man/man1/varnotel-launch.1.gz
  share/man/man1/varnotel-convert.1.gz
  lib/varnotel/varnotel-search-provider
  share/dbus-1/services/$app.SearchProvider.service share/dbus-1/services/$app.service
  share/gnome-shell/search-providers/$app.search-provider.ini share/krunner/dbusplugins/$app.desktop
  share/doc/varnotel/copyright share/doc/varnotel/changelog.gz
  share/applications/$app.desktop share/metainfo/$app.metainfo.xml
  share/icons/hicolor/scalable/apps/$app.svg)
for size in 16 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/$app.png"); done
# The manual pages in French and every language of translations/languages.txt (English's are the
# default pages, in man1 itself).
for language in fr $(grep -E '^[a-z]' translations/languages.txt | cut -d' ' -f1 | grep -vx en); do
  for page in varnotel varnotel-launch varnotel-convert; do expected+=("share/man/$language/man1/$page.1.gz"); done
done
for f in "${expected[@]}"; do [ -f "$usr/$f" ] || fail "missing /usr/$f"; done
[ -x "$usr/bin/varnotel" ] && [ -x "$usr/bin/varnotel-launch" ] && [ -x "$usr/bin/varnotel-convert" ] &&
  [ -x "$usr/lib/varnotel/varnotel-search-provider" ] || fail "a program or the launcher is not executable"
cmp -s "$usr/share/varnotel/varnotel.cnf" resources/sample/varnotel.cnf || fail "the sample table differs from resources/sample"
for beside in varnotel.date varnotel.flags varnotel.history.csv; do
  cmp -s "$usr/share/varnotel/$beside" "resources/sample/$beside" || fail "the sample's $beside differs from resources/sample"
done
if [ -f docs/screenshot.png ]; then
  [ -f "$usr/share/doc/varnotel/screenshot.png" ] || fail "missing /usr/share/doc/varnotel/screenshot.png"
fi

# Icons: each PNG has the size its folder names.
for size in 16 32 48 64 128 256; do
  png="$usr/share/icons/hicolor/${size}x${size}/apps/$app.png"
  [ -f "$png" ] && { file "$png" | grep -q "PNG image data, $size x $size" || fail "$png is not ${size}x${size}"; }
done

# Desktop entry and metainfo, as installed.
desktop-file-validate "$usr/share/applications/$app.desktop" || fail "desktop-file-validate failed"
appstreamcli validate --no-net "$usr/share/metainfo/$app.metainfo.xml" >/dev/null ||
  fail "appstreamcli validate failed"
grep -qx 'Exec=varnotel-launch' "$usr/share/applications/$app.desktop" || fail "the desktop entry does not run the launcher"
version=$(sed -n 's/^project(varnotel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
grep -q "<release version=\"$version\"" "$usr/share/metainfo/$app.metainfo.xml" ||
  fail "the metainfo does not list release $version"
zcat "$usr/share/doc/varnotel/changelog.gz" | head -n 1 | grep -q "^varnotel ($version) " ||
  fail "the changelog's first entry is not version $version"

# Every library the program and its modules link resolves on this system.
for binary in "$usr/bin/varnotel" "$usr/bin/varnotel-convert" "$usr/lib/varnotel/varnotel-search-provider" \
  "$usr"/lib/varnotel/modules/*.so; do
  if ldd "$binary" | grep -q 'not found'; then fail "unresolved libraries: $(ldd "$binary" | grep 'not found')"; fi
done

# The bus starts the search provider and the window by the paths the package installs them at, and
# both desktops find the provider by its name and objects.
grep -qx "Exec=/usr/lib/varnotel/varnotel-search-provider" "$usr/share/dbus-1/services/$app.SearchProvider.service" ||
  fail "the search provider's service file does not name the installed provider"
grep -qx "Exec=/usr/bin/varnotel-launch" "$usr/share/dbus-1/services/$app.service" ||
  fail "the window's service file does not name the launcher"
ini="$usr/share/gnome-shell/search-providers/$app.search-provider.ini"
for line in "DesktopId=$app.desktop" "BusName=$app.SearchProvider" "ObjectPath=/io/github/varnotel/Varnotel/SearchProvider" \
  "Version=2"; do
  grep -qx "$line" "$ini" || fail "the GNOME Shell provider file lacks $line"
done
runner="$usr/share/krunner/dbusplugins/$app.desktop"
for line in "X-Plasma-API=DBus" "X-Plasma-DBusRunner-Service=$app.SearchProvider" \
  "X-Plasma-DBusRunner-Path=/io/github/varnotel/Varnotel/Runner" "X-KDE-PluginInfo-Name=$app"; do
  grep -qx "$line" "$runner" || fail "the KRunner plugin file lacks $line"
done

# The installed converter answers from the installed history, without a display.
mkdir -p "$root/convert"
cp resources/sample/varnotel.cnf resources/sample/varnotel.date "$root/convert/"
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY LANG=C.UTF-8 "$usr/bin/varnotel-convert" --settings "$root/convert/" \
  --format=csv --date 2020-03-13 100 USD GBP) || fail "the installed converter failed"
grep -q "^100,USD,1.1104,ecb,2020-03-13,.*,GBP,0.8907,ecb,2020-03-13\$" <<<"$answer" ||
  fail "the installed converter did not answer from the installed history: $answer"

# The launcher makes the settings folder with the sample table and runs the program on it.
tests/support/with-xvfb.sh scripts/check-launcher.sh "$root" "$usr" "$src" "$usr/share/applications/$app.desktop" \
  "$src/resources/sample/varnotel.cnf" || fail "the launcher check failed"

# The installed program finds its modules in /usr/lib/varnotel/modules: at a pixel ratio the build
# did not pre-render the pictures for, it loads the SVG module from there.
mkdir -p "$root/ratio"
cp resources/sample/varnotel.cnf "$root/ratio/"
USR="$usr" FOLDER="$root/ratio/" tests/support/with-xvfb.sh bash -c '
    QT_SCALE_FACTOR=1.5 "$USR/bin/varnotel" "$FOLDER" >/dev/null 2>&1 &
    pid=$!
    timeout 20 xdotool search --sync --all --onlyvisible --pid "$pid" --name "^Varnotel\$" >/dev/null
    found=1
    for _ in $(seq 50); do
      grep -q "$USR/lib/varnotel/modules/varnotel_svg.so" /proc/$pid/maps && { found=0; break; }
      sleep 0.1
    done
    kill "$pid"; wait "$pid" 2>/dev/null || true
    exit $found
  ' || fail "the installed program did not load its SVG module from /usr/lib/varnotel/modules"

if [ "$failures" -ne 0 ]; then
  echo "package-test: $failures problem(s)" >&2
  exit 1
fi
echo "package-test: $(basename "$deb") installs the program, launcher, desktop entry, metainfo, icons and sample table"
