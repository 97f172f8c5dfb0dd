#!/usr/bin/env bash
# End-to-end test of what keeps the user's work safe, through the launcher `zolt` in tmux:
#  1. SIGTERM and SIGQUIT sent to the editor leave <name>.save with the typed text, and the
#     terminal is sane afterwards (`stty -a` from the plain sh wrapper: canonical mode and echo);
#  2. a paste holding ESC x n (Alt+X, "Nein") is text: the editor keeps running with it;
#  3. a file changed on disk while open: the save asks, and Nein keeps the outside change;
#  4. saving diss.tex makes diss.tex.BAK and no diss.BAK;
#  5. a FIFO on the command line gets its message, and the editor is usable.
# Arguments: the program directory of the build, the source directory.
set -u

program_dir=${1:?program directory}
. "$(dirname "$0")/lib/common.sh"
need_tools tmux
need_files zolt ZOLT ZOLT.TVR
e2e_setup safety

# start <work dir> <args...>: the launcher in a new 80x25 tmux session, inside a plain sh that
# records the terminal's modes (stty -a) and the exit status once the launcher has ended.
start() {
  local work=$1
  shift
  new_session 80 25 \
    "cd '$work' && XDG_CONFIG_HOME='$tmp/config' sh -c 'TERM=xterm-256color \"$program_dir/zolt\" $*; s=\$?; stty -a > stty.txt; echo \"EXIT=\$s\"'; sleep 60"
}

# The pid of the ZOLT process of this session (the launcher's child).
editor_pid() {
  local pane launcher child
  pane=$(tm display -p -t zolt '#{pane_pid}')
  for _ in $(seq 1 50); do
    for launcher in $(ps -o pid= --ppid "$pane"); do
      for child in $(ps -o pid= --ppid "$launcher"); do
        for p in $child $(ps -o pid= --ppid "$child"); do
          [ "$(ps -o comm= -p "$p")" = ZOLT ] && { echo "$p"; return 0; }
        done
      done
    done
    sleep 0.1
  done
  return 1
}

# Case 1: killed with SIGTERM and SIGQUIT.
for sig in TERM QUIT; do
  work=$tmp/kill-$sig
  mkdir -p "$work"
  start "$work" diss.tex
  wait_for "diss.tex" || { fail "SIG$sig: no window: $(screen)"; continue; }
  keys "Ungesichert $sig"
  wait_for "Ungesichert $sig" || fail "SIG$sig: typed text not shown: $(screen)"
  pid=$(editor_pid) || { fail "SIG$sig: no ZOLT process"; continue; }
  kill -s "$sig" "$pid"
  wait_for "EXIT=" || { fail "SIG$sig: the editor did not end: $(screen)"; continue; }
  [ "$(cat "$work/diss.tex.save" 2>/dev/null)" = "Ungesichert $sig" ] ||
    fail "SIG$sig: diss.tex.save holds [$(cat "$work/diss.tex.save" 2>/dev/null)]"
  modes=$(cat "$work/stty.txt" 2>/dev/null)
  echo "$modes" | grep -qE '(^| )icanon( |$)' || fail "SIG$sig: not in canonical mode: $modes"
  echo "$modes" | grep -qE '(^| )echo( |$)' || fail "SIG$sig: echo is off: $modes"
  screen | grep -qF "Notkopie: $work/diss.tex.save" || fail "SIG$sig: no report: $(screen)"
  case $(screen) in *Bearbeiten*) fail "SIG$sig: the program's screen is still shown" ;; esac
done

# Case 2: a paste of WICHTIG ESC x n into a modified text.
work=$tmp/paste
mkdir -p "$work"
start "$work" diss.tex
if wait_for "diss.tex"; then
  keys "Anfang "
  wait_for "Anfang" || fail "paste: typed text not shown: $(screen)"
  tm set-buffer -- "$(printf 'WICHTIG\033xn')"
  tm paste-buffer -p -t zolt
  wait_for "WICHTIG" || fail "paste: pasted text not shown: $(screen)"
  sleep 0.5
  screen | grep -qF "EXIT=" && fail "paste: the editor ended: $(screen)"
  screen | grep -qF "speichern?" && fail "paste: the paste asked to save: $(screen)"
  keys F2
  sleep 0.3
  [ "$(cat "$work/diss.tex" 2>/dev/null)" = "$(printf 'Anfang WICHTIG\033xn')" ] ||
    fail "paste: diss.tex holds [$(cat "$work/diss.tex" 2>/dev/null)]"
  keys M-x
  wait_for "EXIT=0" || fail "paste: the editor did not end: $(screen)"
else
  fail "paste: no window: $(screen)"
fi

# Case 3: a file changed on disk while open; the save asks, Nein keeps the outside change.
work=$tmp/outside
mkdir -p "$work"
printf 'alt\n' > "$work/diss.tex"
start "$work" diss.tex
if wait_for "alt"; then
  keys "mein "
  wait_for "mein alt" || fail "outside: typed text not shown: $(screen)"
  printf 'von aussen geändert\n' > "$work/diss.tex"
  keys F2
  if wait_for "außerhalb des Editors" 5; then
    keys n
    sleep 0.3
    [ "$(cat "$work/diss.tex")" = "von aussen geändert" ] ||
      fail "outside: Nein did not keep the change: [$(cat "$work/diss.tex")]"
    screen | grep -qF "mein alt" || fail "outside: the text in the editor is gone: $(screen)"
  else
    fail "outside: the save did not ask: $(screen)"
  fi
  keys M-x
  wait_for "speichern?" 5 && keys n
  wait_for "EXIT=0" || fail "outside: the editor did not end: $(screen)"
  [ "$(cat "$work/diss.tex")" = "von aussen geändert" ] ||
    fail "outside: the change was overwritten at the end: [$(cat "$work/diss.tex")]"
else
  fail "outside: no window: $(screen)"
fi

# Case 4: the backup of diss.tex is diss.tex.BAK; a user's own diss.BAK is left alone.
work=$tmp/backup
mkdir -p "$work"
printf 'alt\n' > "$work/diss.tex"
printf 'meins\n' > "$work/diss.BAK"
start "$work" diss.tex
if wait_for "alt"; then
  keys "neu "
  wait_for "neu alt" || fail "backup: typed text not shown: $(screen)"
  keys F2
  sleep 0.3
  keys M-x
  wait_for "EXIT=0" || fail "backup: the editor did not end: $(screen)"
  [ "$(cat "$work/diss.tex")" = "neu alt" ] || fail "backup: diss.tex holds [$(cat "$work/diss.tex")]"
  [ "$(cat "$work/diss.tex.BAK" 2>/dev/null)" = "alt" ] ||
    fail "backup: diss.tex.BAK holds [$(cat "$work/diss.tex.BAK" 2>/dev/null)]"
  [ "$(cat "$work/diss.BAK")" = "meins" ] || fail "backup: diss.BAK was changed"
else
  fail "backup: no window: $(screen)"
fi

# Case 5: a FIFO on the command line.
work=$tmp/fifo
mkdir -p "$work"
mkfifo "$work/pipe.tex"
start "$work" pipe.tex
if wait_for "keine gewöhnliche" 5; then
  keys Enter
  sleep 0.3
  keys M-d
  wait_for "Desktop s" || fail "fifo: the menu does not open afterwards: $(screen)"
  keys Escape
  keys M-x
  wait_for "EXIT=0" || fail "fifo: the editor did not end: $(screen)"
else
  fail "fifo: no message (or the start hangs): $(screen)"
fi

exit "$failed"
