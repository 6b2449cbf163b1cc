#!/usr/bin/env bash
# Brings the translations (translations/tarvex_<language>.ts) up to date with
# the sources: new texts are added as unfinished, texts no longer used are
# dropped. With a folder, updates the .ts files in that folder instead (the
# translation test checks copies). The engine's Tx(context, text) calls are
# read as QCoreApplication::translate.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
target="${1:-$root/translations}"
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
sources=(app chart common fan schedule selection units)
cd "$root"
for language in de fr; do
  "$lupdate" -silent -locations none -no-obsolete -source-language en -target-language "$language" \
             -tr-function-alias translate+=Tx,translate+=Tr,QT_TRANSLATE_NOOP+=TxNoop \
             "${sources[@]}" -ts "$target/tarvex_$language.ts"
done
