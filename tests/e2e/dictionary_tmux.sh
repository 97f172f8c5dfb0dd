#!/usr/bin/env bash
# End-to-end test of the command check in tmux, through the launcher `zolt` of a copy of the
# program directory (the shipped ZOLT.SYN of the build stays as it is): a misspelt command name
# is questioned when the blank after it is typed, Cancel puts the cursor back behind it, a new
# name is added with "Ja", the program ends and the dictionary file holds the name; started
# again, the name passes unasked.
# Arguments: the program directory of the build, the source directory.
set -u

program_dir=${1:?program directory}
. "$(dirname "$0")/lib/common.sh"
need_tools tmux
need_files zolt ZOLT ZOLT.TVR ZOLT.SYN
e2e_setup dictionary

text() { keys -l "$1"; }

prog=$tmp/prog
work=$tmp/work
cp -a "$program_dir" "$prog"
mkdir -p "$work"
shipped=$(cksum < "$prog/ZOLT.SYN")

run_zolt "$work" "$prog/zolt" brief.tex
wait_for "brief.tex" || { fail "no window on brief.tex: $(screen)"; exit 1; }

# A misspelt name: the question with the word between the guillemets; Esc cancels and the
# cursor stands between the n and the blank (line 1, column 9).
text '\sectoin'
text ' '
wait_for "»sectoin«" || fail "no question about sectoin: $(screen)"
wait_for "gehört nicht zum Syntax!!" || fail "the question's second line is missing: $(screen)"
keys Escape
wait_gone "»sectoin«" 5 || fail "the question stayed: $(screen)"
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
wait_gone "»meinbefehl«" 5 || fail "the question stayed after Ja: $(screen)"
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
run_zolt "$work" "$prog/zolt" neu.tex
wait_for "neu.tex" || fail "no window on neu.tex: $(screen)"
text '\meinbefehl'
text ' '
text '\sectoin'
text ' '
wait_for "»sectoin«" || fail "no question in the second run: $(screen)"
screen | grep -qF "»meinbefehl«" && fail "the added name was asked about after the restart"
keys Tab Enter
wait_gone "»sectoin«" 5 || fail "the question stayed after Nein: $(screen)"
keys M-x
wait_for "Abbruch" || fail "no question about saving neu.tex: $(screen)"
keys Tab Enter
wait_for "EXIT=0" || fail "second run did not end with 0: $(screen)"

exit "$failed"
