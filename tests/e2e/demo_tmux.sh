#!/usr/bin/env bash
# End-to-end test of the demonstration program on a real terminal: starts it through the
# launcher `zolt` in a detached tmux session (80 x 25, xterm-256color) and checks the screen
# while the windows are cycled, zoomed, moved, resized and closed with keys and with the mouse
# (xterm mouse reports typed into the pane), at 80 x 25 and after a resize to 120 x 40. Every
# check must pass; a missing tmux is a failure.
# Arguments: the program directory of the build, the source directory.
set -u
export LC_ALL=C.UTF-8  # the screen's lines are cut into characters, not bytes

program_dir=$(cd "${1:?program directory}" 2>/dev/null && pwd) || {
  echo "FAIL: no program directory $1" >&2
  exit 1
}
. "$(dirname "$0")/lib/common.sh"
need_tools tmux
program=$program_dir/zolt
# Once the real program is the binary ZOLT, the demonstration is built beside it.
if [ -x "$program_dir/zolt_demo" ]; then
  program=$program_dir/zolt_demo
fi
if [ ! -x "$program" ]; then
  echo "FAIL: no executable program at $program" >&2
  exit 1
fi

e2e_setup demo

# wait_until <description> <command...>: polls the command for up to 10 seconds. When the
# program is gone before the condition holds, the rest of the checks cannot run.
wait_until() {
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
ended() { ! tm has-session -t zolt 2>/dev/null; }
# char_is <row> <column> <character>: the cell (counted from 0) shows the character.
char_is() {
  local line
  line=$(screen | sed -n "$(($1 + 1))p")
  [ "${line:$2:1}" = "$3" ]
}
# The front window's top left corner (its double frame) at row, column.
front_at() { char_is "$1" "$2" '╔'; }
# mouse <press|move|release> <column> <row>: an xterm (SGR) report of the left button.
mouse() {
  local code=0 end=M
  [ "$1" = move ] && code=32
  [ "$1" = release ] && end=m
  keys -l $'\e'"[<$code;$(($2 + 1));$(($3 + 1))$end"
}
click() {
  mouse press "$1" "$2"
  mouse release "$1" "$2"
}

cd "$tmp" || exit 1
new_session 80 25 \
  "env TERM=xterm-256color LANG=C.UTF-8 '$program'" || {
  echo "FAIL: tmux could not start the program" >&2
  exit 1
}

# The start screen: menu bar, status line and both windows.
wait_until "menu bar with Datei" shows "Datei  Fenster"
wait_until "status line" shows "Alt+X Ende  F6 Nächstes  F5 Zoom  Alt+F3 Schließen  F10 Menü"
wait_until "status line on row 25" status_on_row 25
wait_until "first window title" shows "Erstes Fenster"
wait_until "second window title" shows "Zweites Fenster"
wait_until "second window in front" front_is "Zweites Fenster"

# F6 cycles the windows: the first comes to the front, then the second again.
keys F6
wait_until "F6: first window in front" front_is "Erstes Fenster"
keys F6
wait_until "F6 again: second window in front" front_is "Zweites Fenster"
wait_until "second window at its place" front_at 7 20

# F5 zooms the front window to the whole desktop and back.
keys F5
wait_until "F5: zoomed to the desktop" front_at 1 0
wait_until "F5: zoomed to the bottom right" char_is 23 79 '┘'
keys F5
wait_until "F5 again: back at its place" front_at 7 20

# Ctrl+F5 moves with the arrows and resizes with Shift+arrows; Enter ends it.
keys C-F5 Left Left Up Enter
wait_until "Ctrl+F5: moved up and left" front_at 6 18
wait_until "Ctrl+F5: the size kept" char_is 6 71 '╗'
keys C-F5 S-Left S-Up Enter
wait_until "Ctrl+F5 with Shift: narrower" char_is 6 70 '╗'
wait_until "Ctrl+F5 with Shift: lower edge up" char_is 16 18 '╚'

# The mouse drags the title bar, then the resize corner.
mouse press 40 6
mouse move 35 9
mouse release 35 9
wait_until "mouse: moved by the title bar" front_at 9 13
mouse press 65 19
mouse move 70 21
mouse release 70 21
wait_until "mouse: resized at the corner" char_is 9 70 '╗'
wait_until "mouse: the corner follows" char_is 21 70 '┘'

# The zoom icon zooms and unzooms.
click 67 9
wait_until "zoom icon: zoomed" front_at 1 0
click 76 1
wait_until "zoom icon again: back" front_at 9 13

# A click into the first window brings it to the front; Alt+F3 closes it.
click 5 3
wait_until "click: first window in front" front_is "Erstes Fenster"
keys M-F3
wait_until "Alt+F3: first window closed" lacks "Erstes Fenster"
wait_until "Alt+F3: second window still there" front_is "Zweites Fenster"

# A larger terminal: the status line moves to the new last row, zooming takes the new size.
tm resize-window -t zolt -x 120 -y 40
wait_until "resize: status line on row 40" status_on_row 40
wait_until "resize: menu bar still shown" shows "Datei  Fenster"
# Windows keep their place and size in proportion to the desktop: (13, 8) of 80 x 23 is
# (20, 13) of 120 x 38.
wait_until "resize: window moved with the desktop" front_at 14 20
keys F5
wait_until "resize: zoomed to the wider desktop" char_is 1 119 '╗'
wait_until "resize: zoomed to the lower desktop" char_is 38 0 '╚'
keys F5
wait_until "resize: back at its place" front_at 14 20

# The close icon closes the last window.
click 23 14
wait_until "close icon: second window closed" lacks "Zweites Fenster"

# Alt+X ends the program, and with it the session.
# Alt arrives as ESC + x; on a loaded machine (sanitizer builds) the two bytes can come further
# apart than the ESC delay and read as Esc and x, so the key is sent again if needed.
for _ in 1 2 3 4 5; do
  keys M-x
  for ((i = 0; i < 20; i++)); do
    ended && break 2
    sleep 0.1
  done
done
wait_until "Alt+X: session ended" ended

if [ "$failed" -ne 0 ]; then
  exit 1
fi
echo "demo_tmux: all checks passed"
exit 0
