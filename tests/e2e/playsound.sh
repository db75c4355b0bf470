#!/usr/bin/env bash
# The real binary, a real sound server: a private PulseAudio daemon with a
# null sink, whose monitor is recorded. A 440 Hz WAV file opened from the
# command line is played with File Play Sound; as no device is chosen yet,
# Sound Device Setup opens first, listing the sink by its name; cancelling it
# plays on the first device in its best format. The recording must hold one
# second of 440 Hz, followed by silence.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sound/pulse.sh"
MEASURE="python3 $(dirname "$0")/sound/measure.py"
trap 'stop_pulse; stop_all' EXIT
start_x
if ! start_pulse; then
  echo "playsound: skipped, no PulseAudio daemon can run on this machine"
  exit 0
fi
pactl list short sinks | grep -q "$SINK" || fail "the null sink is missing"

sox -n -r 11025 -c 1 -b 8 -e unsigned-integer "$WORK/sine.wav" synth 1 sine 440 vol 0.8
start_recording "$WORK/played.raw"
start_quorda sine.wav
accept_first_run
main=$(wait_window "Quorda - sine.wav")
focus "$main"
xdotool key --window "$main" F10
sleep 0.4
xdotool key p
setup=$(wait_window "Sound Device Setup")
focus "$setup"
xdotool key Escape
wait_gone "Sound Device Setup"
sleep 2.5
stop_recording
result=$($MEASURE "$WORK/played.raw")
echo "playsound: $result"
python3 - "$result" <<'PY' || fail "the recording does not hold the sound: $result"
import json, sys
r = json.loads(sys.argv[1])
assert r["sound"], "no sound"
assert abs(r["frequency"] - 440) < 5, "frequency"
assert abs(r["duration"] - 1.0) < 0.03, "duration"
assert r["after"] > 0.5 and r["after_peak"] < 1000, "silence after the end"
PY
exit_by_menu "$main"
echo "playsound: ok"
