#!/usr/bin/env bash
# The function generator on a real X server: Alt+F opens the box, column 1
# is set to sine with a click, Return presses OK with every other value at
# its start, and Save As writes one sine cycle in 101 samples, checked
# against sin(2 pi t) computed here.
source "$(dirname "$0")/lib.sh"
start_untitled
xdotool key --window "$main" alt+f
box=$(wait_window "Function Generator")
focus "$box"

# The box is laid out in dialog units (330 x 236); button 301 sits at
# (52, 14) and is 14 x 11 of them.
read -r width height < <(xdotool getwindowgeometry "$box" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
x=$((59 * width / 330))
y=$((39 * height / 472))
xdotool mousemove --window "$box" "$x" "$y" click 1
sleep 0.3
xdotool key Return
wait_gone "Function Generator"

save_as "$main" sine
wait_window "Quorda - sine.txt" >/dev/null

python3 - "$WORK/sine.txt" <<'PY' || fail "sine.txt does not hold one sine cycle: $(head -c 400 "$WORK/sine.txt")"
import math, struct, sys
f32 = lambda v: struct.unpack('f', struct.pack('f', v))[0]
rows = [line.split() for line in open(sys.argv[1]) if line.strip()]
assert len(rows) == 101, len(rows)
for k, row in enumerate(rows):
    x, y = float(row[0]), float(row[1])
    t = f32(k * f32(0.01))
    assert abs(x - t) <= 1e-6 * max(1, abs(t)), (k, x, t)
    assert abs(y - math.sin(2 * math.pi * t)) <= 1e-5, (k, y)
PY

exit_by_menu "$main"
echo "functgen: ok"
