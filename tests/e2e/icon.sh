#!/usr/bin/env bash
# The program's icon on a real X server: the main window hands it to the
# window manager (_NET_WM_ICON, in the sizes drawn for it), and the About box
# shows it beside the name (its deep blue frame, 29,53,87, is nowhere else).
source "$(dirname "$0")/lib.sh"
start_x
start_quorda
accept_first_run
main=$(wait_window "Quorda - (untitled)")

icon=$(xprop -id "$main" _NET_WM_ICON)
case "$icon" in
  *"not found"* | *"no such atom"*) fail "the main window has no _NET_WM_ICON: $icon" ;;
esac
grep -q "Icon (48 x 48)" <<<"$icon" || fail "the window's icon lacks the 48 x 48 size"

focus "$main"
xdotool key alt+h
sleep 0.4
xdotool key a
about=$(wait_window "About Quorda")
sleep 0.3
frame=$(import -window "$about" -depth 8 txt:- 2>/dev/null | grep -c '(29,53,87)' || true)
[ "$frame" -gt 20 ] || fail "the About box shows no icon ($frame pixels of its frame colour)"
focus "$about"
xdotool key Return
wait_gone "About Quorda"

exit_by_menu "$main"
echo "icon: ok"
