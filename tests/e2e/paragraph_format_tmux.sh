#!/usr/bin/env bash
# End-to-end test of paragraph formatting and the automatic line wrap in tmux, through the
# launcher `zolt`: a sentence of 97 characters typed at the end of the text wraps at the right
# margin (78) while it is typed; Alt+F4 on the first paragraph joins its two lines into one.
# F2 saves, Alt+X ends, and the file holds exactly the result.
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

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zolt-format.XXXXXX")
socket="zolt-format-$$"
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
      "cd '$work' && TERM=xterm-256color '$program_dir/zolt' $*; echo \"EXIT=\$?\"; sleep 60" \
      && tmux -L "$socket" has-session -t zolt 2>/dev/null && return 0
    sleep 0.2
  done
  return 1
}

work=$tmp/work
mkdir -p "$work"
printf 'eins zwei\ndrei vier\n\nweiter\n' > "$work/text.tex"
start "$work" text.tex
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
