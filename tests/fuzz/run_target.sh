#!/usr/bin/env bash
# Runs one fuzz target over its committed seed corpus: every seed is replayed,
# then the target fuzzes with a fixed seed and the libFuzzer options given
# (-runs=N or -max_total_time=S). New inputs go to a scratch folder, so the
# committed corpus never changes; a finding is kept in fuzz-findings/ beside
# the binary and fails the run.
#   run_target.sh <fuzz binary> <seed corpus folder> [libFuzzer options...]
set -euo pipefail
binary=$1 seeds=$2
shift 2
findings="$(dirname "$binary")/fuzz-findings"
mkdir -p "$findings"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Leaks inside the system's libraries are theirs, not ours.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$(cd "$(dirname "$0")/../support" && pwd)/lsan.supp:print_suppressions=0}"
"$binary" -seed=1 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$findings/$(basename "$binary")-" "$@" "$scratch" "$seeds"
