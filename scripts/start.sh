#!/usr/bin/env bash
# Builds the program (when needed) and starts it through its launcher with the given arguments.
set -eu
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/deps.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=Release -DZOLT_BUILD_TESTS=OFF -DZOLT_BUILD_BENCH=OFF >/dev/null
cmake --build "$top/build" -j"$(nproc 2>/dev/null || echo 2)" >/dev/null
exec "$top/build/zolt/zolt" "$@"
