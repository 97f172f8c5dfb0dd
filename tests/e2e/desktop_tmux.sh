#!/usr/bin/env bash
# End-to-end test of the desktop file in tmux, through the launcher `zolt`: two files are
# opened, the front window is made smaller and moved and its cursor set, the desktop is saved
# with "Datei / Desktop sichern", the program ends; started again without arguments, it shows
# the same windows in the same places with the same cursor.
# Arguments: the program directory of the build, the source directory.
set -u

program_dir=${1:?program directory}
. "$(dirname "$0")/lib/common.sh"
need_tools tmux
need_files zolt ZOLT ZOLT.TVR
e2e_setup desktop

work=$tmp/work
mkdir -p "$work"
for name in eins zwei; do
  for i in $(seq 1 30); do echo "$name Zeile $i"; done > "$work/$name.tex"
done

run_zolt "$work" "$program_dir/zolt" eins.tex zwei.tex
wait_for "zwei.tex" || { fail "no window on zwei.tex: $(screen)"; exit 1; }

# The front window (zwei.tex): smaller, then moved right and down (Ctrl+F5, Shift+arrows
# resize, arrows move, Enter ends).
keys C-F5
for _ in $(seq 1 30); do keys S-Left; done
for _ in $(seq 1 8); do keys S-Up; done
for _ in $(seq 1 12); do keys Right; done
for _ in $(seq 1 4); do keys Down; done
keys Enter
# Its cursor: line 4, column 6.
for _ in 1 2 3; do keys Down; done
for _ in $(seq 1 5); do keys Right; done
wait_for "4:6" || fail "cursor indicator of the moved window: $(screen)"
desktop_settle
rows_before=$(desktop_rows)
cursor_before=$(cursor)
echo "$rows_before" | grep -qF "eins.tex" || fail "the window behind is not shown: $rows_before"

# Datei / Desktop sichern, then quit.
keys M-d
wait_for "Desktop s" || fail "file menu did not open: $(screen)"
keys i
sleep 0.3
[ -s "$work/ZOLT.DSK" ] || fail "no desktop file written"
keys M-x
wait_for "EXIT=0" || fail "program did not end with 0: $(screen)"

# Started again without arguments: the same windows, places and cursor.
run_zolt "$work" "$program_dir/zolt"
wait_for "zwei Zeile" || fail "the windows did not come back: $(screen)"
wait_for "4:6" || fail "cursor indicator after the restart: $(screen)"
desktop_settle
rows_after=$(desktop_rows)
cursor_after=$(cursor)
if [ "$rows_after" != "$rows_before" ]; then
  fail "desktop differs after the restart:
--- before
$rows_before
--- after
$rows_after"
fi
[ "$cursor_after" = "$cursor_before" ] || fail "cursor at $cursor_after, was $cursor_before"
keys M-x
wait_for "EXIT=0" || fail "second run did not end with 0: $(screen)"

exit "$failed"
