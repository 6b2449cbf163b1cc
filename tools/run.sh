#!/usr/bin/env bash
# Installs what the build needs, builds Tarvex and starts the Fan Selector
# window on the sample catalogues that the build placed in
# build/Brennix/Common Files/; "run.sh schedule" starts Tarvex Schedule on the
# sample project examples/Plant.tarvex instead. Without a display it says so
# and shows what tarvex-cli gives for the samples instead.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  "" | schedule) ;;
  *) echo "usage: bash tools/run.sh [schedule]" >&2; exit 2 ;;
esac
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
if [[ -n "${QT_QPA_PLATFORM:-}" || -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  if [[ "${1:-}" == schedule ]]; then
    exec build/Brennix/Tarvex/TarvexSchedule examples/Plant.tarvex
  fi
  exec build/Brennix/Tarvex/Tarvex
fi
echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): showing the sample catalogues with tarvex-cli instead."
for catalogue in "build/Brennix/Common Files/"*.tfn; do
  echo "== $(basename "$catalogue")"
  build/Brennix/Tarvex/tarvex-cli models "$catalogue"
done
