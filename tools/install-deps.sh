#!/usr/bin/env bash
# Installs the Debian packages that building and testing Tarvex needs.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev
          # tarvex-cli: its arguments and JSON out
          libcli11-dev nlohmann-json3-dev
          # tarvex-cli's PDFs: their pages compressed
          zlib1g-dev
          # the schedule's datasheet tests read the PDFs back
          poppler-utils
          # the German and French translations: lupdate/lrelease, Qt's own catalogues, and python3
          # for the translation test's placeholder check
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n python3
          fonts-liberation fonts-dejavu-core fontconfig valgrind clang libclang-rt-14-dev
          # the Debian package: icons, dependencies, and its checks
          librsvg2-bin dpkg-dev file desktop-file-utils appstream shared-mime-info man-db lintian
          bash-completion)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
