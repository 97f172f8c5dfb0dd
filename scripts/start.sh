#!/usr/bin/env bash
# Builds the program (when needed) and starts it through its launcher with the given arguments.
# What the steps print goes to build/start.log; the terminal shows one line per step, and the
# log's last lines when a step fails.
set -eu
top="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$top/build"
log="$top/build/start.log"
: > "$log"

step() {
  local title=$1
  shift
  printf '%s ...' "$title"
  if "$@" >>"$log" 2>&1; then
    printf ' fertig\n'
  else
    printf ' fehlgeschlagen\n\n'
    tail -n 30 "$log"
    printf '\nDas ganze Protokoll: %s\n' "$log"
    exit 1
  fi
}

step "Werkzeuge prüfen" "$top/scripts/deps.sh"
step "Konfigurieren" cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=Release \
  -DZOLT_BUILD_TESTS=OFF -DZOLT_BUILD_BENCH=OFF
step "Übersetzen" cmake --build "$top/build" -j"$(nproc 2>/dev/null || echo 2)" --target ZOLT \
  zolt_companions
echo "Starten"
exec "$top/build/zolt/zolt" "$@"
