#!/usr/bin/env bash
# End-to-end test of the text blocks and substitution lists in tmux, through the launcher
# `zolt`: F7 and the name "sec" insert the shipped block; "Bearbeiten / Ersetzungsliste
# anwenden" with the shipped umlaute-nach-utf8.sub turns the quote forms of the text into UTF-8
# umlauts; the saved file holds exactly those bytes; "Bearbeiten / Textbausteine bearbeiten"
# opens ZOLT.TBS, and closing its window reloads the blocks.
# Arguments: the program directory of the build, the source directory.
set -u

program_dir=${1:?program directory}
if ! command -v tmux >/dev/null 2>&1; then
  echo "FAIL: tmux is not installed" >&2
  exit 1
fi
for f in zolt ZOLT ZOLT.TVR ZOLT.TBS umlaute-nach-utf8.sub; do
  if [ ! -e "$program_dir/$f" ]; then
    echo "FAIL: $program_dir/$f is missing" >&2
    exit 1
  fi
done

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zolt-textblocks.XXXXXX")
socket="zolt-textblocks-$$"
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

screen() { tmux -L "$socket" capture-pane -p -t zolt 2>/dev/null; }
keys() { tmux -L "$socket" send-keys -t zolt "$@"; }

# wait_for <text> [seconds]: until the screen shows text.
wait_for() {
  local text=$1 tries=$(( ${2:-10} * 10 ))
  while [ "$tries" -gt 0 ]; do
    screen | grep -qF -- "$text" && return 0
    sleep 0.1
    tries=$((tries - 1))
  done
  return 1
}

work=$tmp/work
mkdir -p "$work"
printf 'Gr"u"se aus K"oln\n' > "$work/brief.tex"

tmux -L "$socket" new-session -d -s zolt -x 80 -y 25 \
  "cd '$work' && TERM=xterm-256color '$program_dir/zolt' brief.tex; echo \"EXIT=\$?\"; sleep 60"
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
