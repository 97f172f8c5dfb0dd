#!/usr/bin/env bash
# End-to-end test of the desktop file in tmux, through the launcher `zolt`: nine files fill the
# window numbers, "Datei / Neu" opens a tenth, untitled window without a number; the desktop is
# saved and loaded again, and the tenth window comes back untitled, not as the clipboard.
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

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zolt-desktop10.XXXXXX")
# Each start gets a tmux server of its own, so that a new one never meets the old one ending.
runs=0
socket="zolt-desktop10-$$-0"
cleanup() {
  for n in $(seq 0 "$runs"); do tmux -L "zolt-desktop10-$$-$n" kill-server 2>/dev/null; done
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
  socket="zolt-desktop10-$$-$runs"
  tmux -L "$socket" new-session -d -s zolt -x 80 -y 25 \
    "cd '$work' && TERM=xterm-256color '$program_dir/zolt' $*; echo \"EXIT=\$?\"; sleep 60"
}

work=$tmp/work
mkdir -p "$work"
names=()
for i in $(seq 1 9); do
  echo "Kapitel $i" > "$work/kap$i.tex"
  names+=("kap$i.tex")
done

start "${names[@]}"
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
settle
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
