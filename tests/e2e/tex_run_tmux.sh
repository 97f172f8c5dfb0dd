#!/usr/bin/env bash
# End-to-end test of a TeX run in tmux, through the launcher `zolt`, with the installed TeX Live
# and the prepared settings of the program directory:
#  1. `zolt diss` on a small German document (babel ngerman, umlauts in UTF-8); the TeX menu
#     shows the prepared compilers and tools; a line is typed and the compiler is started by
#     the key the menu shows (F9): the text is saved, pdflatex runs, diss.pdf is there, the log
#     has TeX's long lines unwrapped, and the editor comes back with the same windows and cursor;
#  2. a document with an error: pdflatex fails, the launcher's status line and pause appear,
#     and Enter brings the editor back;
#  3. a compiler template naming a program that does not exist: the shell's message and the
#     pause, Enter brings the editor back, and no file is lost.
# Arguments: the program directory of the build, the source directory.
set -u

program_dir=${1:?program directory}
. "$(dirname "$0")/lib/common.sh"
need_tools tmux pdflatex
need_files zolt ZOLT ZOLT.TVR ZOLT.INI zolt-preview
e2e_setup texrun

# start <args...>: the launcher in a new 80x25 tmux session in the work directory, without a
# display (the previewer would show the PDF's text); the shell prints the exit status at the
# end.
start() {
  new_session 80 25 \
    "cd '$work' && unset DISPLAY WAYLAND_DISPLAY max_print_line; export XDG_CONFIG_HOME='$tmp/config'; TERM=xterm-256color '$program_dir/zolt' $*; echo \"EXIT=\$?\"; sleep 60"
}

work=$tmp/work
mkdir -p "$work"
marker="ZOLT-LANGE-ZEILE-$(printf 'x%.0s' $(seq 1 150))-ENDE"
cat > "$work/diss.tex" <<EOF
\\documentclass[ngerman]{article}
\\usepackage[T1]{fontenc}
\\usepackage{lmodern,babel}
% Notizen:
\\begin{document}
Grüße aus Köln: Über Äpfel, Öfen und die Straße.
\\typeout{$marker}
\\end{document}
EOF
cat > "$work/fehler.tex" <<'EOF'
\documentclass{article}
\begin{document}
Hier fehlt etwas: \gibtEsNicht
\end{document}
EOF
cp "$work/fehler.tex" "$tmp/fehler.orig"

# 1. A run of pdflatex from the TeX menu's key.
start diss
wait_for "diss.tex" || { fail "no window on diss.tex: $(screen)"; exit 1; }
keys Down Down Down End
keys -l " geprüft"
wait_for "4:19" || fail "cursor after typing: $(screen)"
desktop_settle
# The modified text's mark in the frame goes with the save before the run.
rows_before=$(desktop_rows | sed 's/☼/═/')
cursor_before=$(cursor)
keys M-t
wait_for "TeX-Compiler" || fail "the TeX menu did not open: $(screen)"
menu=$(screen)
echo "$menu" | grep -qE "TeX-Compiler +F9" || fail "the compiler's key is not shown: $menu"
for title in "LaTeX (DVI)" "latexmk" "Biber" "MakeIndex" "ChkTeX" "Aufräumen"; do
  echo "$menu" | grep -qF "$title" || fail "the TeX menu lacks $title: $menu"
done
keys Escape
desktop_settle
keys F9
for _ in $(seq 1 600); do
  [ -s "$work/diss.pdf" ] && break
  sleep 0.1
done
[ -s "$work/diss.pdf" ] || fail "pdflatex left no diss.pdf: $(screen)"
sleep 0.5
wait_for "4:19" 30 || fail "the editor did not come back: $(screen)"
desktop_settle
rows_after=$(desktop_rows)
[ "$rows_after" = "$rows_before" ] ||
  fail "the desktop differs after the run:
--- before
$rows_before
--- after
$rows_after"
[ "$(cursor)" = "$cursor_before" ] || fail "cursor at $(cursor), was $cursor_before"
grep -qF "% Notizen: geprüft" "$work/diss.tex" || fail "the text was not saved before the run"
grep -qxF "$marker" "$work/diss.log" || fail "TeX wrapped its long log line"
[ ! -e "$work/Zolt-tmp.bat" ] || fail "Zolt-tmp.bat is left behind"
keys M-x
wait_for "EXIT=0" || fail "the editor did not end with 0: $(screen)"

# 2. A document with an error: the launcher's pause, then Enter.
start fehler
wait_for "fehler.tex" || { fail "no window on fehler.tex: $(screen)"; exit 1; }
desktop_settle
keys F9
wait_for "Fehlerstatus 1" 60 || fail "no status line after the failed run: $(screen)"
wait_for "Eingabetaste" || fail "the launcher did not wait: $(screen)"
screen | grep -qF "Undefined control sequence" || fail "TeX's error is not to be read: $(screen)"
keys Enter
wait_for "fehler.tex" 30 || fail "Enter did not bring the editor back: $(screen)"
wait_for "Hier fehlt etwas" || fail "the text is not shown again: $(screen)"
keys M-x
wait_for "EXIT=0" || fail "the editor did not end with 0: $(screen)"

# 3. A compiler that does not exist (CompilerCall1 of the current directory's settings). The
#    settings file was changed by another program: the run shows the template and asks first.
[ -s "$work/ZOLT.INI" ] || fail "no ZOLT.INI in the work directory"
name="zolt-gibt-es-nicht"
{
  printf "\\$(printf '%03o' ${#name})%s" "$name"
} | dd of="$work/ZOLT.INI" bs=1 seek=256 conv=notrunc 2>/dev/null
start fehler
wait_for "fehler.tex" || { fail "no window on fehler.tex: $(screen)"; exit 1; }
desktop_settle
keys F9
wait_for "Programmaufrufe prüfen" || fail "no question about the changed templates: $(screen)"
screen | grep -qF "TeX-Compiler: $name" || fail "the question does not show the template: $(screen)"
keys j
wait_for "Fehlerstatus 127" 30 || fail "no status line for the missing program: $(screen)"
screen | grep -qF "$name" || fail "the shell's message is not shown: $(screen)"
keys Enter
wait_for "Hier fehlt etwas" 30 || fail "Enter did not bring the editor back: $(screen)"
keys M-x
wait_for "EXIT=0" || fail "the editor did not end with 0: $(screen)"
cmp -s "$work/fehler.tex" "$tmp/fehler.orig" || fail "fehler.tex changed"
grep -qF "% Notizen: geprüft" "$work/diss.tex" || fail "diss.tex lost its text"

exit "$failed"
