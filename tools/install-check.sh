#!/usr/bin/env bash
# Installs the Debian package for real, checks what a desktop user gets from
# it (tarvex-cli through /usr/bin, the window, the man page, Tab completion,
# the file type, the menu entry), removes it again and checks that nothing of
# it is left. lintian must find no error in it first.
#   install-check.sh [PACKAGE.deb]     default: build/tarvex_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(realpath "${1:-$(ls build/tarvex_*.deb | head -n 1)}")
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
installed() { [[ $(dpkg-query -W -f='${db:Status-Status}' tarvex 2>/dev/null) == installed ]]; }
if installed; then
  echo "install-check: tarvex is installed already; remove it first" >&2
  exit 1
fi
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
work=$(mktemp -d)
cleanup() {
  installed && $sudo apt-get remove -y -qq tarvex >/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

echo "== lintian"
lintian --fail-on error "$deb" || fail "lintian found errors"

echo "== apt-get install $deb"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$deb" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; exit 1; }
version=$(dpkg-deb -f "$deb" Version)
files=$(dpkg -L tarvex)

echo "== tarvex-cli through /usr/bin"
[[ $(command -v tarvex-cli) == /usr/bin/tarvex-cli ]] || fail "tarvex-cli is not /usr/bin/tarvex-cli"
[[ $(tarvex-cli --version) == "Tarvex $version" ]] || fail "tarvex-cli --version says '$(tarvex-cli --version)'"
(cd "/opt/Brennix/Common Files" && tarvex-cli find Aldermoor.tfn 1 480) || fail "tarvex-cli find"

echo "== the window through /usr/bin/tarvex"
# It runs until it is closed: still running after a few seconds means that it
# started, found its folders and painted its window.
status=0
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=offscreen \
  timeout 5 /usr/bin/tarvex >"$work/window.log" 2>&1 || status=$?
[[ $status -eq 124 ]] || { cat "$work/window.log" >&2; fail "the window ended with status $status within 5 s"; }
[[ -d "$work/home/Documents/Brennix/Tarvex" ]] || fail "the window made no data folder"

echo "== man tarvex-cli"
[[ $(man -w tarvex-cli) == /usr/share/man/man1/tarvex-cli.1.gz ]] || fail "man -w tarvex-cli: $(man -w tarvex-cli)"
MANWIDTH=200 man -P cat tarvex-cli 2>/dev/null | grep -q 'tarvex-cli find \[--json\]' || fail "man tarvex-cli shows no find"

echo "== Tab completion"
completed=$(cd "/opt/Brennix/Common Files" && bash --norc -c '
  source /usr/share/bash-completion/bash_completion
  __load_completion tarvex-cli
  COMP_WORDS=(tarvex-cli fi); COMP_CWORD=1; _tarvex_cli tarvex-cli fi tarvex-cli; echo "${COMPREPLY[*]}"
  COMP_WORDS=(tarvex-cli find Ald); COMP_CWORD=2; _tarvex_cli tarvex-cli Ald find; echo "${COMPREPLY[*]}"')
[[ $completed == $'find\nAldermoor.tfn' ]] || fail "completion gave '$completed'"

echo "== file type and menu entry"
grep -q '^[0-9]*:application/x-tarvex-catalogue:\*\.tfn$' /usr/share/mime/globs2 || fail "*.tfn is not in the mime database"
desktop-file-validate /usr/share/applications/example.brennix.Tarvex.desktop || fail "desktop entry"

echo "== apt-get remove tarvex"
DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq tarvex >"$work/remove.log" 2>&1 ||
  { cat "$work/remove.log" >&2; fail "apt-get remove"; }
installed && fail "tarvex is still installed"
[[ $(dpkg-query -W -f='${db:Status-Status}' tarvex 2>/dev/null || echo not-installed) == not-installed ]] ||
  fail "tarvex left its configuration"
left=""
while IFS= read -r path; do
  if [[ -L $path || -f $path ]] || [[ -d $path && $path == /opt/Brennix* ]]; then left+="$path"$'\n'; fi
done <<<"$files"
[[ -z $left ]] || fail "left after removal: $left"
[[ ! -e /opt/Brennix ]] || fail "/opt/Brennix is left"
grep -q 'x-tarvex' /usr/share/mime/globs2 && fail "the mime database still knows the catalogue type"

if ((failures > 0)); then
  echo "install-check: $failures failures" >&2
  exit 1
fi
echo "install-check: installed, used and removed $(basename "$deb") without a trace"
