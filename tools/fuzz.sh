#!/usr/bin/env bash
# Builds the libFuzzer programs in build-fuzz/ with clang and runs each for
# SECONDS (default 60) on a copy of its seed corpus, with AddressSanitizer,
# UndefinedBehaviorSanitizer and leak detection. Prints each target's
# executions; fails on any crash, sanitizer report, timeout or leak, and
# names the input that caused it (add it to fuzz/regressions/<target>/).
#
# Inputs may grow to the size a user could hand the program (64 KB for
# catalogues, settings files, projects and CSV schedules), and one input may
# take at most one second: an input of that size that takes longer has found
# a path slower than linear.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
targets=(fuzz_catalogue fuzz_settings fuzz_settings_load fuzz_number_text fuzz_format fuzz_chart fuzz_project
         fuzz_schedule_csv fuzz_paste fuzz_load_profile fuzz_rig_csv)
declare -A max_len=([fuzz_catalogue]=65536 [fuzz_settings]=65536 [fuzz_settings_load]=65536
                    [fuzz_number_text]=1024 [fuzz_format]=1024 [fuzz_chart]=4096
                    [fuzz_project]=65536 [fuzz_schedule_csv]=65536 [fuzz_paste]=65536 [fuzz_load_profile]=4096 [fuzz_rig_csv]=65536)
timeout=1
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
  options=(-max_len="${max_len[$target]}" -timeout="$timeout")
  # Files of 64 KB are tried from the start, not only after a slow growth.
  [[ ${max_len[$target]} -ge 65536 ]] && options+=(-len_control=0)
  dict="fuzz/dictionaries/$target.dict"
  [[ -f $dict ]] && options+=(-dict="$dict")
  log="$run/fuzz.log"
  result=passed
  if ! "build-fuzz/fuzz/$target" "$run/corpus" "${options[@]}" -max_total_time="$seconds" -rss_limit_mb=2048 \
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
