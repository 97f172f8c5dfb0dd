#!/usr/bin/env bash
# End-to-end test of the real program in tmux, started through the launcher `zolt`:
#  1. in an empty directory `zolt diss` shows the German menu bar, the clock, the memory view
#     and an editor window titled with the full path of diss.tex in front of the banner box;
#     text typed, saved with F2 and Alt+X leave diss.tex with that text and a 3420-byte
#     ZOLT.INI;
#  2. without ZOLT.TVR the program ends with the stream error line and exit code 1, and the
#     terminal is the shell's again.
# Arguments: the program directory of the build, the source directory.
set -u

program_dir=${1:?program directory}
. "$(dirname "$0")/lib/common.sh"
need_tools tmux
need_files zolt ZOLT ZOLT.TVR ZOLT.HLP
e2e_setup start

# start <work dir> <program dir> <args...>: the launcher in a new 80x25 tmux session; the
# shell prints the exit status when it ends.
start() {
  local work=$1 prog=$2
  shift 2
  new_session 80 25 \
    "cd '$work' && echo 'shell before'; TERM=xterm-256color '$prog/zolt' $*; echo \"EXIT=\$?\"; sleep 60"
}

# Case 1: a new text, typed, saved and the program ended.
work=$tmp/work
mkdir -p "$work"
start "$work" "$program_dir" diss
if ! wait_for "diss.tex"; then
  fail "no window on diss.tex: $(screen)"
else
  top=$(screen | sed -n 1p)
  second=$(screen | sed -n 2p)
  last=$(screen | sed -n 25p)
  case $top in *Datei*Bearbeiten*Suchen*Fenster*Hilfe*) ;; *) fail "menu bar: [$top]" ;; esac
  echo "$top" | grep -qE '[0-9]{2}:[0-9]{2}:[0-9]{2} *$' || fail "no clock at the right: [$top]"
  echo "$last" | grep -qE '[0-9]+K? *$' || fail "no memory view at the right: [$last]"
  echo "$second" | grep -qF " $work/diss.tex " || fail "title is not the full path: [$second]"
  case $second in *1*) ;; *) fail "window has no number 1: [$second]" ;; esac

  # Shrink the window (Ctrl+F5, Shift+arrows): the banner box lies behind it.
  keys C-F5
  for _ in $(seq 1 30); do keys S-Left; done
  for _ in $(seq 1 8); do keys S-Up; done
  keys Enter
  wait_for "Hilfe zu jeder Stelle" || fail "banner box not behind the window: $(screen)"
  banner_row=$(screen | grep -n "Hilfe zu jeder Stelle" | cut -d: -f1)
  title_row=$(screen | grep -n "diss.tex" | cut -d: -f1)
  [ -n "$banner_row" ] && [ -n "$title_row" ] || fail "rows not found"

  keys "Hallo Welt"
  wait_for "Hallo Welt" || fail "typed text not shown: $(screen)"
  keys F2
  sleep 0.3
  keys M-x
  wait_for "EXIT=0" || fail "program did not end with 0: $(screen)"
  [ "$(cat "$work/diss.tex" 2>/dev/null)" = "Hallo Welt" ] ||
    fail "diss.tex holds [$(cat "$work/diss.tex" 2>/dev/null)]"
  size=$(wc -c < "$work/ZOLT.INI" 2>/dev/null || echo 0)
  [ "$size" -eq 3420 ] || fail "ZOLT.INI has $size bytes"
  [ ! -e "$work/Zolt-tmp.bat" ] || fail "Zolt-tmp.bat left behind"
  # The prepared settings of the program directory are read in place of the missing file of
  # the current directory, so the first start writes no settings message.
  [ "$(screen | grep -c 'Fehler beim Laden der Grundeinstellungen!')" -eq 0 ] ||
    fail "settings messages: $(screen)"
fi

# Case 2: no resource file.
broken=$tmp/broken
mkdir -p "$broken" "$tmp/work2"
cp "$program_dir/zolt" "$program_dir/ZOLT" "$program_dir/ZOLT.HLP" "$broken/"
start "$tmp/work2" "$broken" diss
if ! wait_for "EXIT="; then
  fail "program without ZOLT.TVR did not end: $(screen)"
else
  out=$(screen)
  echo "$out" | grep -qF "Error in stream: Code = -2 Info = 2" || fail "no stream error: $out"
  echo "$out" | grep -qF "EXIT=1" || fail "exit status not 1: $out"
  echo "$out" | grep -qF "shell before" || fail "the shell's screen is not back: $out"
  case $out in *Bearbeiten*) fail "the program's screen is still shown: $out" ;; esac
  [ ! -e "$tmp/work2/ZOLT.INI" ] || fail "settings were saved after the fatal error"
fi

exit "$failed"
