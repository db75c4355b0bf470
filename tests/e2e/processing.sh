#!/usr/bin/env bash
# Processing on a real X server. A curve with peaks at its 3rd, 7th and 12th
# point: Alt+X three times shows those points, one after the other, in the
# selection colour (green) and every other point in the edit colour (red).
# Then a second file is smoothed and saved as text: the file holds the
# points with the spline's midpoints between them.
source "$(dirname "$0")/lib.sh"
start_x
printf '%s\n' 0 2 5 3 1 4 8 6 2 0 3 9 7 4 6 5 2 1 0 1 0 | awk '{print NR - 1, $1}' >"$WORK/peaks.txt"
printf '0 0\n1 3\n2 -1\n4 2\n' >"$WORK/knots.txt"
start_quorda peaks.txt
accept_first_run

main=$(wait_window "Quorda - peaks.txt")
focus "$main"

# The points of the plot as "x y colour", left to right.
plot_points() {
  import -window "$main" -depth 8 "$WORK/plot.ppm"
  python3 "$(dirname "$0")/point_colours.py" <"$WORK/plot.ppm"
}

for peak in 2 6 11; do
  xdotool key --window "$main" alt+x
  sleep 0.5
  points=$(plot_points)
  [ "$(wc -l <<<"$points")" -eq 21 ] || fail "the plot shows $(wc -l <<<"$points") points, not 21: $points"
  read -r x y colour < <(sed -n "$((peak + 1))p" <<<"$points")
  [ "$(pixel_of "$main" "$x" "$y")" = 0,255,0 ] || fail "after Alt+X point $peak at ($x, $y) is $(pixel_of "$main" "$x" "$y")"
  [ "$(grep -c green <<<"$points")" -eq 1 ] || fail "after Alt+X towards point $peak: $points"
done

# The searches changed no number, so opening another file asks nothing.
xdotool key --window "$main" F10
sleep 0.4
xdotool key o
chooser=$(wait_window "Open File")
focus "$chooser"
xdotool type --delay 20 knots.txt
xdotool key Return
wait_gone "Open File"
main=$(wait_window "Quorda - knots.txt")
focus "$main"

xdotool key --window "$main" alt+s
sleep 0.5
xdotool key --window "$main" F10
sleep 0.4
xdotool key a
chooser=$(wait_window "Save File As...")
focus "$chooser"
xdotool type --delay 20 smoothed
xdotool key Return
wait_gone "Save File As..."
wait_window "Quorda - smoothed.txt" >/dev/null

# The midpoints of the spline with zero end slopes through the four points,
# solved exactly in fractions (the method of tests/process/spline_reference.py):
# 525/352, 499/352 and -7/22.
python3 - "$WORK/smoothed.txt" <<'PY' || fail "smoothed.txt holds: $(cat "$WORK/smoothed.txt")"
import sys
expected = [(0, 0), (0.5, 1.4914772727), (1, 3), (1.5, 1.4176136364), (2, -1), (3, -0.3181818182), (4, 2)]
rows = [tuple(float(v) for v in line.split()) for line in open(sys.argv[1]) if line.strip()]
assert len(rows) == len(expected), rows
for got, want in zip(rows, expected):
    assert all(abs(g - w) <= 2e-6 * max(1, abs(w)) for g, w in zip(got, want)), (got, want)
PY

exit_by_menu "$main"
echo "processing: ok"
