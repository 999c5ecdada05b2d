#!/usr/bin/env bash
# Checks that translations/*.ts match the sources: lupdate over ui/, modules/, convert/ and search/ into a copy of each file
# must leave it unchanged (no text missing, none stale), every translation must be finished
# and not empty, and every lookup must name its context the one way (below). With --update, writes lupdate's result into translations/ instead (then
# translate what it marks unfinished, with Qt Linguist or by hand).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=/usr/lib/qt6/bin
[ -x "$bin/lupdate" ] || bin=$(dirname "$(command -v lupdate)")
# A text is looked up under the context lupdate files it under only if every lookup names its
# context the one way: a class's own tr(), or the tr() of a context's struct in ui/text_contexts.hpp.
# A tr() defined anywhere else is filed by lupdate under its namespace, whatever it looks up.
if grep -rnE --include='*.cpp' --include='*.hpp' \
  -e 'QCoreApplication::translate\(' -e 'QObject::tr\(' -e '^\s*(static\s+|inline\s+)*QString\s+tr\s*\(' ui modules convert search >&2; then
  echo "translations: look texts up with a class's tr() or the context structs of ui/text_contexts.hpp" \
    "(CalculatorText::tr(\"...\")), never QCoreApplication::translate, QObject::tr or a tr() of its own" >&2
  exit 1
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for ts in translations/*.ts; do
  copy="$scratch/$(basename "$ts")"
  cp "$ts" "$copy"
  # lupdate reads the headers the sources include (-I .) to know each class's namespace; what it
  # says of core's plain C++ headers is noise, shown only when it fails.
  if ! "$bin/lupdate" -silent -I . -locations none -no-obsolete -source-language fr ui modules convert search -ts "$copy" \
    2>"$scratch/lupdate.log"; then
    cat "$scratch/lupdate.log" >&2
    exit 1
  fi
  if [ "${1:-}" = "--update" ]; then
    cp "$copy" "$ts"
    continue
  fi
  if ! diff -u "$ts" "$copy" >"$scratch/diff"; then
    echo "translations: $ts does not match the source texts (lines marked + are what the sources now hold):" >&2
    grep -E '^[-+][^-+]' "$scratch/diff" | grep -E '<source>|<translation|<name>' >&2 || cat "$scratch/diff" >&2
    echo "translations: run scripts/check-translations.sh --update, then translate the new texts" >&2
    status=1
    continue
  fi
  report=$("$bin/lrelease" "$copy" -qm "$scratch/out.qm" 2>&1)
  # lrelease counts the texts whose translation is marked unfinished, and apart those left empty.
  if grep -qE '[1-9][0-9]* unfinished|untranslated' <<<"$report"; then
    echo "translations: $ts has unfinished translations: $report" >&2
    grep -B3 'type="unfinished"' "$copy" | grep '<source>' >&2 || true
    status=1
  fi
  # A translation emptied by hand counts as finished for lrelease, yet the English window would
  # show the French source text in its place.
  if grep -qE '<translation>\s*</translation>|<translation ?/>' "$copy"; then
    echo "translations: $ts has empty translations:" >&2
    grep -B3 -E '<translation>\s*</translation>|<translation ?/>' "$copy" | grep '<source>' >&2 || true
    status=1
  fi
done
[ "$status" -eq 0 ] && [ "${1:-}" != "--update" ] && echo "translations: every source text has its translation"
exit "$status"
