#!/usr/bin/env bash
# End-to-end test of the help in tmux, through the launcher `zolt`: help on the word (Strg+F1,
# as the Hilfe menu shows it) with the cursor on \tableofcontents shows that command's German
# page; F1 in the program's dialogs shows each dialog's page; the LaTeX browser finds a name by
# its first letters and opens its page.
# Arguments: the program directory of the build, the source directory.
set -u

program_dir=${1:?program directory}
. "$(dirname "$0")/lib/common.sh"
need_tools tmux
need_files zolt ZOLT ZOLT.TVR ZOLT.HLP
e2e_setup help

work=$tmp/work
mkdir -p "$work"
printf '\\tableofcontents\n\\section{Einleitung}\nText.\n' > "$work/doc.tex"

run_zolt "$work" "$program_dir/zolt" doc.tex
wait_for "doc.tex" || { fail "no window on doc.tex: $(screen)"; exit 1; }

# The Hilfe menu names the key of help on the word.
keys M-h
wait_for "Hilfe zum Wort" || fail "the Hilfe menu did not open: $(screen)"
screen | grep -qF "Strg+F1" || fail "the Hilfe menu shows no Strg+F1: $(screen)"
# Esc closes the pull-down, a second one leaves the menu bar.
keys Escape
wait_gone "Hilfe zum Wort" || fail "the Hilfe menu did not close: $(screen)"
keys Escape
wait_for "F2 Speichern" || fail "the menu bar did not let go: $(screen)"

# Help on the word with the cursor on "tableofcontents".
keys Right
wait_for "1:2" || fail "the cursor did not move onto the command: $(screen)"
keys C-F1
wait_for "\\tableofcontents – Inhaltsverzeichnis" ||
  fail "help on the word did not show the page of \\tableofcontents: $(screen)"
screen | grep -qF "Inhaltsverzeichnis" || fail "the page is not German: $(screen)"
keys Escape
wait_gone "\\tableofcontents – " || fail "the help window did not close: $(screen)"

# F1 in each dialog: <keys that open it>|<text of its dialog>|<text of its help page>.
while IFS='|' read -r open dialog page; do
  # shellcheck disable=SC2086
  keys $open
  wait_for "$dialog" || { fail "dialog '$dialog' did not open with $open: $(screen)"; continue; }
  keys F1
  wait_for "$page" || fail "F1 in '$dialog' did not show '$page': $(screen)"
  keys Escape
  wait_gone "$page" || fail "the help window of '$dialog' did not close: $(screen)"
  keys Escape
  wait_gone "$dialog" || fail "dialog '$dialog' did not close: $(screen)"
done <<'TABLE'
F3|Datei öffnen|Dateien öffnen
C-q f|Nur ganze Wörter|Optionen der beiden Dialoge
C-q a|Ersetzen durch|Optionen der beiden Dialoge
C-F4|Gehe zur|Marken und Zeilen
TABLE

# The LaTeX browser (Hilfe / LaTeX-Browser): s e c t finds \section, Enter opens its page.
keys M-h
wait_for "LaTeX-Browser" || fail "the Hilfe menu did not open: $(screen)"
keys b
wait_for "abovedisplayskip" || fail "the browser did not open: $(screen)"
keys s e c t Enter
wait_for "\\section – Abschnitt" || fail "the browser did not open the page of \\section: $(screen)"
keys Escape
wait_gone "\\section – Abschnitt" || fail "the help window did not close: $(screen)"
keys Escape
wait_gone "abovedisplayskip" || fail "Esc did not close the browser: $(screen)"

keys M-x
wait_for "EXIT=0" || fail "program did not end with 0: $(screen)"
exit "$failed"
