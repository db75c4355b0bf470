#!/usr/bin/env bash
# Reference for the WAV reading benchmark: sox converting a WAV of the same
# shape as the one files_bench reads (62,490 samples, 8-bit mono, 11025 per
# second) into its text form. Best of 10 runs, in milliseconds; prints the
# figure and sets no threshold.
set -euo pipefail
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
sox -V1 -r 11025 -n -b 8 -c 1 "$WORK/in.wav" synth 62490s sine 440
best=""
for run in $(seq 10); do
  start=$(date +%s%N)
  sox "$WORK/in.wav" "$WORK/out.dat"
  end=$(date +%s%N)
  ms=$(( (end - start) / 1000 ))
  if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
done
samples=$(soxi -s "$WORK/in.wav")
printf 'sox in.wav out.dat: %d.%03d ms for %s samples (best of 10)\n' $((best / 1000)) $((best % 1000)) "$samples"
