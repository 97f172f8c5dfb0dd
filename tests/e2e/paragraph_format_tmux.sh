#!/usr/bin/env bash
# End-to-end test of paragraph formatting and the automatic line wrap in tmux, through the
# launcher `zolt`: a sentence of 97 characters typed at the end of the text wraps at the right
# margin (78) while it is typed; Alt+F4 on the first paragraph joins its two lines into one.
# F2 saves, Alt+X ends, and the file holds exactly the result.
# Arguments: the program directory of the build, the source directory.
set -u

program_dir=${1:?program directory}
. "$(dirname "$0")/lib/common.sh"
need_tools tmux
need_files zolt ZOLT ZOLT.TVR
e2e_setup format

work=$tmp/work
mkdir -p "$work"
printf 'eins zwei\ndrei vier\n\nweiter\n' > "$work/text.tex"
run_zolt "$work" "$program_dir/zolt" text.tex
if ! wait_for "text.tex"; then
  fail "no window on text.tex: $(screen)"
else
  sentence='Ein langer Satz mit vielen Worten, der hinter dem rechten Rand weitergeht und dort umbricht.'
  keys C-PgDn
  keys -l "$sentence"
  wait_for "umbricht." || fail "typed text not shown: $(screen)"
  keys C-PgUp
  keys M-F4
  wait_for "eins zwei drei vier" || fail "paragraph not formatted: $(screen)"
  keys F2
  # The save is done before the program is asked to end (a slow machine may take a moment).
  for _ in $(seq 1 50); do
    grep -qF "umbricht." "$work/text.tex" && break
    sleep 0.1
  done
  keys M-x
  wait_for "EXIT=0" || fail "program did not end with 0: $(screen)"
  expected=$(printf 'eins zwei drei vier \n\nweiter\nEin langer Satz mit vielen Worten, der hinter dem rechten Rand weitergeht und\ndort umbricht.')
  [ "$(cat "$work/text.tex")" = "$expected" ] || fail "text.tex holds [$(cat "$work/text.tex")]"
fi

exit "$failed"
