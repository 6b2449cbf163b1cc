#!/usr/bin/env bash
# Builds the libFuzzer programs in build-fuzz/ with clang and runs each for
# SECONDS (default 60) on a copy of its seed corpus, with AddressSanitizer,
# UndefinedBehaviorSanitizer and leak detection. Prints each target's
# executions; fails on any crash, sanitizer report, timeout or leak, and
# names the input that caused it (add it to fuzz/regressions/<target>/).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
targets=(fuzz_catalogue fuzz_settings fuzz_number_text fuzz_format)
bash tools/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVEX_FUZZ=ON
cmake --build build-fuzz --target "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
failed=0
for target in "${targets[@]}"; do
  run="build-fuzz/run/$target"
  rm -rf "$run"
  mkdir -p "$run/corpus" "$run/artifacts"
  cp fuzz/corpus/"$target"/* "$run/corpus/"
  log="$run/fuzz.log"
  result=passed
  if ! "build-fuzz/fuzz/$target" "$run/corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -detect_leaks=1 -print_final_stats=1 -artifact_prefix="$run/artifacts/" >"$log" 2>&1; then
    result=FAILED
    failed=1
    tail -n 60 "$log"
    ls "$run/artifacts/"* 2>/dev/null || true
  fi
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  printf '%-18s %5ss %12s executions  %s\n' "$target" "$seconds" "${executions:-?}" "$result"
done
exit "$failed"
