#!/usr/bin/env bash
# End-to-end test of the launcher `zolt`: runs it with a fake ZOLT in a temporary program
# directory and checks the exit batch file loop.
# Arguments: the program directory of the build, the source directory.
set -u

program_dir=${1:?program directory}
launcher=$program_dir/zolt
if [ ! -x "$launcher" ]; then
  echo "FAIL: no executable launcher at $launcher" >&2
  exit 1
fi

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zolt-launcher.XXXXXX")
trap 'chmod -R u+w "$tmp" 2>/dev/null; rm -rf "$tmp"' EXIT
prog=$tmp/prog
work=$tmp/work
state=$tmp/state
mkdir -p "$prog" "$work" "$state" "$tmp/bin"
cp "$launcher" "$prog/zolt"
ln -s "$prog/zolt" "$tmp/bin/zolt"

# The fake editor logs each start with its arguments. The first $state/batch_runs starts leave
# $state/command as Zolt-tmp.bat (mode $state/perm; a link to that file at the path in
# $state/link_to when that exists); later starts delete it as the editor does after a normal
# quit. It ends with the status in $state/status.
cat > "$prog/ZOLT" <<FAKE
#!/bin/sh
state='$state'
n=\$(( \$(cat "\$state/count") + 1 ))
echo "\$n" > "\$state/count"
echo "ZOLT \$*" >> "\$state/log"
if [ -e "\$state/move_to" ]; then
  echo "started in \$(pwd)" >> "\$state/log"
  cd "\$(cat "\$state/move_to")"
fi
if [ "\$n" -le "\$(cat "\$state/batch_runs")" ]; then
  rm -f Zolt-tmp.bat
  cat "\$state/command" > Zolt-tmp.bat
  chmod "\$(cat "\$state/perm")" Zolt-tmp.bat
  if [ -e "\$state/link_to" ]; then
    mv Zolt-tmp.bat "\$(cat "\$state/link_to")"
    ln -s "\$(cat "\$state/link_to")" Zolt-tmp.bat
  fi
else
  rm -f Zolt-tmp.bat
fi
[ -z "\${ZOLT_EXIT_DIR_FD:-}" ] || printf '%s' "\$(pwd)" >&"\$ZOLT_EXIT_DIR_FD"
exit "\$(cat "\$state/status")"
FAKE
chmod 755 "$prog/ZOLT"

failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

# new_case <batch_runs> <perm> <status> <command text, written with printf %b>
new_case() {
  rm -rf "$work" && mkdir -p "$work"
  echo 0 > "$state/count"
  : > "$state/log"
  echo "$1" > "$state/batch_runs"
  echo "$2" > "$state/perm"
  echo "$3" > "$state/status"
  printf '%b' "$4" > "$state/command"
}

run_timeout=""
command -v timeout >/dev/null 2>&1 && run_timeout="timeout 30"

# run_launcher <launcher path> <args...>: runs it in $work; sets rc and err.
run_launcher() {
  local path=$1
  shift
  (cd "$work" && $run_timeout "$path" "$@" > "$tmp/out" 2> "$tmp/err" < "$tmp/stdin")
  rc=$?
  err=$(cat "$tmp/err")
}

expect_log() {
  local want
  want=$(printf '%s\n' "$@")
  local got
  got=$(cat "$state/log")
  [ "$got" = "$want" ] || fail "$case_name: log was [$got], expected [$want]"
}

log=$state/log
echo hello > "$tmp/stdin"

# One run: the command runs once (its CR LF line end stripped) and the editor starts again
# without arguments; the loop ends when no batch file is left.
case_name="one run"
new_case 1 644 0 "echo command-ran >> '$log'\r\n"
run_launcher "$prog/zolt" a.tex "mein text.tex"
expect_log "ZOLT a.tex mein text.tex" "command-ran" "ZOLT "
[ "$rc" -eq 0 ] || fail "$case_name: exit status $rc"
[ ! -e "$work/Zolt-tmp.bat" ] || fail "$case_name: Zolt-tmp.bat left behind"

# Two lines of a command, two runs in a row; called through a link in another directory.
case_name="two runs through a link"
new_case 2 600 0 "echo first >> '$log'\r\necho second >> '$log'\r\n"
run_launcher "$tmp/bin/zolt" diss
expect_log "ZOLT diss" "first" "second" "ZOLT " "first" "second" "ZOLT "
[ "$rc" -eq 0 ] || fail "$case_name: exit status $rc"

# Found along PATH as a bare name.
case_name="found along PATH"
new_case 1 644 0 "echo via-path >> '$log'\r\n"
(cd "$work" && PATH="$tmp/bin:$PATH" $run_timeout zolt x > "$tmp/out" 2> "$tmp/err" < "$tmp/stdin")
rc=$?
expect_log "ZOLT x" "via-path" "ZOLT "
[ "$rc" -eq 0 ] || fail "$case_name: exit status $rc"

# The command keeps the launcher's standard input (the terminal), not the batch file's text.
case_name="standard input"
new_case 1 644 0 "read line; echo \"got:\$line\" >> '$log'\r\necho after >> '$log'\r\n"
run_launcher "$prog/zolt"
expect_log "ZOLT " "got:hello" "after" "ZOLT "

# TeX writes unwrapped log lines: the launcher sets TeX's line lengths unless the user has.
case_name="TeX line lengths"
new_case 1 644 0 "echo \"\$max_print_line \$error_line \$half_error_line\" >> '$log'\r\n"
run_launcher "$prog/zolt"
expect_log "ZOLT " "10000 254 238" "ZOLT "
new_case 1 644 0 "echo \"\$max_print_line \$error_line \$half_error_line\" >> '$log'\r\n"
(cd "$work" && max_print_line=500 error_line=100 $run_timeout "$prog/zolt" > "$tmp/out" 2> "$tmp/err" < "$tmp/stdin")
expect_log "ZOLT " "500 100 238" "ZOLT "

# The program directory is searched last, so a helper shipped there runs by its bare name and a
# program of the user's PATH of the same name wins.
case_name="program directory on PATH"
printf '#!/bin/sh\necho "helper $1" >> "%s"\n' "$log" > "$prog/zolt-probe"
chmod 755 "$prog/zolt-probe"
new_case 1 644 0 "zolt-probe diss\r\n"
run_launcher "$prog/zolt"
expect_log "ZOLT " "helper diss" "ZOLT "
printf '#!/bin/sh\necho "own $1" >> "%s"\n' "$log" > "$tmp/bin/zolt-probe"
chmod 755 "$tmp/bin/zolt-probe"
new_case 1 644 0 "zolt-probe diss\r\n"
(cd "$work" && PATH="$tmp/bin:$PATH" $run_timeout "$prog/zolt" > "$tmp/out" 2> "$tmp/err" < "$tmp/stdin")
expect_log "ZOLT " "own diss" "ZOLT "
rm -f "$prog/zolt-probe" "$tmp/bin/zolt-probe"

# A line that fails is reported with its status, the lines after it are skipped, and the
# editor comes back; without a terminal on standard input nothing waits.
case_name="failing line"
new_case 1 644 0 "echo first >> '$log'; exit 3\r\necho must-not-run >> '$log'\r\n"
run_launcher "$prog/zolt"
expect_log "ZOLT " "first" "ZOLT "
[ "$rc" -eq 0 ] || fail "$case_name: exit status $rc"
case $err in
  *"Fehlerstatus 3"*) ;;
  *) fail "$case_name: no German status line, stderr [$err]" ;;
esac
case $err in
  *"Eingabetaste"*) fail "$case_name: waited without a terminal, stderr [$err]" ;;
esac

# A program that does not exist: the shell's message, the status line, the editor again.
case_name="missing program"
new_case 1 644 0 "zolt-no-such-program diss\r\n"
run_launcher "$prog/zolt"
expect_log "ZOLT " "ZOLT "
case $err in
  *zolt-no-such-program*"Fehlerstatus 127"*) ;;
  *) fail "$case_name: stderr [$err]" ;;
esac

# The editor changed its directory: the launcher follows it, runs the file there and starts
# the editor there again.
case_name="editor changed its directory"
new_case 1 644 0 "pwd >> '$log'\r\n"
mkdir -p "$tmp/elsewhere"
elsewhere=$(cd "$tmp/elsewhere" && pwd)
echo "$elsewhere" > "$state/move_to"
mkdir -p "$tmp/launcher-tmp"
(cd "$work" && TMPDIR="$tmp/launcher-tmp" $run_timeout "$prog/zolt" > "$tmp/out" 2> "$tmp/err" < "$tmp/stdin")
rc=$?
rm -f "$state/move_to"
expect_log "ZOLT " "started in $(cd "$work" && pwd)" "$elsewhere" "ZOLT " "started in $elsewhere"
[ "$rc" -eq 0 ] || fail "$case_name: exit status $rc"
[ -z "$(ls -A "$tmp/launcher-tmp")" ] || fail "$case_name: the launcher's file is left behind"

# A batch file that others may write is not run.
case_name="group-writable"
new_case 1 664 0 "echo must-not-run >> '$log'\r\n"
run_launcher "$prog/zolt" a.tex
expect_log "ZOLT a.tex"
[ "$rc" -ne 0 ] || fail "$case_name: exit status 0"
case $err in
  *"wird nicht ausgeführt"*) ;;
  *) fail "$case_name: no warning, stderr [$err]" ;;
esac

case_name="world-writable"
new_case 1 646 0 "echo must-not-run >> '$log'\r\n"
run_launcher "$prog/zolt"
expect_log "ZOLT "
[ "$rc" -ne 0 ] || fail "$case_name: exit status 0"

# A link in place of the batch file is not run, even to a file of the user.
case_name="link"
new_case 1 644 0 "echo must-not-run >> '$log'\r\n"
echo "$tmp/elsewhere.bat" > "$state/link_to"
run_launcher "$prog/zolt"
rm -f "$state/link_to"
expect_log "ZOLT "
[ "$rc" -ne 0 ] || fail "$case_name: exit status 0"

# An editor that fails is not restarted, even when a stale batch file is left.
case_name="editor fails"
new_case 1 644 1 "echo must-not-run >> '$log'\r\n"
run_launcher "$prog/zolt"
expect_log "ZOLT "
[ "$rc" -eq 1 ] || fail "$case_name: exit status $rc, expected 1"

# A program directory without ZOLT: the launcher stops at once.
case_name="no editor"
mkdir -p "$tmp/empty"
cp "$launcher" "$tmp/empty/zolt"
new_case 0 644 0 ""
printf 'echo must-not-run >> %s\r\n' "'$log'" > "$work/Zolt-tmp.bat"
run_launcher "$tmp/empty/zolt"
[ "$rc" -eq 127 ] || [ "$rc" -eq 126 ] || fail "$case_name: exit status $rc"
[ -z "$(cat "$log")" ] || fail "$case_name: batch file was run"

if [ "$failed" -ne 0 ]; then
  echo "launcher test FAILED" >&2
  exit 1
fi
echo "launcher test passed"
