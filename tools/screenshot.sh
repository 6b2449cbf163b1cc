#!/usr/bin/env bash
# Renders the Fan Selector window, as a first run on the sample catalogues
# shows it, into docs/screenshot.png, and the Tarvex Schedule window on the
# sample project into docs/schedule.png; without a display.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target tarvex-screenshot tarvex-schedule-screenshot
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p docs
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" QT_QPA_PLATFORM=offscreen
build/app/tarvex-screenshot docs/screenshot.png
build/schedule/tarvex-schedule-screenshot examples/Plant.tarvex docs/schedule.png
echo "docs/screenshot.png docs/schedule.png"
