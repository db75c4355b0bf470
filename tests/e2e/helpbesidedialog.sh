#!/usr/bin/env bash
# Help stays usable beside a modal dialog: Edit Colors' Help button opens the
# viewer at its topic, and a click on another topic in the viewer's contents,
# with Edit Colors still open, puts that topic on display.
source "$(dirname "$0")/lib.sh"
start_untitled
xdotool key --window "$main" F10
sleep 0.4
xdotool key Right Right Right Right Right
sleep 0.3
xdotool key c
dialog=$(wait_window "Edit Colors")
focus "$dialog"

# The Help button sits at the template's (150, 138) to (210, 152) of 216 x 160
# dialog units; the dialog is sized in the same units, so proportions hold.
eval "$(xdotool getwindowgeometry --shell "$dialog")"
xdotool mousemove --window "$dialog" $((WIDTH * 180 / 216)) $((HEIGHT * 145 / 160))
sleep 0.1
xdotool click 1
help=$(wait_window "Quorda Help")
sleep 0.5

# The topic text fills the right part of the viewer; the contents list the left.
topic_pane() {
  eval "$(xdotool getwindowgeometry --shell "$help")"
  import -window "$help" -crop $((WIDTH / 2))x$((HEIGHT - 20))+$((WIDTH / 2))+10 +repage -depth 8 rgb:- 2>/dev/null | md5sum
}
before=$(topic_pane)
# A row near the top of the contents list: one of the first topics, not Colors.
xdotool mousemove --window "$help" 40 90
sleep 0.1
xdotool click 1
sleep 0.5
after=$(topic_pane)

find_window "Edit Colors" >/dev/null || fail "Edit Colors closed while help was used"
[ "$before" != "$after" ] || fail "clicking a topic in the help viewer beside Edit Colors changed nothing"

focus "$dialog"
xdotool key Escape
wait_gone "Edit Colors"
exit_by_menu "$main"
echo "helpbesidedialog: ok"
