#!/usr/bin/env bash
# Playback figures on a private PulseAudio daemon with a null sink, under
# Xvfb: the time from the Play command to the first sample at the sink (from
# the recording of the sink's monitor, median of 5 runs), and the program's
# CPU use while a 10-second sound plays. Prints the figures; sets no threshold.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/lib.sh"
source "$here/../tests/e2e/sound/pulse.sh"
trap 'stop_pulse; stop_all' EXIT
start_x
start_pulse || { echo "no PulseAudio daemon can run here"; exit 1; }

# The clock of the recording: parec is asked for 20 ms pieces, so its first
# byte arrives about that long after the sink rendered it.
first_loud_ms() {
  python3 - "$1" <<'PY'
import struct, sys
d = open(sys.argv[1], "rb").read()
s = struct.unpack("<%dh" % (len(d) // 2), d[: len(d) // 2 * 2])
print(next((i for i, v in enumerate(s) if abs(v) > 1000), -1) * 1000 // 44100)
PY
}

sox -n -r 11025 -c 1 -b 8 -e unsigned-integer "$WORK/short.wav" synth 0.3 sine 440 vol 0.8
# Ten seconds of a 110 Hz sine as a text table, 16 points a period.
python3 -c "
import math
for i in range(17601): print(i / 1760, math.sin(2 * math.pi * 110 * i / 1760))" >"$WORK/long.txt"

play_from_menu() {
  xdotool key --window "$1" F10
  sleep 0.4
  xdotool key p
}

start_quorda short.wav
accept_first_run
main=$(wait_window "Quorda - short.wav")
focus "$main"
# The first Play asks for the device; Cancel plays on the first one.
play_from_menu "$main"
setup=$(wait_window "Sound Device Setup")
focus "$setup"
xdotool key Escape
sleep 1.5
latencies=()
for run in $(seq 5); do
  focus "$main"
  start_recording "$WORK/run$run.raw"
  recorded=$(date +%s%N)
  xdotool key --window "$main" F10
  sleep 0.4
  pressed=$(date +%s%N)
  xdotool key p
  sleep 1.2
  stop_recording
  loud=$(first_loud_ms "$WORK/run$run.raw")
  latencies+=($(( loud - (pressed - recorded) / 1000000 )))
done
sorted=($(printf '%s\n' "${latencies[@]}" | sort -n))
echo "Play to first sample at the sink (ms), 5 runs: ${latencies[*]}; median ${sorted[2]} ms"
exit_by_menu "$main"

start_quorda long.txt
main=$(wait_window "Quorda - long.txt")
focus "$main"
play_from_menu "$main"
setup=$(wait_window "Sound Device Setup")
focus "$setup"
xdotool key Escape
sleep 1
ticks() { awk '{print $14 + $15}' /proc/$QUORDA_PID/stat; }
before=$(ticks)
sleep 8
after=$(ticks)
hz=$(getconf CLK_TCK)
echo "CPU while a 10 s sound plays: $(( (after - before) * 1000 / hz )) ms of CPU in 8 s" \
  "= $(python3 -c "print(round(($after - $before) / $hz / 8 * 100, 2))") % of one core"
exit_by_menu "$main"
