#!/usr/bin/env bash
# The real binary on a real X server, started for the first time: it says
# that it creates its settings file and writes the default one; the window
# appears with its title and a black plot, the menu opens from the keyboard,
# About opens and closes, and File Exit ends the program with exit code 0.
source "$(dirname "$0")/lib.sh"
start_x
start_quorda
accept_first_run
settings=$XDG_CONFIG_HOME/quorda/quorda.ini
[ -f "$settings" ] || fail "no settings file was written to $settings"
[ "$(wc -l <"$settings")" -eq 37 ] || fail "the settings file has $(wc -l <"$settings") lines, not 37"
grep -q '^Mode=insert' "$settings" || fail "the settings file lacks the default mode"
[ ! -e "$WORK/quorda.ini" ] || fail "the settings file was written into the working folder"

main=$(wait_window "Quorda - (untitled)")
focus "$main"
[ "$(pixel_of "$main" 400 300)" = "0,0,0" ] || fail "the plot area is not black"

before=$(count_mapped)
xdotool key --window "$main" F10
sleep 0.5
after=$(count_mapped)
[ "$after" -gt "$before" ] || fail "F10 did not open a menu ($before -> $after windows)"
xdotool key Escape
sleep 0.3

focus "$main"
xdotool key alt+h
sleep 0.4
xdotool key a
about=$(wait_window "About Quorda")
focus "$about"
xdotool key Return
wait_gone "About Quorda"

exit_by_menu "$main"
echo "startup: ok"
