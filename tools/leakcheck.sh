#!/usr/bin/env bash
# The leak run: the engine tests (common, fan, selection, cli, platform) under
# valgrind in the build/ folder that tools/test.sh makes. Any leak or memory
# error fails it. The large hostile catalogues (Large/*) are left out: under valgrind they
# take minutes and reach no code that the small hostile cases do not.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
tests=(common/common_tests fan/fan_tests selection/selection_tests cli/cli_tests platform/platform_tests)
cmake --build build --target "${tests[@]##*/}" settings_writer
for test in "${tests[@]}"; do
  echo "valgrind: ${test##*/}"
  valgrind --quiet --leak-check=full --error-exitcode=1 "build/tests/$test" --gtest_brief=1 --gtest_filter='-Large/*'
done
