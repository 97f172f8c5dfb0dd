#!/usr/bin/env bash
# End-to-end test of the previewer helper zolt-preview of the program directory: which file it
# shows, with which viewer, and what it says when it cannot. Viewers, pdftotext and less are
# fakes on a PATH that holds nothing else, so the machine's own viewers never start.
# Arguments: the program directory of the build, the source directory.
set -u

program_dir=${1:?program directory}
helper=$program_dir/zolt-preview
if [ ! -x "$helper" ]; then
  echo "FAIL: no executable previewer helper at $helper" >&2
  exit 1
fi

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zolt-preview.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
bin=$tmp/bin
work=$tmp/work
log=$tmp/log
mkdir -p "$bin" "$work"
ln -s "$(command -v cat)" "$bin/cat"

# fake <name>: a program that logs its name and arguments, one argument per bracket.
fake() {
  printf '#!/bin/sh\nline="%s"\nfor a in "$@"; do line="$line [$a]"; done\necho "$line" >> "%s"\n' \
    "$1" "$log" > "$bin/$1"
  chmod 755 "$bin/$1"
}
fake_pdftotext() {
  printf '#!/bin/sh\necho "pdftotext $1 $2 $3" >> "%s"\necho "Text von $2"\n' "$log" > "$bin/pdftotext"
  chmod 755 "$bin/pdftotext"
}
fake_less() {
  printf '#!/bin/sh\necho "less:" >> "%s"\ncat >> "%s"\n' "$log" "$log" > "$bin/less"
  chmod 755 "$bin/less"
}

failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

# new_case <files...>: an empty work directory with these files and no fakes installed.
new_case() {
  rm -rf "$work" && mkdir -p "$work"
  find "$bin" -mindepth 1 ! -name cat -delete
  : > "$log"
  for f in "$@"; do echo "%PDF" > "$work/$f"; done
}

# run <environment assignments...> -- <arguments...>: the helper in $work on the fake PATH.
run() {
  local envs=()
  while [ "$1" != "--" ]; do envs+=("$1"); shift; done
  shift
  (cd "$work" && env -i PATH="$bin" HOME="$tmp" "${envs[@]}" /bin/sh "$helper" "$@" \
    > "$tmp/out" 2> "$tmp/err" < /dev/null)
  rc=$?
  err=$(cat "$tmp/err")
}

# expect_log <lines...>, waiting a little for a viewer that was started on its own.
expect_log() {
  local want got
  want=$(printf '%s\n' "$@")
  for _ in $(seq 1 50); do
    got=$(cat "$log")
    [ "$got" = "$want" ] && return 0
    sleep 0.1
  done
  fail "$case_name: log was [$got], expected [$want]"
}
expect_rc() { [ "$rc" -eq "$1" ] || fail "$case_name: exit status $rc, expected $1 (stderr [$err])"; }
expect_err() {
  case $err in
    *"$1"*) ;;
    *) fail "$case_name: stderr [$err] lacks [$1]" ;;
  esac
}

case_name="ZOLT_VIEWER with its words, the PDF before the DVI"
new_case diss.pdf diss.dvi
fake myview
run ZOLT_VIEWER="myview --fork" -- diss
expect_rc 0
expect_log "myview [--fork] [diss.pdf]"

case_name="the DVI when there is no PDF"
new_case diss.dvi
fake myview
run ZOLT_VIEWER=myview -- diss
expect_log "myview [diss.dvi]"

case_name="a name with a blank and .tex"
new_case "mein text.pdf"
fake myview
run ZOLT_VIEWER=myview -- "mein text.tex"
expect_log "myview [mein text.pdf]"

case_name="a failing ZOLT_VIEWER"
new_case diss.pdf
printf '#!/bin/sh\nexit 4\n' > "$bin/badview" && chmod 755 "$bin/badview"
run ZOLT_VIEWER=badview -- diss
expect_rc 4
expect_err "endete mit dem Status 4"

case_name="nothing to show"
new_case diss.tex
fake myview
run ZOLT_VIEWER=myview -- diss
expect_rc 1
expect_err "Weder „diss.pdf“ noch „diss.dvi“"
expect_log ""

case_name="no argument"
new_case
run --
expect_rc 2
expect_err "Aufruf: zolt-preview"

case_name="a display: the first installed of the usual viewers"
new_case diss.pdf
fake zathura
fake xdg-open
run DISPLAY=:0 -- diss
expect_rc 0
expect_log "zathura [diss.pdf]"

case_name="a display, DVI"
new_case diss.dvi
fake okular
run WAYLAND_DISPLAY=wayland-0 -- diss
expect_log "okular [diss.dvi]"

case_name="a display without any viewer"
new_case diss.pdf
run DISPLAY=:0 -- diss
expect_rc 1
expect_err "keiner der üblichen Betrachter"

case_name="a terminal: the PDF's text in less"
new_case diss.pdf
fake_pdftotext
fake_less
run -- diss
expect_rc 0
expect_log "pdftotext -layout diss.pdf -" "less:" "Text von diss.pdf"

case_name="a terminal without pdftotext"
new_case diss.pdf
fake_less
run -- diss
expect_rc 1
expect_err "„diss.pdf“ lässt sich nicht zeigen"
expect_err "poppler-utils"

case_name="a terminal and only a DVI"
new_case diss.dvi
fake_pdftotext
fake_less
run -- diss
expect_rc 1
expect_err "„diss.dvi“ lässt sich ohne grafische Anzeige nicht zeigen"

if [ "$failed" -ne 0 ]; then
  echo "previewer helper test FAILED" >&2
  exit 1
fi
echo "previewer helper test passed"
