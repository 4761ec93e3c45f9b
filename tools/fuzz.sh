#!/usr/bin/env bash
# Builds the fuzz harnesses of tests/fuzz with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in a build folder of their own, then runs each one: first over its
# seeds (written by the build) and its kept regression inputs (tests/fuzz/regression/<name>/),
# then fuzzing for a few seconds. A crash, a timeout or a leak fails the run and says how to
# reproduce it.
#
#   tools/fuzz.sh [seconds per harness, default 10]
set -euo pipefail
cd "$(dirname "$0")/.."

sekunden=${1:-10}
build=${QVR_FUZZ_BUILD:-build-fuzz}
jobs=$(nproc)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" -DCMAKE_CXX_COMPILER=clang++-14 \
  -DQVR_FUZZ=ON -DQVR_BUILD_TESTS=OFF -DQVR_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs"

fuzz=$PWD/$build/fuzz
rm -rf "$fuzz/korpus" "$fuzz/funde" "$fuzz/logs"
mkdir -p "$fuzz/korpus" "$fuzz/funde" "$fuzz/logs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
# The harnesses that show windows look fonts up through fontconfig, whose allocations live as
# long as the process; the test runs name them in the same suppressions.
export LSAN_OPTIONS=suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# One harness: its seeds and regression inputs, then `sekunden` of fuzzing.
lauf() {
  local name=$1 sekunden=$2 fuzz=$3
  local korpus="$fuzz/korpus/$name" log="$fuzz/logs/$name.log"
  local quellen=("$fuzz/saaten/$name")
  [ -d "tests/fuzz/regression/$name" ] && quellen+=("tests/fuzz/regression/$name")
  local woerter=()
  [ -f "tests/fuzz/$name.dict" ] && woerter=("-dict=tests/fuzz/$name.dict")
  mkdir -p "$korpus"
  if "$fuzz/qvr_fuzz_$name" "$korpus" "${quellen[@]}" "${woerter[@]}" -max_total_time="$sekunden" \
       -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$fuzz/funde/$name-" \
       >"$log" 2>&1; then
    printf '%-14s %10s runs  ok\n' "$name" "$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
  else
    printf '%-14s FAILED\n' "$name"
    touch "$fuzz/logs/$name.failed"
    return 1
  fi
}
export -f lauf

harnesse=$(cd "$fuzz" && ls qvr_fuzz_* | sed 's/^qvr_fuzz_//' | grep -vx saaten)
if printf '%s\n' $harnesse | xargs -P "$jobs" -I{} bash -c 'lauf "$@"' _ {} "$sekunden" "$fuzz"; then
  echo "Fuzzing: no crash."
  exit 0
fi

shopt -s nullglob
for fehlschlag in "$fuzz"/logs/*.failed; do
  name=$(basename "$fehlschlag" .failed)
  echo "==== $name"
  tail -n 60 "$fuzz/logs/$name.log"
done
for fund in "$fuzz"/funde/*; do
  name=$(basename "$fund"); name=${name%%-*}
  echo "To reproduce:  $fuzz/qvr_fuzz_$name $fund"
  echo "To keep it:    mkdir -p tests/fuzz/regression/$name && cp $fund tests/fuzz/regression/$name/"
done
exit 1
