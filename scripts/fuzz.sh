#!/usr/bin/env bash
# Builds the libFuzzer targets under fuzz/ with clang, the address and undefined-behaviour
# sanitizers, in the build-fuzz tree, and runs each for a bounded time.
#   scripts/fuzz.sh [--seconds N] [--only NAME]
# --seconds: how long each target runs (default 30). --only: run just fuzz/NAME.
# A target reads its checked-in seed corpus fuzz/<name>/corpus and keeps what it finds in
# build-fuzz/corpus/<name>; a crash or a failed check leaves its input in
# build-fuzz/artifacts/<name>/ and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=30
only=""
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="${2:?--seconds needs a number}"; shift 2 ;;
    --only) only="${2:?--only needs a target name}"; shift 2 ;;
    *) echo "fuzz.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

scripts/setup.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
build_dir=build-fuzz
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
  -DCMAKE_CXX_COMPILER=clang++ -DEUCHRE_SANITIZE=address -DEUCHRE_FUZZ=ON -DEUCHRE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)" --target fuzz_targets >&2

export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for corpus in fuzz/*/corpus; do
  name=$(basename "$(dirname "$corpus")")
  [ -n "$only" ] && [ "$name" != "$only" ] && continue
  mkdir -p "$build_dir/corpus/$name" "$build_dir/artifacts/$name"
  echo "fuzz.sh: $name for ${seconds}s" >&2
  "$build_dir/fuzz/$name/fuzz_$name" "$build_dir/corpus/$name" "$corpus" \
    -max_total_time="$seconds" -artifact_prefix="$build_dir/artifacts/$name/" -print_final_stats=1
done
