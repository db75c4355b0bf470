#!/usr/bin/env bash
# A hand-edited settings file on a real X server: line mode, a blue
# background and an orange line colour given as "R G B name" are in force
# at start: no message box comes up, the plot is blue, the Mode menu has its
# line item checked, and a line drawn in line mode is orange.
source "$(dirname "$0")/lib.sh"
start_x
cat >"$WORK/quorda.ini" <<'INI'
[Quorda]
mode=LINE
backgroundcolor=blue
LineColor=255 128 0 orange
INI
start_quorda

# Every message box is captioned with the program's name alone; one at
# start-up (a settings file not found, colours that cannot be applied) comes
# before the main window shows.
main=
for _ in $(seq 100); do
  find_window "Quorda" >/dev/null && fail "a message box came up: the settings file was not taken as it is"
  main=$(find_window "Quorda - (untitled)") && break
  sleep 0.1
done
[ -n "$main" ] || fail "the main window did not appear"
sleep 0.5
find_window "Quorda" >/dev/null && fail "a message box came up after the main window"
focus "$main"
[ "$(pixel_of "$main" 400 300)" = "0,0,255" ] || fail "the background is $(pixel_of "$main" 400 300), not blue"

xdotool key F10
sleep 0.3
xdotool key Right Right Right
sleep 0.5
popup=
for id in $(xdotool search --onlyvisible --class quorda); do
  [ "$id" = "$main" ] && continue
  geometry=$(xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: //p')
  [ "${geometry%x*}" -gt 50 ] && popup=$id
done
[ -n "$popup" ] || fail "the Mode menu did not open"
import -window "$popup" -depth 8 "$WORK/mode-menu.ppm"
checked=$(python3 "$(dirname "$0")/menu_checked.py" 22 3 <"$WORK/mode-menu.ppm")
[ "$checked" = "2" ] || fail "the checked mode item is $checked, not the line item (2)"
xdotool key Escape Escape
sleep 0.3

# Two points inserted on one row, then line mode: the segment between them
# is drawn in the line colour.
focus "$main"
xdotool key --window "$main" alt+i
sleep 0.3
for x in 300 500; do
  xdotool mousemove --window "$main" $x 300
  sleep 0.1
  xdotool click 1
  sleep 0.3
done
xdotool key --window "$main" alt+l
sleep 0.5
orange=
for y in 298 299 300 301 302; do
  [ "$(pixel_of "$main" 400 $y)" = "255,128,0" ] && orange=$y
done
[ -n "$orange" ] || fail "no orange line between the points: $(for y in 298 299 300 301 302; do printf '%s ' "$(pixel_of "$main" 400 $y)"; done)"
find_window "Quorda" >/dev/null && fail "a message box came up"
echo "settings: ok"
