#!/usr/bin/env bash
# Builds the libFuzzer targets under fuzz/ with clang, the address and undefined-behaviour
# sanitizers, in the build-fuzz tree, and runs each for a bounded time, as many at once as there
# are processors (each target's output in build-fuzz/logs/<name>.txt).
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
# The targets run side by side, as many at once as there are processors; each writes its own log.
mkdir -p "$build_dir/logs"
names=()
pids=()
for corpus in fuzz/*/corpus; do
  name=$(basename "$(dirname "$corpus")")
  [ -n "$only" ] && [ "$name" != "$only" ] && continue
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do sleep 1; done
  mkdir -p "$build_dir/corpus/$name" "$build_dir/artifacts/$name"
  echo "fuzz.sh: $name for ${seconds}s" >&2
  "$build_dir/fuzz/$name/fuzz_$name" "$build_dir/corpus/$name" "$corpus" \
    -max_total_time="$seconds" -artifact_prefix="$build_dir/artifacts/$name/" -print_final_stats=1 \
    >"$build_dir/logs/$name.txt" 2>&1 &
  names+=("$name")
  pids+=("$!")
done

failed=0
for i in "${!pids[@]}"; do
  log="$build_dir/logs/${names[$i]}.txt"
  if wait "${pids[$i]}"; then
    echo "fuzz.sh: ${names[$i]} passed"
    grep -E '^(Done|stat::number_of_executed_units|stat::average_exec_per_sec)' "$log" || true
  else
    echo "fuzz.sh: ${names[$i]} FAILED; its log:"
    cat "$log"
    failed=1
  fi
done
exit "$failed"
