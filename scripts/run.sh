#!/usr/bin/env bash
# Sets up the machine, builds, and runs the program against the practice table.
#
#   scripts/run.sh [--seconds N] [--seed N] [--browser]
#
# With a desktop (DISPLAY set) the practice table and the program open there and run until both
# windows are closed. Without one, both run on a private Xvfb server with a window manager for
# N seconds (default 60), the program playing by itself; a screenshot of the screen is then left
# in /tmp/euchre-demo.png.
# --browser shows the practice table as a web page in Chromium instead of its own window.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
seed=1
browser=""
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    --browser) browser=1; shift ;;
    --inside-display) inside=1; shift ;;
    *) echo "run.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

if [ -z "${inside:-}" ]; then
  scripts/setup.sh
  build_dir=$(scripts/build.sh | tail -n 1)
  export EUCHRE_BUILD_DIR="$PWD/$build_dir"
  if [ -z "${DISPLAY:-}" ]; then
    echo "No display: running on a private Xvfb server for ${seconds} s."
    exec bash tests/x11/run_under_xvfb.sh --wm openbox -- "$0" --inside-display --seconds "$seconds" --seed "$seed" \
      ${browser:+--browser}
  fi
fi

assistant="$EUCHRE_BUILD_DIR/src/app/main/euchre_assistant"
# Waits for the practice table's window and the program's, then presses the program's Autoplay
# button where a capture of its window shows it, as the end-to-end tests do.
press_autoplay="$EUCHRE_BUILD_DIR/tests/e2e/euchre_press_autoplay"
readonly window_timeout_s=30
pids=()
workdir="$(mktemp -d)"
cleanup() {
  for pid in "${pids[@]}"; do kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$workdir"
}
trap cleanup EXIT

# Waits (bounded) until a window whose title holds $1 is on the screen; says so when none came.
wait_for_window() {
  timeout "$window_timeout_s" xdotool search --sync --limit 1 --name "$1" >/dev/null ||
    { echo "run.sh: no window \"$1\" appeared within ${window_timeout_s} s" >&2; return 1; }
}

log=/tmp/euchre-practice-table.log
if [ -n "$browser" ]; then
  # The page's server prints its address once it listens; each program runs in a process group
  # of its own, so that the cleanup ends the browser's helper processes with it.
  setsid "$EUCHRE_BUILD_DIR/site/web/practice_table_web" --port 0 --seed "$seed" --log "$log" >"$workdir/address" &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$workdir/address" ] && break; sleep 0.1; done
  address=$(head -n 1 "$workdir/address")
  [ -n "$address" ] || { echo "run.sh: the practice table's page did not start" >&2; exit 1; }
  setsid /usr/bin/chromium --no-sandbox --user-data-dir="$workdir/chromium" \
    --force-device-scale-factor=1 --force-color-profile=srgb \
    --no-first-run --no-default-browser-check --disable-background-networking --disable-component-update \
    --disable-sync --disable-quic --window-position=0,0 --window-size=1200,900 "$address" \
    >"$workdir/chromium.log" 2>&1 &
  pids+=($!)
else
  setsid "$EUCHRE_BUILD_DIR/site/window/practice_table" --seed "$seed" --log "$log" &
  pids+=($!)
fi
wait_for_window "Practice Table" || exit 1

if [ -x "$assistant" ]; then
  setsid "$assistant" &
  pids+=($!)
else
  echo "run.sh: the assistant program is not built yet; showing the practice table alone."
fi

if [ -n "${EUCHRE_TEST_WM:-}" ]; then
  # On the private server: press the program's Autoplay button as a user would, let it play,
  # then keep a screenshot.
  if [ -x "$assistant" ]; then
    "$press_autoplay" --table-title "Practice Table" || { echo "run.sh: automatic play could not be started" >&2; exit 1; }
  fi
  sleep "$seconds"
  "$EUCHRE_BUILD_DIR/tools/screenshot/euchre_screenshot" /tmp/euchre-demo.png
  echo "Screenshot: /tmp/euchre-demo.png; decision log of the practice table: $log"
else
  wait "${pids[@]}"
fi
