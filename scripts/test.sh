#!/usr/bin/env bash
# Sets up the machine, builds and runs every test.
#   scripts/test.sh [--sanitize address|thread] [--targets "target ..."] [--label "L1|L2"]
#                   [--exclude-label "L1|L2"]
# --targets builds only those programs, --label runs only the tests carrying that label (CI's
# thread-sanitizer run builds and runs just the board's tests this way) and --exclude-label
# leaves out the tests carrying that one.
set -euo pipefail
cd "$(dirname "$0")/.."

build_args=()
ctest_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --sanitize|--targets) build_args+=("$1" "${2:?$1 needs a value}"); shift 2 ;;
    --label) ctest_args+=(--label-regex "^(${2:?--label needs a value})\$"); shift 2 ;;
    --exclude-label) ctest_args+=(--label-exclude "^(${2:?--exclude-label needs a value})\$"); shift 2 ;;
    *) echo "test.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

scripts/setup.sh
build_dir=$(scripts/build.sh "${build_args[@]}" | tail -n 1)

export QT_QPA_PLATFORM=offscreen QT_ENABLE_HIGHDPI_SCALING=0
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" --timeout 900 "${ctest_args[@]}"
