#!/usr/bin/env bash
# Sets up the machine, builds, and runs the program against the practice table.
#
#   scripts/run.sh [--seconds N] [--seed N]
#
# With a desktop (DISPLAY set) the practice table and the program open there and run until both
# windows are closed. Without one, both run on a private Xvfb server with a window manager for
# N seconds (default 60), the program showing its hints; a screenshot of the screen is then left
# in /tmp/euchre-demo.png.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
seed=1
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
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
    exec bash tests/x11/run_under_xvfb.sh --wm openbox -- "$0" --inside-display --seconds "$seconds" --seed "$seed"
  fi
fi

table="$EUCHRE_BUILD_DIR/site/window/practice_table"
assistant="$EUCHRE_BUILD_DIR/src/app/main/euchre_assistant"
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT

"$table" --seed "$seed" --log /tmp/euchre-practice-table.log &
pids+=($!)
# Wait (bounded) until the practice table's window is on the screen.
xdotool search --sync --limit 1 --name "Practice Table" >/dev/null &
wait_pid=$!
( sleep 20; kill "$wait_pid" 2>/dev/null ) &
wait "$wait_pid" || { echo "run.sh: the practice table did not open a window" >&2; exit 1; }

if [ -x "$assistant" ]; then
  "$assistant" &
  pids+=($!)
else
  echo "run.sh: the assistant program is not built yet; showing the practice table alone."
fi

if [ -n "${EUCHRE_TEST_WM:-}" ]; then
  # On the private server: let it play, then keep a screenshot.
  sleep "$seconds"
  "$EUCHRE_BUILD_DIR/tools/screenshot/euchre_screenshot" /tmp/euchre-demo.png
  echo "Screenshot: /tmp/euchre-demo.png; decision log of the practice table: /tmp/euchre-practice-table.log"
else
  wait "${pids[@]}"
fi
