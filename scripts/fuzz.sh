#!/usr/bin/env bash
# Fuzzes every loader of an outside file: builds the libFuzzer targets with clang in
# build-fuzz/ (-DZOLT_FUZZ=ON) and runs each for the given number of seconds (default 10),
# starting from its seeds in tests/fuzz/corpus/<target>/ and the companion files of the build.
# A finding is kept in build-fuzz/findings/<target>/ and makes the script fail; once it is
# mended, copy it into the target's corpus so that it is tried at every run from then on.
#   scripts/fuzz.sh [seconds] [target...]
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-10}
[ $# -gt 0 ] && shift
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz.sh: clang++ is missing (scripts/deps.sh installs it)" >&2
  exit 1
fi
dir=$PWD/build-fuzz
jobs=$(nproc 2>/dev/null || echo 2)
CC=clang CXX=clang++ cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOLT_FUZZ=ON \
  -DZOLT_BUILD_TESTS=OFF -DZOLT_BUILD_BENCH=OFF >/dev/null
# The build tools run instrumented too; what they leave allocated at their end is no finding.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$dir" -j"$jobs" --target fuzz_all >/dev/null

# The companion file of the build that seeds a target, if any.
companion() {
  case $1 in
    settings_file) echo ZOLT.INI ;;
    resource_file) echo ZOLT.TVR ;;
    help_file) echo ZOLT.HLP ;;
    dictionary_file) echo ZOLT.SYN ;;
    text_blocks) echo ZOLT.TBS ;;
  esac
}

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for bin in "$dir"/tests/fuzz/fuzz_*; do
    [ -x "$bin" ] && [ -f "$bin" ] && targets+=("${bin##*/fuzz_}")
  done
fi
failed=0
for name in "${targets[@]}"; do
  bin=$dir/tests/fuzz/fuzz_$name
  work=$dir/fuzz-corpus/$name
  findings=$dir/findings/$name
  log=$dir/fuzz-$name.log
  mkdir -p "$work" "$findings"
  file=$(companion "$name")
  [ -n "$file" ] && [ -f "$dir/zolt/$file" ] && cp "$dir/zolt/$file" "$work/companion-$file"
  if ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$work" "$PWD/tests/fuzz/corpus/$name" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz_$name: ${runs:-?} inputs, no findings"
  else
    failed=1
    echo "fuzz_$name: FINDING (see $log and $findings/)" >&2
    tail -n 30 "$log" >&2
  fi
done
exit "$failed"
