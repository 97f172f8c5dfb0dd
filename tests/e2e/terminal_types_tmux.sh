#!/usr/bin/env bash
# End-to-end test of terminal types in tmux: a type this machine's terminfo does not know
# (xterm-kitty over ssh) starts the editor as xterm-256color and leaves a German note after it
# ended; a terminal without an alternate screen (vt100) is cleared when the editor ends.
# Arguments: the program directory of the build, the source directory.
set -u

program_dir=${1:?program directory}
command -v tmux >/dev/null 2>&1 || { echo "FAIL: tmux is not installed" >&2; exit 1; }
[ -x "$program_dir/ZOLT" ] || { echo "FAIL: $program_dir/ZOLT is missing" >&2; exit 1; }

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zolt-term.XXXXXX")
# Each run gets a tmux server of its own, so that a new one never meets the old one ending.
runs=0
socket="zolt-term-$$-0"
cleanup() {
  for n in $(seq 0 "$runs"); do tmux -L "zolt-term-$$-$n" kill-server 2>/dev/null; done
  rm -rf "$tmp"
}
trap cleanup EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
screen() { tmux -L "$socket" capture-pane -p -t zolt 2>/dev/null; }
wait_for() {
  local text=$1 tries=$(( ${2:-10} * 10 ))
  while [ "$tries" -gt 0 ]; do
    screen | grep -qF -- "$text" && return 0
    sleep 0.1
    tries=$((tries - 1))
  done
  return 1
}
# run <TERM>: the program in a new tmux session with that terminal type.
run() {
  tmux -L "$socket" kill-server 2>/dev/null
  runs=$((runs + 1))
  socket="zolt-term-$$-$runs"
  tmux -L "$socket" new-session -d -s zolt -x 80 -y 25 \
    "cd '$tmp' && TERM=$1 '$program_dir/ZOLT'; echo \"EXIT=\$?\"; sleep 60"
}

if infocmp xterm-kitty >/dev/null 2>&1; then kitty=zolt-gibt-es-nicht; else kitty=xterm-kitty; fi
run "$kitty"
wait_for "Datei" || fail "the editor did not start with TERM=$kitty: $(screen)"
tmux -L "$socket" send-keys -t zolt M-x
wait_for "EXIT=0" || fail "the editor did not end with 0: $(screen)"
screen | tr -d '\n' | grep -qF "Terminaltyp „$kitty“" || fail "no note on the terminal type: $(screen)"

if infocmp vt100 >/dev/null 2>&1; then
  run vt100
  wait_for "Datei" || fail "the editor did not start with TERM=vt100: $(screen)"
  tmux -L "$socket" send-keys -t zolt M-x
  wait_for "EXIT=0" || fail "the editor did not end with 0 on vt100: $(screen)"
  screen | grep -qF "Bearbeiten" && fail "the editor's picture stayed on the vt100 screen: $(screen)"
fi
exit "$failed"
