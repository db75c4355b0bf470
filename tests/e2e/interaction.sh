#!/usr/bin/env bash
# The keyboard cursor, the position box, an axis-limit edit box and the zoom
# window on a real X server, with three points opened from a file: the keys
# colour the current point green; the position box shows a clicked point's
# coordinates and Assign moves it; a typed y maximum redraws the plot; the
# zoom window shows the points magnified.
source "$(dirname "$0")/lib.sh"
here=$(dirname "$(realpath "$0")")
printf '0.2\t0.2\n0.5\t0.5\n0.8\t0.8\n' >"$WORK/three.txt"
start_x
start_quorda three.txt
accept_first_run
main=$(wait_window "Quorda - three.txt")
focus "$main"
RED=255,0,0 GREEN=0,255,0 WHITE=255,255,255 BLACK=0,0,0

shot() { import -window "$1" -depth 8 ppm:- 2>/dev/null; }
blobs() { shot "$main" | python3 "$here/clusters.py" blobs "$1"; }
colour_at() { pixel_of "$main" "$1" "$2"; }

xdotool key --window "$main" alt+e
sleep 0.5
mapfile -t points < <(blobs $RED)
[ "${#points[@]}" -eq 3 ] || fail "edit mode shows ${#points[@]} red points, not 3: ${points[*]}"
read -r x0 y0 _ <<<"${points[0]}"
read -r x1 y1 _ <<<"${points[1]}"
read -r x2 y2 _ <<<"${points[2]}"

# The cursor keys: Right without a current point selects the first one, again
# steps on, Shift+Right marks the next one too.
xdotool key Right
sleep 0.3
[ "$(colour_at $x0 $y0)" = $GREEN ] || fail "Right did not make the first point current"
xdotool key Right
sleep 0.3
[ "$(colour_at $x1 $y1)" = $GREEN ] || fail "a second Right did not move to the second point"
[ "$(colour_at $x0 $y0)" = $RED ] || fail "the first point kept its mark"
xdotool key shift+Right
sleep 0.3
[ "$(colour_at $x1 $y1)$(colour_at $x2 $y2)" = "$GREEN$GREEN" ] || fail "Shift+Right did not extend the selection"

# The position box follows a click and Assign moves the point.
xdotool key alt+p
box=$(wait_window "Position Box")
focus "$main"
xdotool mousemove --window "$main" $x2 $y2 click 1
sleep 0.4
focus "$box"
xdotool key ctrl+a ctrl+c
sleep 0.2
shown=$(xclip -o -selection clipboard 2>/dev/null || true)
[ "$shown" = "8.000000e-01" ] || fail "the position box shows '$shown' for the clicked point, not 8.000000e-01"
xdotool key ctrl+a
xdotool type 0.5
xdotool key Tab ctrl+a
xdotool type 0.2
xdotool key Return
sleep 0.4
[ "$(colour_at $x1 $y0)" = $GREEN ] || fail "Assign did not move the point to (0.5, 0.2): $(colour_at $x1 $y0)"
[ "$(colour_at $x2 $y2)" = $BLACK ] || fail "the assigned point is still at its old place"

# The y maximum typed over its label: the plot is drawn with the new range,
# the middle point lower than before.
read -r axis_x axis_top < <(shot "$main" | python3 "$here/clusters.py" column $WHITE)
focus "$main"
xdotool mousemove --window "$main" $((axis_x - 12)) $((axis_top + 12)) click 1
sleep 0.4
xdotool key ctrl+a
xdotool type 5
xdotool key Return
sleep 0.6
moved=$(blobs $RED | sed -n 2p)  # the first point now sits in the axes' corner
read -r mx my _ <<<"$moved"
[ "$mx" -eq "$x1" ] && [ "$my" -gt "$y1" ] || fail "after y maximum 5 the middle point is at ($mx, $my), not below ($x1, $y1)"

# The zoom window magnifies the plot around the mouse.
xdotool key alt+z
zoom=$(wait_window "Zoom Box")
focus "$main"
xdotool mousemove --window "$main" $mx $my
sleep 0.5
reds=$(shot "$zoom" | python3 "$here/clusters.py" count $RED)
[ "$reds" -ge 12 ] || fail "the zoom window shows $reds red pixels around a point, not a magnified one"
echo "interaction: ok"
