#!/usr/bin/env bash
# The real binary on a real X server: File Export Plot..., a typed name, the
# SVG kind chosen with its key, and the drawing is written with the kind's
# extension, one circle per point; then quorda --export writes a PDF of the
# same file without a window. Before the server is there, --help and
# --version answer without any display.
source "$(dirname "$0")/lib.sh"
version=$(sed -n 's/^project(Quorda VERSION \([0-9.]*\) .*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
[ -n "$version" ] || fail "no project version in CMakeLists.txt"
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$QUORDA" --version 2>"$WORK/version.err")" = "quorda $version" ] ||
  fail "--version: $(cat "$WORK/version.err")"
env -u DISPLAY -u WAYLAND_DISPLAY "$QUORDA" --help >"$WORK/help.txt" 2>"$WORK/help.err" || fail "--help: $(cat "$WORK/help.err")"
for option in "quorda \[FILE\]" "--export OUT.png|OUT.svg|OUT.pdf" "--size WxH" "--scale N" "--mode points|lines" "--help" "--version"; do
  grep -q -- "$option" "$WORK/help.txt" || fail "--help does not name $option: $(cat "$WORK/help.txt")"
done
[ ! -s "$WORK/help.err" ] || fail "--help wrote to standard error: $(cat "$WORK/help.err")"
start_x
printf '1 2\n3 4\n5 6\n' >"$WORK/data.txt"
start_quorda data.txt
accept_first_run
main=$(wait_window "Quorda - data.txt")

focus "$main"
xdotool key --window "$main" F10
sleep 0.4
xdotool key e
chooser=$(wait_window "Export Plot")
focus "$chooser"
xdotool type --delay 20 plot
xdotool key alt+v
sleep 0.3
xdotool key Return
wait_gone "Export Plot"
for _ in $(seq 50); do [ -s "$WORK/plot.svg" ] && break; sleep 0.1; done
[ -s "$WORK/plot.svg" ] || fail "no plot.svg: $(ls "$WORK")"
summary=$(python3 "$(dirname "$0")/../support/svg_summary.py" "$WORK/plot.svg") || fail "plot.svg does not parse"
[ "$(grep -c '^circle' <<<"$summary")" -eq 3 ] || fail "plot.svg: $summary"
[ "$(grep -c '^text' <<<"$summary")" -eq 4 ] || fail "plot.svg labels: $summary"
exit_by_menu "$main"

(cd "$WORK" && "$QUORDA" --export plot.pdf --size 400x300 data.txt) || fail "quorda --export failed"
pdftotext "$WORK/plot.pdf" - | grep -q . || fail "the PDF holds no text"
[ "$(pdfinfo "$WORK/plot.pdf" | sed -n 's/^Page size: *\([0-9.]*\) x \([0-9.]*\).*/\1 \2/p')" = "300 225" ] ||
  fail "page size: $(pdfinfo "$WORK/plot.pdf" | grep 'Page size')"
echo "export: ok"
