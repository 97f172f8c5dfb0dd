#!/usr/bin/env bash
# Builds the program and runs the whole suite twice: a normal build and one with
# AddressSanitizer and UndefinedBehaviorSanitizer; then every fuzz target for a few seconds.
set -eu
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
for variant in release sanitize; do
  dir=build-test-$variant
  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
  [ "$variant" = sanitize ] && flags+=(-DZOLT_SANITIZE=ON -DZOLT_BUILD_BENCH=OFF)
  cmake -S . -B "$dir" "${flags[@]}" >/dev/null
  cmake --build "$dir" -j"$jobs"
  ctest --test-dir "$dir" --output-on-failure -j"$jobs"
done
# Every loader of an outside file is fuzzed for a few seconds (clang, from scripts/deps.sh).
scripts/fuzz.sh "${ZOLT_FUZZ_SECONDS:-5}"
