#!/usr/bin/env bash
# End-to-end test of text encodings in tmux, through the launcher `zolt`: a Latin-1 text without
# a declaration is shown with its umlauts and takes a typed ä as its Latin-1 byte; a text that
# declares code page 437 refuses a typed euro sign with a message and stays as it was.
# Arguments: the program directory of the build, the source directory.
set -u

program_dir=${1:?program directory}
. "$(dirname "$0")/lib/common.sh"
need_tools tmux
need_files zolt ZOLT ZOLT.TVR
e2e_setup encoding

# start <work dir> <args...>: the launcher in a new 80x25 session, with a UTF-8 locale.
start() {
  local work=$1
  shift
  new_session 80 25 \
    "cd '$work' && LC_ALL=C.UTF-8 TERM=xterm-256color '$program_dir/zolt' $*; echo \"EXIT=\$?\"; sleep 60"
}

work=$tmp/work
mkdir -p "$work"

# A Latin-1 text without a declaration: its umlauts show as such, the frame names Latin-1, and a
# typed ä is stored as the Latin-1 byte before the untouched bytes.
printf 'Gr\xfc\xdfe aus K\xf6ln\n' > "$work/alt.tex"
start "$work" alt.tex
if ! wait_for "alt.tex"; then
  fail "no window on alt.tex: $(screen)"
else
  wait_for "Grüße aus Köln" || fail "Latin-1 umlauts not shown: $(screen)"
  screen | grep -qF -- " Latin-1 " || fail "frame does not name Latin-1: $(screen)"
  keys -l "ä"
  wait_for "äGrüße" || fail "typed ä not shown: $(screen)"
  keys F2
  sleep 0.3
  keys M-x
  wait_for "EXIT=0" || fail "program did not end with 0: $(screen)"
  printf '\xe4Gr\xfc\xdfe aus K\xf6ln\n' > "$tmp/expected"
  cmp -s "$work/alt.tex" "$tmp/expected" || fail "alt.tex holds $(od -c "$work/alt.tex")"
fi

# A code page 437 text refuses the euro sign with a message and keeps its bytes.
printf '\\usepackage[cp437de]{inputenc}\nGr\x81\xe1e\n' > "$work/dos.tex"
cp "$work/dos.tex" "$tmp/dos.orig"
start "$work" dos.tex
if ! wait_for "dos.tex"; then
  fail "no window on dos.tex: $(screen)"
else
  wait_for "Grüße" || fail "code page 437 umlauts not shown: $(screen)"
  screen | grep -qF -- " CP437 " || fail "frame does not name CP437: $(screen)"
  keys -l "€"
  wait_for "Das Zeichen € kann" || fail "no refusal of €: $(screen)"
  keys Enter
  keys M-x
  wait_for "EXIT=0" || fail "program did not end with 0: $(screen)"
  cmp -s "$work/dos.tex" "$tmp/dos.orig" || fail "dos.tex changed: $(od -c "$work/dos.tex")"
fi

exit "$failed"
