#!/usr/bin/env bash
# End-to-end test of the log navigation in tmux, through the launcher `zolt`: pdflatex compiles
# a document whose included chapter has an error, the program starts on the main file, and F8
# steps to the error: the chapter's window opens in the upper two thirds with the cursor on the
# reported line, the log below it shows the error's "l." line.
# Arguments: the program directory of the build, the source directory.
set -u

program_dir=${1:?program directory}
. "$(dirname "$0")/lib/common.sh"
need_tools tmux pdflatex
need_files zolt ZOLT ZOLT.TVR
e2e_setup lognav

work=$tmp/work
mkdir -p "$work"
cat > "$work/diss.tex" <<'TEX'
\documentclass{article}
\begin{document}
Start (of the text.
\input{kap1}
\end{document}
TEX
cat > "$work/kap1.tex" <<'TEX'
Chapter one.
Some text (with a parenthesis.
Here \undefinedincap{} is the error.
TEX
(cd "$work" && pdflatex -interaction=nonstopmode diss.tex >/dev/null 2>&1)
grep -q '^l\.3 ' "$work/diss.log" || { fail "pdflatex wrote no error: $(cat "$work/diss.log")"; exit 1; }

run_zolt "$work" "$program_dir/zolt" diss.tex
wait_for "Start (of the text." || { fail "no window on diss.tex: $(screen)"; exit 1; }

keys F8
wait_for "l.3 Here" || fail "the log does not show the error: $(screen)"
wait_for "Here \\undefinedincap" || fail "the chapter is not shown: $(screen)"
sleep 0.3
rows=$(screen)
# The chapter's window on rows 1 to 15 (its frame title on row 1), the log's from row 16.
echo "$rows" | sed -n '2p' | grep -qF "kap1.tex" || fail "kap1.tex is not the upper window: $rows"
echo "$rows" | sed -n '17p' | grep -qF "diss.log" || fail "diss.log is not the lower window: $rows"
# The cursor on the chapter's line 3: screen row 4 (menu bar, frame, lines 1 and 2 above it).
[ "$(cursor)" = "1,4" ] || fail "cursor at $(cursor), not on line 3 of kap1.tex: $rows"

keys M-x
wait_for "EXIT=0" || fail "program did not end with 0: $(screen)"
exit "$failed"
