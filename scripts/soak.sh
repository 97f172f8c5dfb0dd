#!/usr/bin/env bash
# The soak test at any length: random keys, pastes, mouse clicks, resizes and window commands
# through the real application, under AddressSanitizer and UndefinedBehaviorSanitizer, checking
# the text, the cursor and the screen after every step (tests/app/soak_test.cpp).
#   scripts/soak.sh [events (default 1000000)] [seed]
set -eu
cd "$(dirname "$0")/.."
events=${1:-1000000}
seed=${2:-$(date +%s)}
dir=build-sanitize
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOLT_SANITIZE=ON -DZOLT_BUILD_BENCH=OFF \
  >/dev/null
cmake --build "$dir" -j"$jobs" --target app_tests >/dev/null
echo "soak: $events events, seed $seed"
ZOLT_SOAK_EVENTS=$events ZOLT_SOAK_SEED=$seed "$dir/tests/app_tests" --gtest_filter='Soak.*'
