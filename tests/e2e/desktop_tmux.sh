#!/usr/bin/env bash
# End-to-end test of the desktop file in tmux, through the launcher `zolt`: two files are
# opened, the front window is made smaller and moved and its cursor set, the desktop is saved
# with "Datei / Desktop sichern", the program ends; started again without arguments, it shows
# the same windows in the same places with the same cursor.
# Arguments: the program directory of the build, the source directory.
set -u

program_dir=${1:?program directory}
if ! command -v tmux >/dev/null 2>&1; then
  echo "FAIL: tmux is not installed" >&2
  exit 1
fi
for f in zolt ZOLT ZOLT.TVR; do
  if [ ! -e "$program_dir/$f" ]; then
    echo "FAIL: $program_dir/$f is missing" >&2
    exit 1
  fi
done

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zolt-desktop.XXXXXX")
# Each start gets a tmux server of its own, so that a new one never meets the old one ending.
runs=0
socket="zolt-desktop-$$-0"
cleanup() {
  for n in $(seq 0 "$runs"); do tmux -L "zolt-desktop-$$-$n" kill-server 2>/dev/null; done
  rm -rf "$tmp"
}
trap cleanup EXIT

failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

screen() { tmux -L "$socket" capture-pane -p -t zolt 2>/dev/null; }
keys() { tmux -L "$socket" send-keys -t zolt "$@"; }
cursor() { tmux -L "$socket" display -p -t zolt '#{cursor_x},#{cursor_y}'; }
# The desktop's rows: without the menu bar (clock) and the status line (memory view).
desktop_rows() { screen | sed -n '2,24p'; }

# wait_for <text> [seconds]: until the screen shows text.
wait_for() {
  local text=$1 tries=$(( ${2:-10} * 10 ))
  while [ "$tries" -gt 0 ]; do
    screen | grep -qF -- "$text" && return 0
    sleep 0.1
    tries=$((tries - 1))
  done
  return 1
}

# settle: until the screen has stopped changing.
settle() {
  local before now
  before=$(desktop_rows)
  for _ in $(seq 1 20); do
    sleep 0.1
    now=$(desktop_rows)
    [ "$now" = "$before" ] && return 0
    before=$now
  done
}

# start <args...>: the launcher in a new 80x25 tmux session in the work directory; the shell
# prints the exit status when it ends.
start() {
  tmux -L "$socket" kill-server 2>/dev/null
  runs=$((runs + 1))
  socket="zolt-desktop-$$-$runs"
  tmux -L "$socket" new-session -d -s zolt -x 80 -y 25 \
    "cd '$work' && TERM=xterm-256color '$program_dir/zolt' $*; echo \"EXIT=\$?\"; sleep 60"
}

work=$tmp/work
mkdir -p "$work"
for name in eins zwei; do
  for i in $(seq 1 30); do echo "$name Zeile $i"; done > "$work/$name.tex"
done

start eins.tex zwei.tex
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
settle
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
start
wait_for "zwei Zeile" || fail "the windows did not come back: $(screen)"
wait_for "4:6" || fail "cursor indicator after the restart: $(screen)"
settle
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
