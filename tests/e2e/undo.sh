#!/usr/bin/env bash
# Undo on a real X server: three clicks in insert mode, Ctrl+Z twice take
# back the last two; the file saved then holds the first point alone, and
# Exit asks nothing about the saved data.
source "$(dirname "$0")/lib.sh"
start_untitled

WHITE=255,255,255 BLACK=0,0,0
xs=(250 450 650)
ys=(300 200 420)

for k in 0 1 2; do
  xdotool mousemove --window "$main" "${xs[$k]}" "${ys[$k]}"
  sleep 0.1
  xdotool click 1
  sleep 0.3
done
[ "$(pixel_of "$main" "${xs[2]}" "${ys[2]}")" = $WHITE ] || fail "the third click left no point"

xdotool key --window "$main" ctrl+z
sleep 0.3
xdotool key --window "$main" ctrl+z
sleep 0.5
[ "$(pixel_of "$main" "${xs[0]}" "${ys[0]}")" = $WHITE ] || fail "the first point is gone"
for k in 1 2; do
  [ "$(pixel_of "$main" "${xs[$k]}" "${ys[$k]}")" = $BLACK ] || fail "point $k is still drawn after Undo"
done

save_as "$main" one
wait_window "Quorda - one.txt" >/dev/null
rows=$(grep -c '[0-9]' "$WORK/one.txt" || true)
[ "$rows" -eq 1 ] || fail "one.txt holds $rows points, not 1: $(cat "$WORK/one.txt")"

exit_by_menu "$main"
echo "undo: ok"
