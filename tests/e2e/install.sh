#!/usr/bin/env bash
# A staged install (DESTDIR) of the build that made this binary: every file
# a desktop needs is in its place and passes the desktop's own validators;
# the SIG type is told by its header; the installed binary starts and finds
# its help file in its share folder, with none beside it.
source "$(dirname "$0")/lib.sh"
build=$(dirname "$QUORDA")
stage=$WORK/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >"$WORK/install.log" 2>&1 || { cat "$WORK/install.log" >&2; fail "the install failed"; }
share=$stage/usr/share

for file in usr/bin/quorda usr/share/quorda/quorda.hlp \
    usr/share/applications/org.quorda.Quorda.desktop usr/share/metainfo/org.quorda.Quorda.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/quorda.svg usr/share/icons/hicolor/48x48/apps/quorda.png \
    usr/share/icons/hicolor/256x256/apps/quorda.png usr/share/mime/packages/quorda.xml usr/share/man/man1/quorda.1; do
  [ -s "$stage/$file" ] || fail "the install lacks $file"
done
[ ! -e "$stage/usr/bin/quorda.hlp" ] || fail "the help file was installed beside the binary"

desktop=$share/applications/org.quorda.Quorda.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the launcher"
grep -qx 'Exec=quorda %f' "$desktop" || fail "the launcher does not start quorda with the file"
for type in audio/x-wav audio/wav text/plain text/csv text/tab-separated-values application/x-quorda-sig; do
  grep -q "^MimeType=.*$type;" "$desktop" || fail "the launcher lacks the type $type"
done
appstreamcli validate --no-net "$share/metainfo/org.quorda.Quorda.metainfo.xml" || fail "appstreamcli refuses the metainfo"

size=$(identify -format '%wx%h' "$share/icons/hicolor/48x48/apps/quorda.png")
[ "$size" = 48x48 ] || fail "the 48x48 icon is $size"

warnings=$(groff -man -ww -z "$stage/usr/share/man/man1/quorda.1" 2>&1)
[ -z "$warnings" ] || fail "the manual page has faults: $warnings"

# The file type: a SIG text by its header whatever its name, a plain table not.
XDG_DATA_DIRS=$share update-mime-database "$share/mime" >/dev/null
printf '%s\r\n' '% DT 0.5' '% T0 0' '(1X,E16.8)' '  1.00000000E+00' >"$WORK/store.dat"
printf '1 2\n3 4\n' >"$WORK/table.dat"
type_of() { XDG_DATA_DIRS=$share:/usr/share XDG_DATA_HOME=$WORK/none gio info -a standard::content-type "$1" | sed -n 's/.*content-type: //p'; }
[ "$(type_of "$WORK/store.dat")" = application/x-quorda-sig ] || fail "a SIG text is seen as $(type_of "$WORK/store.dat")"
[ "$(type_of "$WORK/table.dat")" = text/plain ] || fail "a text table is seen as $(type_of "$WORK/table.dat")"

# The installed binary, with its help contents open: the contents list
# holds the topics (dark text on the list's white) only when the file was found.
QUORDA=$stage/usr/bin/quorda
start_x
start_quorda
accept_first_run
main=$(wait_window "Quorda - (untitled)")
focus "$main"
xdotool key shift+F1
help=$(wait_window "Quorda Help")
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$help")"
dark=$(import -window "$help" -crop $((WIDTH / 4))x$((HEIGHT / 2))+10+40 +repage -depth 8 txt:- 2>/dev/null |
  awk -F'[(),]' 'NR > 1 && $2 + $3 + $4 < 200 { n++ } END { print n + 0 }')
[ "$dark" -gt 50 ] || fail "the help contents are empty: the installed binary did not find its help file"
xdotool key --window "$help" Escape 2>/dev/null || true
exit_by_menu "$main"
echo "install: ok"
