#!/usr/bin/env bash
# The real binary and a second X client, xclip, on one clipboard: what the
# program copies is read back under each MIME type and checked by the tools
# of that type (ImageMagick for the PNG, soxi for the WAV, libwmf's wmf2svg
# for the metafile); text, a WAV made by sox and a metafile made with libuemf
# put there by xclip are pasted and read back through Save As.
source "$(dirname "$0")/lib.sh"
DATA=$(cd "$(dirname "$0")/../clipboard/data" && pwd)
start_x
printf '1 2\n3 4\n5 6\n' >"$WORK/data.txt"
start_quorda data.txt
accept_first_run
main=$(wait_window "Quorda - data.txt")

# File, Copy to Clipboard, then the keys of the item.
copy_item() {
  focus "$main"
  xdotool key F10
  sleep 0.4
  xdotool key c
  sleep 0.3
  xdotool key "$@"
  sleep 0.6
}
read_clip() { xclip -selection clipboard -t "$1" -o; }

copy_item t c
[ "$(read_clip text/plain)" = "$(printf '%s\r\n' 1.000000E+00,2.000000E+00 3.000000E+00,4.000000E+00 5.000000E+00,6.000000E+00)" ] ||
  fail "comma text: $(read_clip text/plain | od -c | head)"
copy_item t t
[ "$(read_clip UTF8_STRING | head -n 1)" = "$(printf '1.000000E+00\t2.000000E+00\r')" ] || fail "tab text as UTF8_STRING"

copy_item b
read_clip image/png >"$WORK/plot.png"
size=$(identify -format '%w %h' "$WORK/plot.png") || fail "the PNG does not decode"
read -r w h <<<"$size"
import -window "$main" "$WORK/window.png"
read -r ww wh <<<"$(identify -format '%w %h' "$WORK/window.png")"
[ "$w" -eq "$ww" ] && [ "$h" -lt "$wh" ] || fail "PNG $w x $h against window $ww x $wh"
# The picture is the window's client area, pixel for pixel, below the menu bar.
convert "$WORK/window.png" -gravity SouthWest -crop "${w}x${h}+0+0" +repage "$WORK/client.png"
diff=$(compare -metric AE "$WORK/plot.png" "$WORK/client.png" null: 2>&1) || true
[ "$diff" = "0" ] || fail "the PNG differs from the client area in $diff pixels"

copy_item w
read_clip audio/wav >"$WORK/sound.wav"
[ "$(soxi -c "$WORK/sound.wav")" = 1 ] || fail "WAV channels: $(soxi "$WORK/sound.wav" 2>&1)"
[ "$(soxi -b "$WORK/sound.wav")" = 8 ] || fail "WAV bits"
cmp -s "$WORK/sound.wav" <(read_clip audio/x-wav) || fail "audio/x-wav differs from audio/wav"

copy_item m
read_clip image/x-wmf >"$WORK/plot.wmf"
wmf2svg -o "$WORK/plot.svg" "$WORK/plot.wmf" || fail "wmf2svg refused the metafile"
[ "$(grep -o '<ellipse' "$WORK/plot.svg" | wc -l)" -eq 3 ] || fail "SVG circles: $(grep -o '<[a-z]*' "$WORK/plot.svg" | sort | uniq -c)"
[ "$(grep -o '<line' "$WORK/plot.svg" | wc -l)" -eq 2 ] || fail "SVG axes: $(grep -o '<[a-z]*' "$WORK/plot.svg" | sort | uniq -c)"
grep -q '<rect' "$WORK/plot.svg" || fail "SVG has no background"

paste_from() {
  focus "$main"
  xdotool key ctrl+v
  sleep 0.6
}
printf '10 20\n30 40\n' | xclip -selection clipboard -t text/plain -i
paste_from
sox -n -r 8000 -b 8 -c 1 -e unsigned-integer "$WORK/tone.wav" synth 0.002 sine 440
xclip -selection clipboard -t audio/wav -i "$WORK/tone.wav"
paste_from
xclip -selection clipboard -t image/x-wmf -i "$DATA/drawing.wmf"
paste_from
box=$(wait_window "Quorda")  # the kinds that carried no points
focus "$box"
xdotool key Return
wait_gone "Quorda"

focus "$main"
xdotool key F10
sleep 0.4
xdotool key a
chooser=$(wait_window "Save File As...")
focus "$chooser"
xdotool type --delay 20 pasted
xdotool key Return
wait_gone "Save File As..."
wait_window "Quorda - pasted.txt" >/dev/null
saved=$(tr -d '\r' <"$WORK/pasted.txt")
[ "$(wc -l <<<"$saved")" -eq $((3 + 2 + 16 + 4)) ] || fail "pasted.txt holds $(wc -l <<<"$saved") lines: $saved"
[ "$(sed -n 4,5p <<<"$saved")" = "$(printf '%s\n' '1.000000E+01 2.000000E+01' '3.000000E+01 4.000000E+01')" ] || fail "pasted text: $saved"
# The drawing's polyline (0,0) (100,50) (200,0) and ellipse centre (50,80) in
# its 200 x 100 window; rows grow downward, data y upward.
# The device-to-data mapping is single precision: within a thousandth.
paste -d ' ' <(tail -n 4 <<<"$saved") <(printf '%s\n' '0 100' '100 37.5' '200 100' '50 0') |
  awk '{ if ((($1 - $3) ^ 2) > 1e-6 || (($2 - $4) ^ 2) > 1e-6) bad = 1 } END { exit bad }' ||
  fail "pasted drawing: $(tail -n 4 <<<"$saved")"

exit_by_menu "$main"
echo "clipboard: ok"
