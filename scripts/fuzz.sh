#!/usr/bin/env bash
# Builds the fuzz targets (clang, in build-fuzz/) and runs each for as long
# as asked, seeded from its committed corpus; a finding is kept in
# build-fuzz/tests/fuzz/fuzz-findings/ and fails the run.
#   scripts/fuzz.sh [seconds per target, default 600] [target names...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
shift || true
"$top/scripts/setup.sh"
build="$top/build-fuzz"
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORDA_FUZZ=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
targets=("$@")
if ((${#targets[@]} == 0)); then
  for source in "$top"/tests/fuzz/*_fuzz.cpp; do
    name=$(basename "$source" _fuzz.cpp)
    [[ -x "$build/tests/fuzz/fuzz_$name" ]] && targets+=("$name")
  done
fi
failed=0
for name in "${targets[@]}"; do
  echo "== fuzz_$name for ${seconds}s"
  bash "$top/tests/fuzz/run_target.sh" "$build/tests/fuzz/fuzz_$name" "$top/tests/fuzz/corpus/$name" \
    -max_total_time="$seconds" 2>&1 | grep -E "^(#[0-9]+ +DONE|stat::|Done|==[0-9]+==|SUMMARY)|broken" || true
  status=${PIPESTATUS[0]}
  ((status == 0)) || { echo "fuzz_$name: finding (exit $status)"; failed=1; }
done
exit $failed
