#!/usr/bin/env bash
# Configures and builds one build tree.
#   scripts/build.sh [--sanitize address|thread] [--targets "target ..."]
# Without --targets everything is built. Prints the build directory on its last line.
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=""
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --sanitize) sanitize="${2:?--sanitize needs address or thread}"; shift 2 ;;
    --targets) read -r -a targets <<<"${2:?--targets needs a list}"; shift 2 ;;
    *) echo "build.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
build_dir="build${sanitize:+-$sanitize}"
benchmarks=ON
[ -n "$sanitize" ] && benchmarks=OFF

# A compiler cache, where the machine has one, makes rebuilds of other checkouts cheap.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

# CI keeps line tables only, which its backtraces need and which compile faster; a build here
# keeps full debug information.
debug_args=()
[ "${CI:-}" = true ] && debug_args=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG")

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "${debug_args[@]}" \
  -DEUCHRE_SANITIZE="$sanitize" -DEUCHRE_BUILD_BENCHMARKS="$benchmarks" >/dev/null
target_args=()
for target in "${targets[@]}"; do target_args+=(--target "$target"); done
cmake --build "$build_dir" --parallel "$(nproc)" "${target_args[@]}" >&2
echo "$build_dir"
