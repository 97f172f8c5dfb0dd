#!/usr/bin/env bash
# End-to-end test of the macro slots in tmux, through the launcher `zolt`: "Macros / 1 /
# Aufnehmen..." records typing into a file of slot 1 until Alt+F10; Shift+F1 then plays it in
# the editor and inside the line dialog; the slot is kept in the slot file beside the program
# and titles its submenu after a restart.
# Arguments: the program directory of the build, the source directory.
set -u

program_dir=${1:?program directory}
. "$(dirname "$0")/lib/common.sh"
need_tools tmux
need_files zolt ZOLT ZOLT.TVR
e2e_setup macros

# The slot file is written beside the program: run a copy of the program directory.
prog=$tmp/prog
cp -R "$program_dir" "$prog"
rm -f "$prog/ZOLT.MKD" "$prog/ZOLT.INI" "$prog/ZOLT.DSK"

work=$tmp/work
mkdir -p "$work"
: > "$work/text.tex"

run_zolt "$work" "$prog/zolt" text.tex
wait_for "text.tex" || { fail "no window on text.tex: $(screen)"; exit 1; }
wait_for "Macros" || fail "no macro menu in the bar: $(screen | head -1)"

# Macros / 1 / Aufnehmen...: the file gruss in the work directory.
keys M-c
wait_for "Aufzeichnen" || fail "macro menu did not open: $(screen)"
keys 1
wait_for "Aufnehmen" || fail "slot submenu did not open: $(screen)"
keys a
wait_for "Makro wiedergeben" || fail "no slot dialog: $(screen)"
keys -l "$work/gruss"
keys Enter
wait_for "Makroaufnahme \"$work/gruss.MAK\", Alt+F10->Ende" || fail "no recording row: $(screen)"
keys -l "Hallo"
keys M-F10
wait_gone "Makroaufnahme" || fail "Alt+F10 did not end the recording: $(screen)"
[ -s "$work/gruss.MAK" ] || fail "no macro file written"
size=$(wc -c < "$work/gruss.MAK")
[ "$size" -eq 45 ] || fail "the macro file holds $size bytes, not 5 records of 9"

# Shift+F1 in the editor ...
keys S-F1
wait_for "HalloHallo" || fail "Shift+F1 did not play the slot in the editor: $(screen)"
# ... and inside the line dialog, whose input line takes it.
keys C-F4
wait_for "Gehe zur" || fail "no line dialog: $(screen)"
keys S-F1
sleep 0.3
screen | grep -F "Zeile:" | grep -qF "Hallo" || fail "Shift+F1 did not type into the dialog: $(screen)"
keys Escape
wait_gone "Gehe zur" || fail "the line dialog stayed open: $(screen)"
keys F2
sleep 0.3
keys M-x
wait_for "EXIT=0" || fail "program did not end with 0: $(screen)"
grep -qF "HalloHallo" "$work/text.tex" || fail "the text was not saved: $(cat "$work/text.tex")"
grep -qaF "$work/gruss.MAK" "$prog/ZOLT.MKD" 2>/dev/null || fail "the slot file does not name the macro"

# After a restart the slot is still there and titles its submenu.
run_zolt "$work" "$prog/zolt" text.tex
wait_for "text.tex" || fail "the second run did not start: $(screen)"
keys M-c
wait_for "1: gruss" || fail "the slot's title after the restart: $(screen)"
keys Escape
keys M-x
wait_for "EXIT=0" || fail "second run did not end with 0: $(screen)"

exit "$failed"
