#!/usr/bin/env bash
# Installs what the build needs, builds Tarvex and shows the sample
# catalogues that the build placed in build/Brennix/Common Files/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
for catalogue in "build/Brennix/Common Files/"*.tfn; do
  echo "== $(basename "$catalogue")"
  build/Brennix/Tarvex/tarvex-cli models "$catalogue"
done
