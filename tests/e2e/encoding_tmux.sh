#!/usr/bin/env bash
# End-to-end test of text encodings in tmux, through the launcher `zolt`: a Latin-1 text without
# a declaration is shown with its umlauts and takes a typed ä as its Latin-1 byte; a text that
# declares code page 437 refuses a typed euro sign with a message and stays as it was.
# Arguments: the program directory of the build, the source directory.
set -u

program_dir=${1:?program directory}
if ! command -v tmux >/dev/null 2>&1; then
  echo "FAIL: tmux is not installed" >&2
  exit 1
fi
for f in zolt ZOLT ZOLT.TVR; do
  if [ ! -e "$program_dir/$f" ]; then
    echo "FAIL: $program_dir/$f is missing" >&2
    exit 1
  fi
done

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zolt-encoding.XXXXXX")
socket="zolt-encoding-$$"
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

screen() { tmux -L "$socket" capture-pane -p -t zolt; }
keys() { tmux -L "$socket" send-keys -t zolt "$@"; }

wait_for() {
  local text=$1 tries=$(( ${2:-10} * 10 ))
  while [ "$tries" -gt 0 ]; do
    screen | grep -qF -- "$text" && return 0
    sleep 0.1
    tries=$((tries - 1))
  done
  return 1
}

start() {
  local work=$1
  shift
  local attempt
  for attempt in 1 2 3 4 5; do
    tmux -L "$socket" kill-server 2>/dev/null
    tmux -L "$socket" -f /dev/null new-session -d -s zolt -x 80 -y 25 \
      "cd '$work' && LC_ALL=C.UTF-8 TERM=xterm-256color '$program_dir/zolt' $*; echo \"EXIT=\$?\"; sleep 60" \
      && tmux -L "$socket" has-session -t zolt 2>/dev/null && return 0
    sleep 0.2
  done
  return 1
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
