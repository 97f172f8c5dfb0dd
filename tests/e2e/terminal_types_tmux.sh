#!/usr/bin/env bash
# End-to-end test of terminal types in tmux: a type this machine's terminfo does not know
# (xterm-kitty over ssh) starts the editor as xterm-256color and leaves a German note after it
# ended; a terminal without an alternate screen (vt100) is cleared when the editor ends.
# Arguments: the program directory of the build, the source directory.
set -u

program_dir=${1:?program directory}
. "$(dirname "$0")/lib/common.sh"
need_tools tmux
need_files -x ZOLT
e2e_setup term

# run <TERM>: the program in a new tmux session with that terminal type.
run() {
  new_session 80 25 \
    "cd '$tmp' && TERM=$1 '$program_dir/ZOLT'; echo \"EXIT=\$?\"; sleep 60"
}

if infocmp xterm-kitty >/dev/null 2>&1; then kitty=zolt-gibt-es-nicht; else kitty=xterm-kitty; fi
run "$kitty"
wait_for "Datei" || fail "the editor did not start with TERM=$kitty: $(screen)"
keys M-x
wait_for "EXIT=0" || fail "the editor did not end with 0: $(screen)"
screen | tr -d '\n' | grep -qF "Terminaltyp „$kitty“" || fail "no note on the terminal type: $(screen)"

if infocmp vt100 >/dev/null 2>&1; then
  run vt100
  wait_for "Datei" || fail "the editor did not start with TERM=vt100: $(screen)"
  keys M-x
  wait_for "EXIT=0" || fail "the editor did not end with 0 on vt100: $(screen)"
  screen | grep -qF "Bearbeiten" && fail "the editor's picture stayed on the vt100 screen: $(screen)"
fi
exit "$failed"
