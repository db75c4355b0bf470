#!/usr/bin/env bash
# A hand-edited settings file on a real X server: line mode, a blue
# background and an orange line colour given as "R G B name" are in force
# at start: the plot is blue and the Mode menu has its line item checked.
source "$(dirname "$0")/lib.sh"
start_x
cat >"$WORK/quorda.ini" <<'INI'
[Quorda]
mode=LINE
backgroundcolor=blue
LineColor=255 128 0 orange
INI
start_quorda

main=$(wait_window "Quorda - (untitled)")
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
grep -q "Cannot locate" "$WORK/quorda.log" && fail "a settings file in the working folder was not found"
echo "settings: ok"
