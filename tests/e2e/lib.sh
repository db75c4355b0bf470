# Shared steps of the end-to-end runs: a private X server, the program in a
# clean directory with its own settings folder, and waiting for windows.
set -euo pipefail

QUORDA=$(realpath "${1:?usage: $0 path/to/quorda}")
WORK=$(mktemp -d)
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/config
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
unset QT_QPA_PLATFORM

# The server picks a free display itself (-displayfd), so runs started side
# by side never share one.
start_x() {
  : >"$WORK/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    if [ -s "$WORK/display" ]; then
      export DISPLAY=:$(tr -d '[:space:]' <"$WORK/display")
      for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
      break
    fi
    sleep 0.1
  done
  echo "no X server could be started" >&2
  cat "$WORK/xvfb.log" >&2
  return 1
}

# The X server is waited for: a server still going away removes its socket
# file, which may by then belong to the next run's server on the same display.
stop_all() {
  [ -n "${QUORDA_PID:-}" ] && kill $QUORDA_PID 2>/dev/null || true
  if [ -n "${XVFB_PID:-}" ]; then
    kill $XVFB_PID 2>/dev/null || true
    wait $XVFB_PID 2>/dev/null || true
  fi
  rm -rf "$WORK"
}
trap stop_all EXIT

# Starts the program in the work directory; extra arguments go to it.
start_quorda() {
  (cd "$WORK" && exec "$QUORDA" "$@") >"$WORK/quorda.log" 2>&1 &
  QUORDA_PID=$!
}

# The id of a visible window with exactly this title, if there is one.
find_window() {
  local title=$1 id
  for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$title" ] && { echo "$id"; return 0; }
  done
  return 1
}

# Waits for a visible window with exactly this title and prints its id.
wait_window() {
  local title=$1 id
  for _ in $(seq 100); do
    id=$(find_window "$title") && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "window '$title' did not appear" >&2
  cat "$WORK/quorda.log" >&2
  return 1
}

wait_gone() {
  local title=$1
  for _ in $(seq 100); do
    find_window "$title" >/dev/null || return 0
    sleep 0.1
  done
  echo "window '$title' is still there" >&2
  return 1
}

# The number of mapped windows on the screen (menus are windows of their own).
count_mapped() { xwininfo -root -children 2>/dev/null | grep -c 'has no name\|"' || true; }

focus() { xdotool windowfocus --sync "$1"; sleep 0.2; }

# A first run finds no settings file: the program says so once and writes
# one. Answers that box.
accept_first_run() {
  local box
  box=$(wait_window "Quorda")
  focus "$box"
  xdotool key Return
  wait_gone "Quorda"
}

# A first run of the program on a fresh X server, up to its untitled main
# window, which has the focus; its id is in $main.
start_untitled() {
  start_x
  start_quorda
  accept_first_run
  main=$(wait_window "Quorda - (untitled)")
  focus "$main"
}

# The colour of one pixel of a window, as "r,g,b".
pixel_of() {
  local id=$1 x=$2 y=$3
  import -window "$id" -crop 1x1+$x+$y +repage -depth 8 txt:- 2>/dev/null | tail -n 1 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}

fail() { echo "FAIL: $*" >&2; exit 1; }

# File Save As from the keyboard, under a typed name.
save_as() {
  local main=$1 name=$2 chooser
  focus "$main"
  xdotool key --window "$main" F10
  sleep 0.4
  xdotool key a
  chooser=$(wait_window "Save File As...")
  focus "$chooser"
  xdotool type --delay 20 "$name"
  xdotool key Return
  wait_gone "Save File As..."
}

# File Exit from the keyboard; the program must end with exit code 0.
exit_by_menu() {
  focus "$1"
  xdotool key F10
  sleep 0.4
  xdotool key x
  local status=0
  wait $QUORDA_PID || status=$?
  QUORDA_PID=
  [ "$status" -eq 0 ] || fail "File Exit ended the program with $status"
}
