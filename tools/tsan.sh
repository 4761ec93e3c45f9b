#!/usr/bin/env bash
# Runs the runtime core's tests under ThreadSanitizer: a clang build of just those tests (and
# what they read) in a build folder of its own. Any report but the ones tests/support/tsan.supp
# names, with its reason, fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${QVR_TSAN_BUILD:-build-tsan}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
  -DCMAKE_CXX_COMPILER=clang++-14 -DQVR_TSAN=ON -DQVR_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target qvr_rt_core_tests

export QT_QPA_PLATFORM=offscreen
export TSAN_OPTIONS="suppressions=$PWD/tests/support/tsan.supp:print_suppressions=0:halt_on_error=0:exitcode=66:second_deadlock_stack=1"
log="$build/tsan.log"
if "$build/tests/qvr_rt_core_tests" >"$log" 2>&1; then
  echo "ThreadSanitizer: the runtime core's tests pass without a report ($(grep -o '[0-9]* tests from' "$log" | head -n 1 | cut -d' ' -f1) tests)."
  exit 0
fi
grep -n -A60 -E 'WARNING: ThreadSanitizer|\[  FAILED  \]' "$log" | head -n 400
echo "ThreadSanitizer run failed (full output: $log)."
exit 1
