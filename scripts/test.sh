#!/usr/bin/env bash
# Installs what is missing, builds Quorda and runs the whole test suite twice:
# once as built for users, once under AddressSanitizer and
# UndefinedBehaviorSanitizer. The end-to-end tests start their own X server.
# Then every fuzz target replays its seed corpus and fuzzes a fixed number
# of runs with a fixed seed (scripts/fuzz.sh runs them longer).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$top/scripts/setup.sh"

run_suite() {
  local dir=$1; shift
  cmake -S "$top" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  (cd "$dir" && ctest --output-on-failure -j"$jobs")
}

export QT_QPA_PLATFORM=offscreen
run_suite "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo

# Leaks inside the system's graphics and font libraries are theirs, not ours.
export LSAN_OPTIONS="suppressions=$top/tests/support/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run_suite "$top/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DQUORDA_SANITIZE=ON -DQUORDA_BENCH=OFF

# The fuzz targets, built with clang in a tree of their own.
CC=clang CXX=clang++ run_suite "$top/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORDA_FUZZ=ON
