# A private PulseAudio daemon for the sound runs: its own runtime folder,
# one null sink whose monitor is recorded with parec. Sourced after lib.sh.

SINK=quorda_test
# A description with blanks and parentheses, as real sinks have.
SINK_DESCRIPTION="Quorda Test Sink (null output)"

# Starts the daemon and waits until it answers. Gives 1 only when this
# machine cannot run one at all.
start_pulse() {
  export XDG_RUNTIME_DIR=$WORK/run PULSE_RUNTIME_PATH=$WORK/run/pulse
  mkdir -p "$PULSE_RUNTIME_PATH" && chmod 700 "$XDG_RUNTIME_DIR"
  export PULSE_SERVER=unix:$PULSE_RUNTIME_PATH/native
  printf 'autospawn = no\n' >"$WORK/client.conf"
  export PULSE_CLIENTCONFIG=$WORK/client.conf
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --log-target=file:"$WORK/pulse.log" \
    -L module-native-protocol-unix \
    -L "module-null-sink sink_name=$SINK sink_properties='device.description=\"$SINK_DESCRIPTION\"'" &
  PULSE_PID=$!
  for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && return 0
    kill -0 $PULSE_PID 2>/dev/null || break
    sleep 0.1
  done
  echo "the PulseAudio daemon did not start:" >&2
  cat "$WORK/pulse.log" >&2 || true
  return 1
}

# Records the sink's monitor (44.1 kHz, 16-bit, mono) into the file, with a
# stream of silence keeping the sink running so that the recording has no
# gaps; returns once samples arrive.
start_recording() {
  RECORDING=$1
  pacat -d $SINK --raw --format=s16le --rate=44100 --channels=1 --latency-msec=20 /dev/zero &
  SILENCE_PID=$!
  parec -d $SINK.monitor --raw --format=s16le --rate=44100 --channels=1 --latency-msec=20 >"$RECORDING" &
  PAREC_PID=$!
  for _ in $(seq 100); do
    [ -s "$RECORDING" ] && return 0
    sleep 0.05
  done
  fail "parec recorded nothing"
}

stop_recording() {
  local pid
  for pid in ${PAREC_PID:-} ${SILENCE_PID:-}; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  PAREC_PID= SILENCE_PID=
}

stop_pulse() {
  stop_recording
  if [ -n "${PULSE_PID:-}" ]; then
    kill "$PULSE_PID" 2>/dev/null || true
    wait "$PULSE_PID" 2>/dev/null || true
  fi
  PULSE_PID=
}
