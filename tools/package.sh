#!/usr/bin/env bash
# Installs what the build needs, builds Tarvex and makes its Debian package,
# build/tarvex_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
rm -f build/tarvex_*.deb
(cd build && cpack -G DEB)
ls build/tarvex_*.deb
