#!/usr/bin/env bash
# End-to-end test of the command check in tmux, through the launcher `zolt` of a copy of the
# program directory (the shipped ZOLT.SYN of the build stays as it is): a misspelt command name
# is questioned when the blank after it is typed, Cancel puts the cursor back behind it, a new
# name is added with "Ja", the program ends and the dictionary file holds the name; started
# again, the name passes unasked.
# Arguments: the program directory of the build, the source directory.
set -u

program_dir=${1:?program directory}
if ! command -v tmux >/dev/null 2>&1; then
  echo "FAIL: tmux is not installed" >&2
  exit 1
fi
for f in zolt ZOLT ZOLT.TVR ZOLT.SYN; do
  if [ ! -e "$program_dir/$f" ]; then
    echo "FAIL: $program_dir/$f is missing" >&2
    exit 1
  fi
done

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zolt-dictionary.XXXXXX")
runs=0
socket="zolt-dictionary-$$-0"
cleanup() {
  for n in $(seq 0 "$runs"); do tmux -L "zolt-dictionary-$$-$n" kill-server 2>/dev/null; done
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
text() { tmux -L "$socket" send-keys -t zolt -l "$1"; }

# wait_for <text> [seconds]: until the screen shows text.
wait_for() {
  local want=$1 tries=$(( ${2:-10} * 10 ))
  while [ "$tries" -gt 0 ]; do
    screen | grep -qF -- "$want" && return 0
    sleep 0.1
    tries=$((tries - 1))
  done
  return 1
}
# gone <text>: until the screen no longer shows text.
gone() {
  for _ in $(seq 1 50); do
    screen | grep -qF -- "$1" || return 0
    sleep 0.1
  done
  return 1
}

start() {
  tmux -L "$socket" kill-server 2>/dev/null
  runs=$((runs + 1))
  socket="zolt-dictionary-$$-$runs"
  tmux -L "$socket" new-session -d -s zolt -x 80 -y 25 \
    "cd '$work' && TERM=xterm-256color '$prog/zolt' $*; echo \"EXIT=\$?\"; sleep 60"
}

prog=$tmp/prog
work=$tmp/work
cp -a "$program_dir" "$prog"
mkdir -p "$work"
shipped=$(cksum < "$prog/ZOLT.SYN")

start brief.tex
wait_for "brief.tex" || { fail "no window on brief.tex: $(screen)"; exit 1; }

# A misspelt name: the question with the word between the guillemets; Esc cancels and the
# cursor stands between the n and the blank (line 1, column 9).
text '\sectoin'
text ' '
wait_for "»sectoin«" || fail "no question about sectoin: $(screen)"
wait_for "gehört nicht zum Syntax!!" || fail "the question's second line is missing: $(screen)"
keys Escape
gone "»sectoin«" || fail "the question stayed: $(screen)"
wait_for "1:9" || fail "the cursor did not return behind the word: $(screen)"

# Corrected (Del after the edit checks the whole word), nothing is asked; a new name is added
# with Ja.
keys BSpace BSpace BSpace
text 'ion'
keys DC
text '{Brief} \meinbefehl'
text ' '
wait_for "»meinbefehl«" || fail "no question about meinbefehl: $(screen)"
keys Enter
gone "»meinbefehl«" || fail "the question stayed after Ja: $(screen)"
text '\meinbefehl'
text ' '
sleep 0.3
screen | grep -qF "Das Wort" && fail "asked again about an added name: $(screen)"
wait_for '\section{Brief} \meinbefehl \meinbefehl' || fail "the text is not as typed: $(screen)"

# The end: the text is not saved, the dictionary is.
keys M-x
wait_for "Abbruch" || fail "no question about saving the text: $(screen)"
keys Tab Enter
wait_for "EXIT=0" || fail "program did not end with 0: $(screen)"
grep -qa "meinbefehl" "$prog/ZOLT.SYN" || fail "the added name is not in ZOLT.SYN"
[ "$(cksum < "$program_dir/ZOLT.SYN")" = "$shipped" ] || fail "the build's ZOLT.SYN changed"

# Started again: the name is known.
start neu.tex
wait_for "neu.tex" || fail "no window on neu.tex: $(screen)"
text '\meinbefehl'
text ' '
text '\sectoin'
text ' '
wait_for "»sectoin«" || fail "no question in the second run: $(screen)"
screen | grep -qF "»meinbefehl«" && fail "the added name was asked about after the restart"
keys Tab Enter
gone "»sectoin«" || fail "the question stayed after Nein: $(screen)"
keys M-x
wait_for "Abbruch" || fail "no question about saving neu.tex: $(screen)"
keys Tab Enter
wait_for "EXIT=0" || fail "second run did not end with 0: $(screen)"

exit "$failed"
