#!/usr/bin/env bash
# The real binary on a real X server: a data file named on the command line
# opens at start-up and names the window; Save As writes the graph under a
# typed name, with the lower-case extension of its kind, and the window takes that name;
# Open finds a typed name without its extension.
source "$(dirname "$0")/lib.sh"
start_x
printf '1 2\n3 4\n5 6\n' >"$WORK/data.txt"
start_quorda data.txt
accept_first_run

main=$(wait_window "Quorda - data.txt")
save_as "$main" copy
wait_window "Quorda - copy.txt" >/dev/null
[ "$(tr -d '\r' <"$WORK/copy.txt")" = "$(printf '%s\n' '1.000000E+00 2.000000E+00' '3.000000E+00 4.000000E+00' '5.000000E+00 6.000000E+00')" ] ||
  fail "copy.txt holds: $(cat "$WORK/copy.txt")"

focus "$main"
xdotool key --window "$main" F10
sleep 0.4
xdotool key o
chooser=$(wait_window "Open File")
focus "$chooser"
xdotool type --delay 20 data
xdotool key Return
wait_gone "Open File"
wait_window "Quorda - data.txt" >/dev/null

exit_by_menu "$main"
echo "openfile: ok"
