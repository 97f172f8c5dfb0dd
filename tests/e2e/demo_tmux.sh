#!/usr/bin/env bash
# End-to-end test of the demonstration program on a real terminal: starts it through the
# launcher `zolt` in a detached tmux session (80 x 25, xterm-256color) and checks the screen
# after keys and a resize. Every check must pass; a missing tmux is a failure.
# Arguments: the program directory of the build, the source directory.
set -u

program_dir=$(cd "${1:?program directory}" 2>/dev/null && pwd) || {
  echo "FAIL: no program directory $1" >&2
  exit 1
}
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

if ! command -v tmux >/dev/null 2>&1; then
  echo "FAIL: tmux is not installed" >&2
  exit 1
fi
program=$program_dir/zolt
# Once the real program is the binary ZOLT, the demonstration is built beside it.
if [ -x "$program_dir/zolt_demo" ]; then
  program=$program_dir/zolt_demo
fi
if [ ! -x "$program" ]; then
  echo "FAIL: no executable program at $program" >&2
  exit 1
fi

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zolt-demo.XXXXXX")
socket=zolt-demo-$$
session=demo
t() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() {
  t kill-server >/dev/null 2>&1
  rm -rf "$tmp"
}
trap cleanup EXIT

screen() { t capture-pane -p -t "$session" 2>/dev/null; }

# wait_for <description> <command...>: polls the command for up to 10 seconds. When the
# program is gone before the condition holds, the rest of the checks cannot run.
wait_for() {
  local what=$1
  shift
  local i
  for ((i = 0; i < 100; i++)); do
    if "$@"; then return 0; fi
    if ended; then
      fail "$what (the program ended)"
      exit 1
    fi
    sleep 0.1
  done
  fail "$what"
  echo "--- screen ---" >&2
  screen >&2
  echo "--------------" >&2
  return 1
}

shows() { screen | grep -qF -- "$1"; }
lacks() { ! screen | grep -qF -- "$1"; }
# The title in the double frame of the front window.
front_is() { screen | grep -F '╔' | grep -qF -- "$1"; }
status_on_row() {
  local row=$1
  [ "$(screen | sed -n "${row}p" | grep -cF 'Alt+X Ende')" -eq 1 ]
}
ended() { ! t has-session -t "$session" 2>/dev/null; }

cd "$tmp" || exit 1
t new-session -d -s "$session" -x 80 -y 25 \
  "env TERM=xterm-256color LANG=C.UTF-8 '$program'" || {
  echo "FAIL: tmux could not start the program" >&2
  exit 1
}

# The start screen: menu bar, status line and both windows.
wait_for "menu bar with Datei" shows "Datei  Fenster"
wait_for "status line" shows "Alt+X Ende  F6 Nächstes  F5 Zoom  Alt+F3 Schließen  F10 Menü"
wait_for "status line on row 25" status_on_row 25
wait_for "first window title" shows "Erstes Fenster"
wait_for "second window title" shows "Zweites Fenster"
wait_for "second window in front" front_is "Zweites Fenster"

# F6 brings the other window to the front.
t send-keys -t "$session" F6
wait_for "F6: first window in front" front_is "Erstes Fenster"

# Alt+F3 closes the front window.
t send-keys -t "$session" M-F3
wait_for "Alt+F3: first window closed" lacks "Erstes Fenster"
wait_for "Alt+F3: second window still there" front_is "Zweites Fenster"

# A larger terminal: the status line moves to the new last row.
t resize-window -t "$session" -x 120 -y 40
wait_for "resize: status line on row 40" status_on_row 40
wait_for "resize: menu bar still shown" shows "Datei  Fenster"

# Alt+X ends the program, and with it the session.
# Alt arrives as ESC + x; on a loaded machine (sanitizer builds) the two bytes can come further
# apart than the ESC delay and read as Esc and x, so the key is sent again if needed.
for _ in 1 2 3 4 5; do
  t send-keys -t "$session" M-x
  for ((i = 0; i < 20; i++)); do
    ended && break 2
    sleep 0.1
  done
done
wait_for "Alt+X: session ended" ended

if [ "$failed" -ne 0 ]; then
  exit 1
fi
echo "demo_tmux: all checks passed"
exit 0
