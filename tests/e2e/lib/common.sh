# Shared part of the tmux end-to-end scripts tests/e2e/*_tmux.sh, sourced by each of them:
#   . "$(dirname "$0")/lib/common.sh"
# It lies apart from the scripts, so that the test list (every tests/e2e/*.sh) does not take it
# for a test of its own. It only defines functions; e2e_setup makes the temporary directory and
# the cleanup.
# shellcheck shell=bash disable=SC2034,SC2154  # the scripts read $failed and set $program_dir

# need_tools <tool...>: each tool is on the PATH, or the script fails at once.
need_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "FAIL: $tool is not installed (scripts/deps.sh installs it)" >&2
      exit 1
    fi
  done
}

# need_files [-x] <name...>: each file is in $program_dir (with -x: and executable), or the
# script fails at once.
need_files() {
  local executable=0 f
  if [ "${1:-}" = -x ]; then
    executable=1
    shift
  fi
  for f in "$@"; do
    if [ ! -e "$program_dir/$f" ] || { [ "$executable" = 1 ] && [ ! -x "$program_dir/$f" ]; }; then
      echo "FAIL: $program_dir/$f is missing" >&2
      exit 1
    fi
  done
}

# e2e_setup <name>: the temporary directory $tmp and the tmux servers' names zolt-<name>-<pid>-N;
# both are removed when the script exits. $failed is set by fail and is the script's exit status.
e2e_setup() {
  tmp=$(mktemp -d "${TMPDIR:-/tmp}/zolt-$1.XXXXXX") || exit 1
  socket_base="zolt-$1-$$"
  runs=0
  socket="$socket_base-0"
  e2e_started=0
  failed=0
  trap e2e_cleanup EXIT
}
e2e_cleanup() {
  local n
  for n in $(seq 0 "$runs"); do tmux -L "$socket_base-$n" kill-server 2>/dev/null; done
  rm -rf "$tmp"
}

fail() {
  echo "FAIL: $*" >&2
  failed=1
}

# tm <tmux command...>: the command on the current tmux server.
tm() { tmux -L "$socket" "$@"; }
screen() { tm capture-pane -p -t zolt 2>/dev/null; }
keys() { tm send-keys -t zolt "$@"; }
# The cursor's cell as "column,row", counted from 0.
cursor() { tm display -p -t zolt '#{cursor_x},#{cursor_y}'; }

# new_session <columns> <rows> <shell command>: a session "zolt" of that size running the
# command. Each session gets a tmux server of its own (the one before is ended), so that a new
# one never meets the old one ending; a server that is starting up under load now and then
# exits at once, and is then tried again.
new_session() {
  for _ in 1 2 3 4 5; do
    if [ "$e2e_started" = 1 ]; then
      tm kill-server 2>/dev/null
      runs=$((runs + 1))
      socket="$socket_base-$runs"
    fi
    e2e_started=1
    tm -f /dev/null new-session -d -s zolt -x "$1" -y "$2" "$3" &&
      tm has-session -t zolt 2>/dev/null && return 0
    sleep 0.2
  done
  return 1
}

# run_zolt <work dir> <program> <args...>: the program (the launcher `zolt` as a rule) in a new
# 80x25 session, run in the work directory as xterm-256color; the shell prints the exit status
# ("EXIT=<status>") when it ends.
run_zolt() {
  local work=$1 program=$2
  shift 2
  new_session 80 25 "cd '$work' && TERM=xterm-256color '$program' $*; echo \"EXIT=\$?\"; sleep 60"
}

# wait_for <text> [seconds]: until the screen shows text (10 seconds at the most).
wait_for() {
  local text=$1 tries=$((${2:-10} * 10))
  while [ "$tries" -gt 0 ]; do
    screen | grep -qF -- "$text" && return 0
    sleep 0.1
    tries=$((tries - 1))
  done
  return 1
}

# wait_gone <text> [seconds]: until the screen no longer shows text.
wait_gone() {
  local text=$1 tries=$((${2:-10} * 10))
  while [ "$tries" -gt 0 ]; do
    screen | grep -qF -- "$text" || return 0
    sleep 0.1
    tries=$((tries - 1))
  done
  return 1
}

# The desktop's rows of an 80x25 screen: without the menu bar (clock) and the status line
# (memory view).
desktop_rows() { screen | sed -n '2,24p'; }

# desktop_settle: until the desktop has stopped changing (3 seconds at the most).
desktop_settle() {
  local before now
  before=$(desktop_rows)
  for _ in $(seq 1 30); do
    sleep 0.1
    now=$(desktop_rows)
    [ "$now" = "$before" ] && return 0
    before=$now
  done
}
