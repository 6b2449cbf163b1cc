#!/usr/bin/env bash
# Renders the Fan Selector window without a display, as a first run on the
# sample catalogues shows it, into docs/screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target tarvex-screenshot
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p docs
HOME="$home" XDG_CONFIG_HOME="$home/config" QT_QPA_PLATFORM=offscreen build/app/tarvex-screenshot docs/screenshot.png
echo "docs/screenshot.png"
