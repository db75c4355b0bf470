#!/usr/bin/env bash
# The command-line tool against sox, whole processes side by side in one run:
# a 62,490-sample 8-bit WAV to a one-column text table (quorda-batch and
# `sox in.wav out.dat`), a 1 MB text table and one of 62,490 points (the
# most a graph holds) sorted and resampled to 10,000 points, and a table of
# 100 points, where starting the process is most of the run. Best of 10 runs
# each, in milliseconds; prints the figures
# and sets no threshold. A second build of the tool (of an earlier commit,
# say) is run in turn with the first on the same inputs, round by round, and
# the ratio of the two is printed as well: on a shared machine that ratio
# holds where the times themselves wander.
# Without a first argument the tool is built as it ships, optimised at link
# time, in build-lto/ beside the sources, and that build is timed.
#   bench/batch_reference.sh [build/quorda-batch [reference-build/quorda-batch]]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
tool_build=${1:-}
if [ -z "$tool_build" ]; then
  cmake -S "$top" -B "$top/build-lto" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORDA_LTO=ON \
    -DQUORDA_TESTS=OFF -DQUORDA_BENCH=OFF >/dev/null
  cmake --build "$top/build-lto" --target quorda-batch -j"$(nproc)" >/dev/null
  tool_build=$top/build-lto/quorda-batch
fi
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# Both builds run from copies made the same way in one folder: a program
# just written by the linker was seen to start more slowly than a copy of
# it (the page cache holds the two differently).
cp "$tool_build" "$WORK/quorda-batch"
tool=$WORK/quorda-batch
reference=
if [ -n "${2:-}" ]; then
  cp "$2" "$WORK/reference"
  reference=$WORK/reference
fi
cd "$WORK"

# The best wall time of each tool in microseconds, the tools taking turns
# round by round on the same arguments. The clock is bash's own, read
# without starting a process, so that only the command is counted.
best_in_turn() {  # best_in_turn "TOOL [REFERENCE]" ARGS...
  local -a tools best=()
  read -r -a tools <<< "$1"
  shift
  local start end us k
  for _ in $(seq 10); do
    for k in "${!tools[@]}"; do
      rm -f out.*
      start=${EPOCHREALTIME/./}
      "${tools[$k]}" "$@" >/dev/null
      end=${EPOCHREALTIME/./}
      us=$(( end - start ))
      if [ -z "${best[$k]:-}" ] || [ "$us" -lt "${best[$k]}" ]; then best[$k]=$us; fi
    done
  done
  echo "${best[@]}"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

ms() { printf '%d.%03d ms' $(($1 / 1000)) $(($1 % 1000)); }

sox -V1 -r 11025 -n -b 8 -c 1 in.wav synth 62490s sine 440
# Points at shuffled x up to 1,000,000 bytes (1 MB; the program reads files of
# up to 1,048,495 bytes).
awk 'BEGIN { srand(7); while (n < 999970) { line = sprintf("%.6f %.6f", rand() * 1000, rand() * 100); n += length(line) + 1; print line } }' > table.txt
# Fewer digits keep the 62,490 points within the size the program reads.
points_table() {  # points_table COUNT
  awk -v count="$1" 'BEGIN { srand(7); for (i = 0; i < count; i++) printf "%.3f %.3f\n", rand() * 1000, rand() * 100 }'
}
points_table 62490 > full.txt
points_table 100 > short.txt

read -r quorda_wav reference_wav <<< "$(best_in_turn "$tool $reference" in.wav --kind y -o out.txt)"
sox_wav=$(best_in_turn sox in.wav out.dat)
read -r quorda_table reference_table <<< "$(best_in_turn "$tool $reference" table.txt sort resample-points=10000 -o out.txt)"
read -r quorda_full reference_full <<< "$(best_in_turn "$tool $reference" full.txt sort resample-points=10000 -o out.txt)"
read -r quorda_short reference_short <<< "$(best_in_turn "$tool $reference" short.txt sort resample-points=100 -o out.txt)"
for run in "short.txt 100" "full.txt 10000" "table.txt 10000"; do
  read -r table count <<< "$run"
  rm -f out.txt; "$tool" "$table" sort resample-points="$count" -o out.txt || { echo "the run on $table failed" >&2; exit 1; }
done

echo "machine: $(lscpu | sed -n 's/^Model name: *//p' | head -1), $(nproc) cores"
echo "WAV of $(soxi -s in.wav) samples to a one-column table (best of 10):"
echo "  quorda-batch in.wav --kind y -o out.txt   $(ms "$quorda_wav")"
echo "  sox in.wav out.dat                        $(ms "$sox_wav")"
echo "  ratio quorda-batch / sox                  $(ratio "$quorda_wav" "$sox_wav")"
if [ -n "$reference" ]; then
  echo "  reference build                           $(ms "$reference_wav")"
  echo "  ratio quorda-batch / reference            $(ratio "$quorda_wav" "$reference_wav")"
fi
echo "Table of $(wc -c < table.txt) bytes, $(wc -l < table.txt) points, sorted and resampled (best of 10):"
echo "  quorda-batch table.txt sort resample-points=10000   $(ms "$quorda_table") ($(wc -l < out.txt) points written)"
if [ -n "$reference" ]; then
  echo "  reference build                                     $(ms "$reference_table")"
  echo "  ratio quorda-batch / reference                      $(ratio "$quorda_table" "$reference_table")"
fi
# The same sorted and resampled run on the other two tables.
table_line() {  # table_line FILE COUNT QUORDA_US REFERENCE_US
  echo "Table of $(wc -l < "$1") points, sorted and resampled (best of 10):"
  printf '  %-50s  %s\n' "quorda-batch $1 sort resample-points=$2" "$(ms "$3")"
  if [ -n "$reference" ]; then
    printf '  %-50s  %s\n' "reference build" "$(ms "$4")"
    printf '  %-50s  %s\n' "ratio quorda-batch / reference" "$(ratio "$3" "$4")"
  fi
}
table_line full.txt 10000 "$quorda_full" "$reference_full"
table_line short.txt 100 "$quorda_short" "$reference_short"
