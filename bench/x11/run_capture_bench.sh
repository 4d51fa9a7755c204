#!/usr/bin/env bash
# Runs the X11 capture benchmark on a private Xvfb server (1920 x 1080, 24 bits) and prints, at
# the end, how many times faster MIT-SHM capture is than XGetImage.
#   bench/x11/run_capture_bench.sh [build directory, default build] [benchmark options...]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build_dir="${1:-build}"
[ $# -gt 0 ] && shift
case "$build_dir" in /*) ;; *) build_dir="$root/$build_dir" ;; esac
exec bash "$root/tests/x11/run_under_xvfb.sh" -- "$build_dir/bench/x11/x11_bench" "$@"
