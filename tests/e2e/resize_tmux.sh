#!/usr/bin/env bash
# End-to-end test of terminal resizes in tmux: after the terminal was 1x1 and 2x2 and grows to
# 120x40 again, the menu bar, the status line, the running clock and the memory display are
# back in their places, and no remains of them stay on the desktop. A program started in a 1x1
# terminal with a file grows its window with the terminal: at 120x40 the window fills the
# desktop and shows its text.
# Arguments: the program directory of the build, the source directory.
set -u

program_dir=${1:?program directory}
. "$(dirname "$0")/lib/common.sh"
need_tools tmux
need_files -x ZOLT
e2e_setup resize

echo "Hallo" > "$tmp/text.tex"
new_session 120 40 \
  "cd '$tmp' && TERM=xterm-256color '$program_dir/ZOLT' text.tex; echo \"EXIT=\$?\"; sleep 60"
wait_for "text.tex" || fail "the editor did not start: $(screen)"
for size in "1 1" "2 2" "120 40"; do
  set -- $size
  tm resize-window -t zolt -x "$1" -y "$2"
  sleep 0.8
done
wait_for "F1 Hilfe" || fail "the status line did not come back: $(screen)"
first=$(screen | head -1)
echo "$first" | grep -qE '[0-9]{2}:[0-9]{2}:[0-9]{2} *$' || fail "no clock at the right of the menu row: $first"
sleep 1.5
second=$(screen | head -1)
[ "$first" != "$second" ] || fail "the clock does not run: $second"
last=$(screen | sed -n 40p)
echo "$last" | grep -qE '[0-9]+K *$' || fail "no memory display at the right of the status line: $last"
# Between the first and the last row only the window and the desktop: no stray digits of the
# memory display or the clock at the right edge.
screen | sed -n '2,39p' | grep -qE '[0-9]{3,}K|[0-9]{2}:[0-9]{2}:[0-9]{2}' &&
  fail "remains of the gadgets on the desktop: $(screen)"
keys M-x
wait_for "EXIT=0" || fail "the editor did not end with 0: $(screen)"
tm kill-session -t zolt 2>/dev/null

# Started in a 1x1 terminal with a file, then grown.
printf 'Erste Zeile\nZweite Zeile\n' > "$tmp/klein.tex"
new_session 1 1 \
  "cd '$tmp' && TERM=xterm-256color '$program_dir/ZOLT' klein.tex; echo \"EXIT=\$?\"; sleep 60"
sleep 1
tm resize-window -t zolt -x 120 -y 40
wait_for "Zweite Zeile" || fail "the text of the window is not shown at 120x40: $(screen)"
row() { screen | sed -n "$1p"; }
row 2 | grep -qF "klein.tex" || fail "no window title in the first desktop row: $(screen)"
row 2 | grep -qE '^╔.*╗$' || fail "the window's top frame does not span the screen: $(row 2)"
row 3 | grep -qF "Erste Zeile" || fail "the first line is not at the window's top: $(screen)"
row 39 | grep -qE '^╚.*┘$' || fail "the window's bottom frame is not on the last desktop row: $(row 39)"
row 40 | grep -qF "F1 Hilfe" || fail "no status line: $(row 40)"
keys M-x
wait_for "EXIT=0" || fail "the editor did not end with 0 after the 1x1 start: $(screen)"
exit "$failed"
