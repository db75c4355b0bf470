#!/usr/bin/env bash
# Quorda's text reader, text writer and sort beside their references, each
# pair measured in the same run and the ratios printed:
#   the parse of a 1 MB "%E %E" table   vs numpy.loadtxt of the same bytes
#   the writer of a 62,490-line column  vs snprintf("%E") of the same values
#   the sort of 62,490 shuffled points  vs std::sort on the same keys
# Both sides parse from memory; the pairs alternate over five rounds and the
# median round is printed, so load from other work on the machine falls on
# both sides alike. Sets no threshold.
#   bench/text_reference.sh [build directory, default build]
set -euo pipefail
build=$(realpath "${1:-build}")
python=/usr/bin/python3  # Debian's, which has python3-numpy
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
table="$WORK/table.txt"

"$python" - "$table" <<'EOF'
import math, sys
lines, size, i = [], 0, 0
while size < 1_000_000:
    line = "%E %E\r\n" % (i * 0.001, math.sin(i * 0.01) * 5)
    lines.append(line); size += len(line); i += 1
open(sys.argv[1], "w", newline="").write("".join(lines))
EOF

# The median of a benchmark's repetitions, in milliseconds, from its JSON.
median_ms() {  # json-file benchmark-name
  "$python" -c '
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
for r in runs:
    if r["run_name"] == sys.argv[2] and r.get("aggregate_name") == "median":
        print("%.4f" % (r["real_time"] * scale[r["time_unit"]]))
' "$1" "$2"
}

run_bench() {  # binary filter json-out
  QUORDA_TABLE="$table" "$build/bench/$1" --benchmark_filter="$2" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_enable_random_interleaving=true \
    --benchmark_format=json >"$3" 2>/dev/null
}

numpy_ms() {  # the median of 11 parses of the table by numpy.loadtxt
  env -u OPENBLAS_CORETYPE -u OPENBLAS_L2_SIZE "$python" - "$table" <<'EOF'
import io, statistics, sys, time
import numpy
data = open(sys.argv[1], "rb").read()
times = []
for _ in range(11):
    start = time.perf_counter()
    numpy.loadtxt(io.BytesIO(data))
    times.append((time.perf_counter() - start) * 1e3)
print("%.4f" % statistics.median(times))
EOF
}

# One round of a pair: prints "ours reference".
round_parse() {
  run_bench files_bench '^BM_ReadTextTable' "$WORK/p.json"
  echo "$(median_ms "$WORK/p.json" BM_ReadTextTable/repeats:5) $(numpy_ms)"
}
round_write() {
  run_bench files_bench '^BM_(WriteColumn|SnprintfColumn)/62490' "$WORK/w.json"
  echo "$(median_ms "$WORK/w.json" BM_WriteColumn/62490/repeats:5) $(median_ms "$WORK/w.json" BM_SnprintfColumn/62490/repeats:5)"
}
round_sort() {
  run_bench process_bench '^BM_(SortShuffledSizes|StdSortShuffledSizes)/62490' "$WORK/s.json"
  echo "$(median_ms "$WORK/s.json" BM_SortShuffledSizes/62490/repeats:5) $(median_ms "$WORK/s.json" BM_StdSortShuffledSizes/62490/repeats:5)"
}

# Five rounds of a pair; prints the round of the median ratio reference / ours.
pair() {  # round-function label-ours label-reference
  for _ in 1 2 3 4 5; do "$1"; done | sort -t' ' -k1,1 | gawk -v ours="$2" -v ref="$3" '
    { a[NR] = $1; b[NR] = $2; r[NR] = $2 / $1 }
    END {
      n = asort(r, s); m = s[int((n + 1) / 2)]
      for (i = 1; i <= NR; ++i) if (b[i] / a[i] == m) { printf "  %-34s %8.3f ms\n  %-34s %8.3f ms\n  %-34s %8.2f x\n", ours, a[i], ref, b[i], "reference / Quorda", m; exit }
    }'
}

echo "machine: $(lscpu | sed -n 's/^Model name: *//p' | head -1), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "parse of a $(wc -c <"$table")-byte table of $(wc -l <"$table") lines (median of 5 rounds):"
pair round_parse "Quorda Text2Graph" "numpy.loadtxt"
echo "writing 62,490 values as a %E column:"
pair round_write "Quorda Graph2Text" "snprintf(\"%E\")"
echo "sorting 62,490 shuffled points:"
pair round_sort "Quorda Sort" "std::sort"
