#!/usr/bin/env bash
# End-to-end walk through the whole menu tree of the real program in tmux, by keyboard only.
# The tree is read from the screen, not listed here, so a new entry is walked without a new
# test: F10 opens the bar, Right and Down reach a pull-down, and Down steps through its
# entries (the menu skips disabled ones) until the highlight comes back to the first; an
# entry with "►" is a submenu and is walked the same way.
#
# Every entry is then chosen with Enter, with an editor window on walk.tex in front. Whatever
# it opens (a dialog, a message box, a window) is left with Esc, as often as Esc still changes
# the screen. A dialog or box that Esc does not leave fails the test; so do a program that
# ends unless the entry ends it ("Beenden"), and settings that the walk changed (the settings
# file at the end compared with a run that only started and ended: Esc leaves every dialog
# without a change; the recent files and the screen-mode choice may differ, the mode entries
# change the choice on purpose). Entries that show no effect are listed, not failed: their
# part of the program may not be built yet.
# Arguments: the program directory of the build, the source directory.
set -u
export LC_ALL=C.UTF-8  # the screen's box characters count as one column each

program_dir=${1:?program directory}
. "$(dirname "$0")/lib/common.sh"
need_tools tmux
need_files zolt ZOLT ZOLT.TVR
e2e_setup walk

# A terminal larger than the screen modes' sizes, so that each mode shows.
cols=132
rows=50

# The desktop's rows with their colours (the highlight of a menu entry shows only there) and
# the status line without the memory view; the clock's row is left out.
state() {
  # The memory view's number changes by itself wherever the status line is.
  {
    tm capture-pane -p -e -t zolt -S 1 -E $((rows - 2)) 2>/dev/null
    screen | sed -n "${rows}p"
  } | sed 's/[0-9][0-9]*K/#K/g'

}

# settle: until the state has stopped changing; its last value in $settled.
settled=
settle() {
  local before now
  sleep 0.05
  before=$(state)
  for _ in $(seq 1 40); do
    sleep 0.05
    now=$(state)
    [ "$now" = "$before" ] && break
    before=$now
  done
  settled=$now
}

ended() { screen | grep -qF "EXIT="; }
menu_bar_shown() { screen | head -1 | grep -qF "Datei"; }

# start: the launcher on walk.tex in a new session of a tmux server of its own.
start() {
  new_session "$cols" "$rows" \
    "cd '$work' && HOME='$tmp/home' XDG_CONFIG_HOME='$tmp/config' SHELL=/bin/sh \
     TERM=xterm-256color '$program_dir/zolt' walk.tex; echo \"EXIT=\$?\"; sleep 120"
  wait_for "walk.tex" 10 || { fail "no window on walk.tex: $(screen)"; exit 1; }
  settle
}

# quit: ends the program (a question about a changed text is answered with No).
quit() {
  keys M-x
  for _ in 1 2 3; do
    wait_for "EXIT=" 1 && return 0
    keys n
  done
  fail "the program did not end: $(screen)"
}

# The keys that open pull-down <path>: "k" for top-level entry k (from 0), "k j" for the
# submenu of entry j of it, and so on.
open_keys() {
  local first=$1
  shift
  local list=(F10 Home)
  for _ in $(seq 1 "$first"); do list+=(Right); done
  list+=(Down)
  for j in "$@"; do
    list+=(Home)
    for _ in $(seq 1 "$j"); do list+=(Down); done
    list+=(Enter)
  done
  echo "${list[@]}"
}

# open_menu <path...>, then Home and <steps> times Down: the menu state in $settled.
open_menu() {
  local steps=$1
  shift
  local list
  list=$(open_keys "$@")
  list+=" Home"
  for _ in $(seq 1 "$steps"); do list+=" Down"; done
  # shellcheck disable=SC2086
  keys $list
  settle
}

close_menu() {
  keys F10
  settle
}

# The numbers of the lines on which menu states $1 and $2 differ (the lines of the two
# highlighted entries), and the text of the plain screen's row of state line $1.
lines_differing() {
  diff --unchanged-line-format= --old-line-format='%dn
' --new-line-format= <(echo "$1") <(echo "$2")
}
entry_text() {
  # The innermost box is the rightmost: the text between the last two of its borders.
  screen | sed -n "$(($1 + 1))p" | sed 's/.*│\(.*\)│.*/\1/; s/^ *//; s/  */ /g; s/ *$//'
}

# entries_in_box <k>: while the pull-down of bar entry k is open, the number of its entries,
# disabled ones included (the rows with a border at the box's left edge; separators have ├).
entries_in_box() {
  local -a lines
  mapfile -t lines < <(screen)
  local prefix=${lines[0]%%"${bar[$1]}"*}
  local col=$((${#prefix} - 1)) n=0 r c
  # A box at the screen's right edge is moved left: its corner is the last ┌ up to col.
  local head=${lines[1]:0:$((col + 1))}
  [[ $head == *┌* ]] || return
  head=${head%┌*}
  col=${#head}
  for ((r = 2; r < ${#lines[@]}; r++)); do
    c=${lines[$r]:$col:1}
    case $c in
      │) n=$((n + 1)) ;;
      ├) ;;
      *) break ;;
    esac
  done
  echo "$n"
}

# walk <path...>: every entry of the pull-down at path.
disabled=0
walked=0
no_effect=()
walk() {
  local -a states=()
  local first n j line0 line
  open_menu 0 "$@"
  first=$settled
  states+=("$first")
  for j in $(seq 1 40); do
    keys Down
    settle
    [ "$settled" = "$first" ] && break
    states+=("$settled")
  done
  n=${#states[@]}
  # The rows of the entries: entry 0's is where the first two states differ.
  local -a texts=() submenu=()
  line0=
  [ "$n" -gt 1 ] && line0=$(lines_differing "${states[0]}" "${states[1]}" | head -1)
  for j in $(seq 0 $((n - 1))); do
    if [ "$j" -eq 0 ]; then
      line=$line0
    else
      line=$(lines_differing "${states[0]}" "${states[$j]}" | grep -vx "$line0" | head -1)
    fi
    if [ -n "$line" ]; then texts+=("$(entry_text "$line")"); else texts+=("?"); fi
    case ${texts[$j]} in *►*) submenu+=(1) ;; *) submenu+=(0) ;; esac
  done
  if [ "$#" -eq 1 ]; then
    local total
    total=$(entries_in_box "$1")
    if [ -n "$total" ] && [ "$total" -gt "$n" ]; then
      echo "  ..   $((total - n)) of $total entries disabled here, not chosen"
      disabled=$((disabled + total - n))
    fi
  fi
  close_menu

  # From the last entry up: what an entry changes in its menu (a recent file enabling the next
  # entry) lies below it, among the entries already walked.
  for j in $(seq $((n - 1)) -1 0); do
    if [ "${submenu[$j]}" = 1 ]; then
      walk "$@" "$j"
      continue
    fi
    choose "${texts[$j]}" "$j" "$@"
  done
}

# choose <text> <j> <path...>: Enter on entry j of the pull-down at path, then Esc out.
choose() {
  local text=$1 j=$2
  shift 2
  local base after escapes
  base=$settled
  open_menu "$j" "$@"
  keys Enter
  sleep 0.2
  settle
  after=$settled
  walked=$((walked + 1))
  # Ending takes a moment (the desktop and the settings are saved).
  [[ $text == Beenden* ]] && wait_for "EXIT=" 3
  if ended; then
    case $text in
      Beenden*) echo "  ok   $text: ends the program" ;;
      *) fail "$text: the program ended" ;;
    esac
    start
    return
  fi
  if ! menu_bar_shown; then
    if wait_for "Datei" 3; then
      # A program run: the launcher ran the command and started the editor again.
      settle
      echo "  ok   $text: ran its program, the editor came back"
      restore
      return
    fi
    # The command shell: leave it.
    keys "exit" Enter
    wait_for "Datei" 5 || fail "$text: the program did not come back: $(screen)"
    settle
    echo "  ok   $text: a shell"
    return
  fi
  escapes=0
  while :; do
    keys Escape
    sleep 0.1
    local before=$settled
    settle
    ended && { fail "$text: the program ended on Esc"; start; return; }
    [ "$settled" = "$before" ] && break
    escapes=$((escapes + 1))
    if [ "$escapes" -gt 6 ]; then
      fail "$text: Esc does not leave what it opened: $(screen)"
      break
    fi
  done
  if [ "$after" = "$base" ]; then
    no_effect+=("$text")
    echo "  --   $text: no visible effect"
  elif [[ $text == Beenden* ]]; then
    fail "$text: the program did not end: $(screen)"
  elif [ "$escapes" -gt 0 ]; then
    echo "  ok   $text: opened, left with Esc ($escapes)"
  else
    echo "  ok   $text: done"
  fi
  restore
}

# Back in front: the editor window on walk.tex (reopened when the entry closed it).
restore() {
  if ! screen | grep -qF "walk.tex"; then
    keys F3
    sleep 0.3
    keys "walk.tex" Enter
    wait_for "walk.tex" 5 || fail "walk.tex cannot be opened again: $(screen)"
  fi
  keys M-1
  settle
}

# A program directory whose prepared settings run "true" for every program, so that the run
# entries end the editor, the launcher runs the command and starts the editor again.
cp -r "$program_dir" "$tmp/prog"
program_dir=$tmp/prog
put_string() { # <offset> <text>
  { printf "\\$(printf '%03o' "${#2}")"; printf '%s' "$2"; } |
    dd of="$program_dir/ZOLT.INI" bs=1 seek="$1" conv=notrunc 2>/dev/null
}
[ -f "$program_dir/ZOLT.INI" ] || { fail "no prepared ZOLT.INI in the program directory"; exit 1; }
for offset in 256 512 768 1345 1474 1603 2402 2658 2914; do put_string "$offset" "true"; done

work=$tmp/work
mkdir -p "$work" "$tmp/home" "$tmp/config"
printf '\\documentclass{article}\n\\begin{document}\nHallo Welt.\n\\end{document}\n' > "$work/walk.tex"

# The settings as a run that only starts and ends leaves them.
start
quit
cp "$work/ZOLT.INI" "$tmp/reference.ini"
rm -f "$work/ZOLT.DSK"

start
# The bar's entries: its row without the clock, split where two blanks stand.
mapfile -t bar < <(screen | head -1 | sed 's/[0-9][0-9]:[0-9][0-9]:[0-9][0-9] *$//' |
  sed 's/^ *//; s/ *$//; s/   */\n/g')
[ "${#bar[@]}" -ge 8 ] || fail "the menu bar shows ${#bar[@]} entries: $(screen | head -1)"
for top in $(seq 0 $((${#bar[@]} - 1))); do
  echo "menu ${bar[$top]}:"
  walk "$top"
done
ended || quit

# Esc left every dialog without a change: everything but the recent files (1732 to 2376) and
# the screen-mode choice (2398 to 2400) is as the reference run left it.
same_bytes() {
  cmp -s <(dd if="$1" bs=1 skip="$3" count="$4" 2>/dev/null) \
    <(dd if="$2" bs=1 skip="$3" count="$4" 2>/dev/null)
}
for range in "0 1732" "2377 21" "2401 1019"; do
  set -- $range
  same_bytes "$tmp/reference.ini" "$work/ZOLT.INI" "$1" "$2" ||
    fail "the settings changed in bytes $1 to $(($1 + $2 - 1))"
done

echo "walked $walked entries, $disabled disabled ones not chosen; ${#no_effect[@]} without a visible effect:"
for text in "${no_effect[@]}"; do echo "  $text"; done
[ "$walked" -ge 80 ] || fail "only $walked entries were found in the menus"
exit "$failed"
