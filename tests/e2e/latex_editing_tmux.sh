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

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zolt-latex.XXXXXX")
socket="zolt-latex-$$"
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
printf 'Birne\napfel\n\303\204pfel\n' > "$work/text.tex"
start "$work" text.tex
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
  painted=$(tmux -L "$socket" capture-pane -p -e -t zolt | sed -n 6p)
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
