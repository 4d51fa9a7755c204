#!/usr/bin/env bash
# Configures and builds one build tree. Usage: scripts/build.sh [--sanitize address|thread]
# Prints the build directory on its last line.
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=""
if [ "${1:-}" = "--sanitize" ]; then
  sanitize="${2:?--sanitize needs address or thread}"
fi
build_dir="build${sanitize:+-$sanitize}"
benchmarks=ON
[ -n "$sanitize" ] && benchmarks=OFF

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DEUCHRE_SANITIZE="$sanitize" -DEUCHRE_BUILD_BENCHMARKS="$benchmarks" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)" >&2
echo "$build_dir"
