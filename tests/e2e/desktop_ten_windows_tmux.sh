#!/usr/bin/env bash
# End-to-end test of the desktop file in tmux, through the launcher `zolt`: nine files fill the
# window numbers, "Datei / Neu" opens a tenth, untitled window without a number; the desktop is
# saved and loaded again, and the tenth window comes back untitled, not as the clipboard.
# Arguments: the program directory of the build, the source directory.
set -u

program_dir=${1:?program directory}
. "$(dirname "$0")/lib/common.sh"
need_tools tmux
need_files zolt ZOLT ZOLT.TVR
e2e_setup desktop10

work=$tmp/work
mkdir -p "$work"
names=()
for i in $(seq 1 9); do
  echo "Kapitel $i" > "$work/kap$i.tex"
  names+=("kap$i.tex")
done

run_zolt "$work" "$program_dir/zolt" "${names[@]}"
wait_for "kap9.tex" || { fail "no window on kap9.tex: $(screen)"; exit 1; }
keys M-d
wait_for "Desktop s" || fail "file menu did not open: $(screen)"
keys n
wait_for "OhneName" || fail "no untitled window: $(screen)"
keys M-d
wait_for "Desktop s" || fail "file menu did not open: $(screen)"
keys i
sleep 0.3
[ -s "$work/ZOLT.DSK" ] || fail "no desktop file written"
keys M-d
wait_for "Desktop l" || fail "file menu did not open: $(screen)"
keys l
sleep 0.5
desktop_settle
wait_for "OhneName" || fail "the untitled window did not come back: $(screen)"
if screen | grep -qF "Clipboard"; then fail "the untitled window came back as the clipboard: $(screen)"; fi
# What is typed goes into that window.
keys -l "zehnter Text"
wait_for "zehnter Text" || fail "typing into the tenth window: $(screen)"
if screen | grep -qF "Clipboard"; then fail "the clipboard window showed up: $(screen)"; fi
keys M-x
wait_for "OhneName" 2
sleep 0.3
# The unsaved untitled text is not kept: answer No.
keys n
wait_for "EXIT=0" || fail "program did not end with 0: $(screen)"

exit "$failed"
