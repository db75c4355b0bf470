#!/usr/bin/env bash
# The mouse on a real X server: three clicks in insert mode leave white
# points where they landed; in edit mode (Alt+E) a click near one shows it
# green, the others red; dragging it moves it to where the mouse let go.
source "$(dirname "$0")/lib.sh"
start_untitled

WHITE=255,255,255 RED=255,0,0 GREEN=0,255,0 BLACK=0,0,0

# Window-relative positions, well inside the plot of the 800 x 600 window.
xs=(250 450 650)
ys=(300 200 420)

click_at() {
  xdotool mousemove --window "$main" "$1" "$2"
  sleep 0.1
  xdotool click 1
  sleep 0.3
}

expect_colour() {
  local x=$1 y=$2 want=$3 what=$4 got
  got=$(pixel_of "$main" "$x" "$y")
  [ "$got" = "$want" ] || fail "$what: pixel ($x, $y) is $got, not $want"
}

for k in 0 1 2; do click_at "${xs[$k]}" "${ys[$k]}"; done
for k in 0 1 2; do expect_colour "${xs[$k]}" "${ys[$k]}" $WHITE "inserted point $k"; done
expect_colour $((xs[0] + 4)) "${ys[0]}" $BLACK "beside the first point"

xdotool key --window "$main" alt+e
sleep 0.5
for k in 0 1 2; do expect_colour "${xs[$k]}" "${ys[$k]}" $RED "point $k in edit mode"; done

click_at $((xs[1] + 5)) $((ys[1] - 4))
expect_colour "${xs[1]}" "${ys[1]}" $GREEN "the point chosen by a click near it"
expect_colour "${xs[0]}" "${ys[0]}" $RED "a point not chosen"

to_x=520 to_y=330
xdotool mousemove --window "$main" "${xs[1]}" "${ys[1]}"
sleep 0.1
xdotool mousedown 1
for step in 1 2 3 4; do
  xdotool mousemove --window "$main" $((xs[1] + (to_x - xs[1]) * step / 4)) $((ys[1] + (to_y - ys[1]) * step / 4))
  sleep 0.1
done
xdotool mouseup 1
sleep 0.3
expect_colour $to_x $to_y $GREEN "the dragged point at its new place"
expect_colour "${xs[1]}" "${ys[1]}" $BLACK "where the dragged point was"
expect_colour "${xs[2]}" "${ys[2]}" $RED "a point not dragged"
echo "mouse: ok"
