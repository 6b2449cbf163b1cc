#!/usr/bin/env bash
# Builds the Debian package of a build folder into a temporary folder, checks
# its contents and fields, validates its desktop entries, metainfo, file types
# and man pages, unpacks it and runs the unpacked tarvex-cli.
#   PackageTest.sh BUILD_FOLDER VERSION CATALOGUE_SOURCE_FOLDER SCHEDULE
# SCHEDULE is 1 when the build has Tarvex Schedule, whose entries then come too.
set -euo pipefail
build=$1
version=$2
catalogues=$3
schedule=$4
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; exit 1; }
deb="$work/out/tarvex_${version}_$(dpkg --print-architecture).deb"
[[ -f $deb ]] || { fail "no $deb; cpack made: $(ls "$work/out")"; exit 1; }

# Fields: the version of the version block, libraries found by dpkg-shlibdeps.
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "package version $(dpkg-deb -f "$deb" Version)"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "Depends lacks the Qt libraries: $(dpkg-deb -f "$deb" Depends)"

# Contents: the programs and catalogues under /opt/Brennix, the rest under /usr.
listing=$(dpkg-deb -c "$deb" | sed 's/^.* \.\//\//')
expected=(
  "/opt/Brennix/Tarvex/Tarvex" "/opt/Brennix/Tarvex/tarvex-cli"
  "/usr/bin/tarvex -> /opt/Brennix/Tarvex/Tarvex" "/usr/bin/tarvex-cli -> /opt/Brennix/Tarvex/tarvex-cli"
  "/usr/share/applications/example.brennix.Tarvex.desktop"
  "/usr/share/metainfo/example.brennix.Tarvex.metainfo.xml"
  "/usr/share/mime/packages/tarvex-catalogue.xml"
  "/usr/share/icons/hicolor/scalable/apps/example.brennix.Tarvex.svg"
  "/usr/share/man/man1/tarvex.1.gz" "/usr/share/man/man1/tarvex-cli.1.gz"
  "/usr/share/bash-completion/completions/tarvex-cli"
  "/usr/share/doc/tarvex/copyright" "/usr/share/doc/tarvex/changelog.gz"
  "/usr/share/lintian/overrides/tarvex")
for size in 16 24 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/example.brennix.Tarvex.png")
done
if [[ $schedule == 1 ]]; then
  expected+=("/opt/Brennix/Tarvex/TarvexSchedule" "/usr/bin/tarvex-schedule -> /opt/Brennix/Tarvex/TarvexSchedule"
             "/usr/share/applications/example.brennix.TarvexSchedule.desktop"
             "/usr/share/mime/packages/tarvex-project.xml"
             "/usr/share/man/man1/tarvex-schedule.1.gz"
             "/usr/share/doc/tarvex/examples/Plant.tarvex")
fi
for catalogue in "$catalogues"/*.tfn; do
  expected+=("/opt/Brennix/Common Files/$(basename "$catalogue")")
done
for path in "${expected[@]}"; do
  grep -qxF -- "$path" <<<"$listing" || fail "the package lacks $path"
done
stray=$(grep -v -e '^/opt/$' -e '^/opt/Brennix/' -e '^/usr/$' -e '^/usr/bin/' -e '^/usr/share/' <<<"$listing" || true)
[[ -z $stray ]] || fail "files outside /opt/Brennix and /usr: $stray"

root="$work/root"
dpkg-deb -x "$deb" "$root"

desktop-file-validate "$root"/usr/share/applications/*.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "appstreamcli validate"; }
grep -q "<release version=\"$version\"" "$root"/usr/share/metainfo/*.metainfo.xml || fail "metainfo release is not $version"

# The file type is read by the mime database and maps *.tfn.
mkdir -p "$work/mime"
cp -r "$root/usr/share/mime/packages" "$work/mime/"
update-mime-database "$work/mime" >"$work/mime.log" 2>&1 || { cat "$work/mime.log" >&2; fail "update-mime-database"; }
grep -qx 'application/x-tarvex-catalogue:\*.tfn' "$work/mime/globs" || fail "*.tfn is not application/x-tarvex-catalogue"
if [[ $schedule == 1 ]]; then
  grep -qx 'application/x-tarvex-project:\*.tarvex' "$work/mime/globs" || fail "*.tarvex is not application/x-tarvex-project"
fi

for size in 16 24 32 48 64 128 256; do
  file "$root/usr/share/icons/hicolor/${size}x${size}/apps/example.brennix.Tarvex.png" |
    grep -q "PNG image data, $size x $size" || fail "the ${size}x${size} icon is no PNG of that size"
done

for page in "$root"/usr/share/man/man1/*.1.gz; do
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "$(basename "$page"): $warnings"
done

# The unpacked programs run where they lie and find the unpacked catalogues.
cli="$root/opt/Brennix/Tarvex/tarvex-cli"
shown=$("$cli" --version) || fail "tarvex-cli --version failed"
[[ $shown == "Tarvex $version" ]] || fail "tarvex-cli --version says '$shown'"
first=$(basename "$(ls "$catalogues"/*.tfn | head -n 1)")
(cd "$root/opt/Brennix/Common Files" && "$cli" find "$first" 1 480 >"$work/find.txt") || fail "tarvex-cli find $first failed"
grep -q '^Chosen model' "$work/find.txt" || fail "tarvex-cli find chose no model: $(cat "$work/find.txt")"
if [[ $schedule == 1 ]]; then
  mkdir -p "$work/home"
  # No display is needed. Every row of the sample is Ready, so the command
  # exits 0 and says what it wrote.
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" \
    XDG_DATA_HOME="$work/home/data" \
    "$root/opt/Brennix/Tarvex/TarvexSchedule" --datasheet "$root/usr/share/doc/tarvex/examples/Plant.tarvex" \
    "$work/plant.pdf" >"$work/datasheet.log" 2>&1 || status=$?
  [[ $status == 0 ]] && grep -q '^Wrote .*plant.pdf (' "$work/datasheet.log" ||
    fail "TarvexSchedule --datasheet: exit $status: $(cat "$work/datasheet.log")"
  [[ -s "$work/plant.pdf" ]] || fail "TarvexSchedule --datasheet wrote no PDF"
fi

exit $((failures > 0))
