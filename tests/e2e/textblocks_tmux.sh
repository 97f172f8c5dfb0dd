#!/usr/bin/env bash
# End-to-end test of the text blocks and substitution lists in tmux, through the launcher
# `zolt`: F7 and the name "sec" insert the shipped block; "Bearbeiten / Ersetzungsliste
# anwenden" with the shipped umlaute-nach-utf8.sub turns the quote forms of the text into UTF-8
# umlauts; the saved file holds exactly those bytes; "Bearbeiten / Textbausteine bearbeiten"
# opens ZOLT.TBS, and closing its window reloads the blocks.
# Arguments: the program directory of the build, the source directory.
set -u

program_dir=${1:?program directory}
. "$(dirname "$0")/lib/common.sh"
need_tools tmux
need_files zolt ZOLT ZOLT.TVR ZOLT.TBS umlaute-nach-utf8.sub
e2e_setup textblocks

work=$tmp/work
mkdir -p "$work"
printf 'Gr"u"se aus K"oln\n' > "$work/brief.tex"

run_zolt "$work" "$program_dir/zolt" brief.tex
wait_for "brief.tex" || { fail "no window on brief.tex: $(screen)"; exit 1; }

# A text block by name: the dialog ends by itself once "sec" is typed.
keys C-End F7
wait_for "Folgenden Textbaustein" || fail "the text-block dialog did not open: $(screen)"
keys -l "sec"
wait_for '\section{}' || fail "the block sec was not inserted: $(screen)"
screen | grep -qF "Folgenden Textbaustein" && fail "the dialog is still open: $(screen)"

# The shipped umlaut list, case-sensitive.
keys M-b
wait_for "Ersetzungsliste" || fail "the edit menu did not open: $(screen)"
keys w
wait_for "Ersetzungsliste anwenden" || fail "the list's file dialog did not open: $(screen)"
keys -l "$program_dir/umlaute-nach-utf8.sub"
keys Enter
wait_for "Groß-Kleinschreibung" || fail "no case question: $(screen)"
keys j
wait_for "Grüße aus Köln" || fail "the umlauts were not replaced: $(screen)"

# Saved and checked byte for byte.
keys F2
sleep 0.5
expected=$(printf 'Gr\xc3\xbc\xc3\x9fe aus K\xc3\xb6ln\n\\section{}\n')
actual=$(cat "$work/brief.tex")
[ "$actual" = "$expected" ] || fail "saved text differs: $(od -c "$work/brief.tex" | head)"

# The text-block file in a window; closing it reloads the blocks.
keys M-b
wait_for "Textbausteine" || fail "the edit menu did not open again: $(screen)"
keys b
wait_for "ZOLT.TBS" || fail "ZOLT.TBS did not open: $(screen)"
keys M-F3
wait_for "Textbaustein-Definitionen" || fail "no reload message: $(screen)"
keys Enter

keys M-x
wait_for "EXIT=0" || fail "program did not end with 0: $(screen)"

exit "$failed"
