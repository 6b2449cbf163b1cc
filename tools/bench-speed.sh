#!/usr/bin/env bash
# Whole-process speed of a Release build: tarvex-cli search over 20 generated
# catalogues of 1,000 models, tarvex-cli find over one of them, Tarvex
# Schedule opening, solving and drawing a 500-row project whose rows each
# take the best model of every catalogue, and the peak memory of the search.
#
#   tools/bench-speed.sh [BUILD...]     (default: build-rel)
#
# Several build folders are measured side by side, the first one's data
# generator writing the data. Uses hyperfine when installed (median of its
# runs), else /usr/bin/time (median of RUNS runs, default 5).
set -euo pipefail
cd "$(dirname "$0")/.."
builds=("$@")
[ ${#builds[@]} -gt 0 ] || builds=(build-rel)
runs="${RUNS:-5}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
export HOME="$data/home" XDG_CONFIG_HOME="$data/home/config" XDG_DATA_HOME="$data/home/data" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
"${builds[0]}/bench/tarvex-bench-data" "$data"
folder="$data/catalogues"
echo "data: $(du -sb "$folder" | cut -f1) bytes in $(ls "$folder" | wc -l) catalogues"


# measure NAME RUNS WARMUP COMMAND-TEMPLATE: the template's @ stands for a build folder.
measure() {
  local name="$1" count="$2" warmup="$3" template="$4" commands=() build
  for build in "${builds[@]}"; do commands+=("${template//@/$build}"); done
  echo "== $name"
  if command -v hyperfine >/dev/null; then
    hyperfine -N --warmup "$warmup" --runs "$count" --style none --export-json "$data/times.json" "${commands[@]}" >/dev/null
    python3 -c 'import json, sys
ms = lambda t: 1000 * t
for r in json.load(open(sys.argv[1]))["results"]:
    print("%s: median %.1f ms (min %.1f, max %.1f, %d runs)" % (r["command"], ms(r["median"]), ms(r["min"]), ms(r["max"]), len(r["times"])))' \
      "$data/times.json"
  else
    local command
    for command in "${commands[@]}"; do
      for _ in $(seq "$count"); do /usr/bin/time -f %e sh -c "$command >/dev/null" 2>&1 | tail -1; done |
        sort -n | awk -v c="$command" '{ t[NR] = $1 } END { printf "%s: median %.0f ms (%d runs)\n", c, 1000 * t[int((NR + 1) / 2)], NR }'
    done
  fi
}

measure "search 1.2 400 over 20,000 models" "$runs" 1 "@/Brennix/Tarvex/tarvex-cli search 1.2 400 $folder"
measure "find 1.2 400 over 1,000 models" "$runs" 1 "@/Brennix/Tarvex/tarvex-cli find $folder/C01.tfn 1.2 400"
measure "schedule: open, solve and draw 500 rows" "${SCREENSHOT_RUNS:-$runs}" 0 \
  "@/schedule/tarvex-schedule-screenshot --catalogues $folder $data/project.tarvex $data/shot.png"
echo "== peak memory of the search (KB)"
for build in "${builds[@]}"; do
  /usr/bin/time -f "$build: %M KB" "$build/Brennix/Tarvex/tarvex-cli" search 1.2 400 "$folder" 2>&1 >/dev/null | tail -1
done
