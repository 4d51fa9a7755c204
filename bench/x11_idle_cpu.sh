#!/usr/bin/env bash
# CPU time of the real program on a real X server: a private Xvfb screen of 1920 x 1080 with a
# window manager, the practice table in a 1920 x 1080 window, and the program watching it; then
# the program playing it (its Start button pressed). Prints one line per figure:
#   x11_watching_cpu_percent <percent of one core>
#   x11_playing_cpu_percent <percent of one core>
#
#   bench/x11_idle_cpu.sh [--build-dir DIR] [--seconds N]
#
# The figure is the time the program's threads ran on a processor over N seconds (default 60),
# after a settling time in which it finds the table: the scheduler's own count in nanoseconds
# (/proc/<pid>/task/*/schedstat), since user and system times are counted in whole clock ticks
# and the program runs only a few milliseconds at a time. EUCHRE_BUILD_DIR and
# EUCHRE_BENCH_SECONDS give the defaults of the two options.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir="${EUCHRE_BUILD_DIR:-build}"
seconds="${EUCHRE_BENCH_SECONDS:-60}"
while [ $# -gt 0 ]; do
  case "$1" in
    --build-dir) build_dir="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --inside-display) inside=1; shift ;;
    *) echo "x11_idle_cpu.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
build_dir="$(cd "$build_dir" && pwd)"

if [ -z "${inside:-}" ]; then
  exec bash tests/x11/run_under_xvfb.sh --wm openbox --size 1920x1080 -- \
    "$0" --inside-display --build-dir "$build_dir" --seconds "$seconds"
fi

readonly settle_s=8
table="$build_dir/site/window/practice_table"
assistant="$build_dir/src/app/main/euchre_assistant"
for program in "$table" "$assistant"; do
  [ -x "$program" ] || { echo "x11_idle_cpu.sh: $program is not built" >&2; exit 1; }
done

pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT

# Waits (bounded) for a window of that name; prints its id.
await_window() {
  local id
  for _ in $(seq 1 100); do
    id=$(xdotool search --limit 1 --name "$1" 2>/dev/null || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  echo "x11_idle_cpu.sh: no window named $1" >&2
  return 1
}

# Nanoseconds that the process's live threads have run so far.
cpu_ns() { { cat "/proc/$1"/task/*/schedstat 2>/dev/null || true; } | awk '{ ns += $1 } END { printf "%.0f", ns }'; }

# Percent of one core that the process used over the given seconds.
cpu_percent_over() {
  local before after
  before=$(cpu_ns "$1")
  sleep "$2"
  after=$(cpu_ns "$1")
  awk -v ns="$((after - before))" -v s="$2" 'BEGIN { printf "%.2f", 100 * ns / 1e9 / s }'
}

"$table" --size 1920x1080 --pace-ms 700 >/dev/null 2>&1 &
pids+=($!)
await_window "Practice Table" >/dev/null
"$assistant" >/dev/null 2>&1 &
assistant_pid=$!
pids+=("$assistant_pid")
assistant_window=$(await_window "Euchre Assistant")
# Beside the table, as a user keeps it: a window over the table's origin would hide the table.
xdotool windowmove --sync "$assistant_window" 1500 500

sleep "$settle_s"
echo "x11_watching_cpu_percent $(cpu_percent_over "$assistant_pid" "$seconds")"

# The Autoplay button lies at (116, 236), 101 x 29, in the dialog at the bottom of the window's
# client area (below the menu bar); the dialog is 328 high. xwininfo gives the client area's
# place on the screen (xdotool's geometry counts the manager's frame in).
geometry=$(xwininfo -id "$assistant_window")
left=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$geometry")
top=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$geometry")
height=$(awk '/Height:/ { print $NF }' <<<"$geometry")
xdotool mousemove --sync $((left + 116 + 50)) $((top + height - 328 + 236 + 14)) click 1
sleep "$settle_s"
echo "x11_playing_cpu_percent $(cpu_percent_over "$assistant_pid" "$seconds")"
