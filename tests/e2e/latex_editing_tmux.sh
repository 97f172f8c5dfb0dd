#!/usr/bin/env bash
# End-to-end test of the LaTeX-aware editing in tmux, through the launcher `zolt`: three lines
# are selected with Shift+Down and sorted with "Bearbeiten / Zeilen sortieren" (Birne, apfel,
# Äpfel give apfel, Birne, Äpfel); Enter after \begin{itemize} indents the next line by one
# blank; F4 on the opening brace goes to the closing one (a letter typed there lands before
# it), and the brace at the cursor and its partner are painted in the signal colour (bright
# white on red). F2 saves, Alt+X ends, and the file holds exactly the result.
# Arguments: the program directory of the build, the source directory.
set -u

program_dir=${1:?program directory}
. "$(dirname "$0")/lib/common.sh"
need_tools tmux
need_files zolt ZOLT ZOLT.TVR
e2e_setup latex

work=$tmp/work
mkdir -p "$work"
printf 'Birne\napfel\n\303\204pfel\n' > "$work/text.tex"
run_zolt "$work" "$program_dir/zolt" text.tex
if ! wait_for "text.tex"; then
  fail "no window on text.tex: $(screen)"
else
  keys S-Down S-Down S-Down
  sleep 0.2
  keys M-b
  wait_for "Zeilen sortieren" || fail "no edit menu: $(screen)"
  keys s
  wait_for "apfel" || fail "nothing sorted: $(screen)"
  sorted=$(screen | sed -n 3,5p | sed 's/^║//' | awk '{print $1}' | tr '\n' ,)
  [ "$sorted" = "apfel,Birne,Äpfel," ] ||
    fail "sorted lines: [$sorted]"

  keys -l '\begin{itemize}'
  keys Enter
  keys -l '\item a'
  keys Up Home Right Right Right Right Right Right
  sleep 0.2
  # The brace at the cursor and its partner in the signal colour: a red background (SGR 41 or
  # the bright 101) right before each of them, and no other cell of the row on red.
  painted=$(tm capture-pane -p -e -t zolt | sed -n 6p)
  echo "$painted" | grep -qE $'\e\\[(41|101)m\\{' || fail "opening brace not painted: [$painted]"
  echo "$painted" | grep -qE $'\e\\[(41|101)m\\}' || fail "closing brace not painted: [$painted]"
  [ "$(echo "$painted" | grep -oE $'\e\\[(41|101)m' | wc -l)" -eq 2 ] ||
    fail "other cells painted: [$painted]"
  keys F4
  keys X
  keys F2
  sleep 0.3
  keys M-x
  wait_for "EXIT=0" || fail "program did not end with 0: $(screen)"
  expected=$(printf 'apfel\nBirne\n\303\204pfel\n\\begin{itemizeX}\n \\item a')
  [ "$(cat "$work/text.tex")" = "$expected" ] || fail "text.tex holds [$(cat "$work/text.tex")]"
fi

exit "$failed"
