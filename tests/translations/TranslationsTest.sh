#!/usr/bin/env bash
# Every text a user sees is translated: the translations are up to date with
# the sources (tools/update-translations.sh changes nothing in copies of them)
# and lrelease finds no unfinished or untranslated entry in any language;
# every translation keeps its placeholders.
set -euo pipefail
root="$1"
lrelease="${LRELEASE:-/usr/lib/qt6/bin/lrelease}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root"/translations/*.ts "$work/"
bash "$root/tools/update-translations.sh" "$work" 2>/dev/null
status=0
for ts in "$root"/translations/*.ts; do
  name="$(basename "$ts")"
  if ! diff -u "$ts" "$work/$name" >"$work/$name.diff"; then
    echo "$name is out of date with the sources; run tools/update-translations.sh:"
    head -40 "$work/$name.diff"
    status=1
  fi
  report="$("$lrelease" "$work/$name" -qm "$work/${name%.ts}.qm" 2>&1)"
  if grep -Eq ' [1-9][0-9]* unfinished|untranslated' <<<"$report"; then
    echo "$name has unfinished texts:"
    echo "$report"
    grep -B3 'type="unfinished"' "$work/$name" | grep '<source>' | head -40
    status=1
  fi
done
python3 "$(dirname "$0")/CheckPlaceholders.py" "$root"/translations/*.ts || status=1
exit $status
