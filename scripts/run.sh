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
# What the programs print goes to logs in /tmp/euchre-demo-logs, named at the end; when one of
# them fails, the script shows the end of its log.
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

# The programs of the demo, each with the name that messages give it and the log of its output.
pids=()
names=()
logs=()
workdir="$(mktemp -d)"
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$workdir"
}
trap cleanup EXIT

# Qt and Chromium keep their sockets and locks in XDG_RUNTIME_DIR and warn when it is not set. A
# private X session, and the programs and the build's test runs when the user has no such folder,
# get one of their own, private to the user and removed with $workdir.
use_private_runtime_dir() {
  export XDG_RUNTIME_DIR="$workdir/runtime"
  [ -d "$XDG_RUNTIME_DIR" ] || mkdir -m 0700 "$XDG_RUNTIME_DIR"
}

if [ -z "${inside:-}" ]; then
  [ -n "${XDG_RUNTIME_DIR:-}" ] || use_private_runtime_dir
  scripts/setup.sh
  build_dir=$(scripts/build.sh | tail -n 1)
  export EUCHRE_BUILD_DIR="$PWD/$build_dir"
  if [ -z "${DISPLAY:-}" ]; then
    echo "No display: running on a private Xvfb server for ${seconds} s."
    use_private_runtime_dir
    bash tests/x11/run_under_xvfb.sh --wm openbox -- "$0" --inside-display --seconds "$seconds" --seed "$seed" \
      ${browser:+--browser}
    exit 0
  fi
fi

assistant="$EUCHRE_BUILD_DIR/src/app/main/euchre_assistant"
# Waits for the practice table's window and the program's, then presses the program's Autoplay
# button where a capture of its window shows it, as the end-to-end tests do.
press_autoplay="$EUCHRE_BUILD_DIR/tests/e2e/euchre_press_autoplay"
readonly startup_timeout_s=30
readonly log_dir=/tmp/euchre-demo-logs
readonly decision_log="$log_dir/practice-table-decisions.log"
mkdir -p "$log_dir"

# Starts a program in a process group of its own, so that the cleanup also ends its helper
# processes, with its output going to a log.
#   start_logged NAME LOG command [arguments...]
start_logged() {
  local name="$1" log="$2"
  shift 2
  setsid "$@" >"$log" 2>&1 &
  pids+=($!)
  names+=("$name")
  logs+=("$log")
}

# Says why the demo stops, followed by the last lines of the log that tells more, and exits.
fail_showing_log() {
  local reason="$1" log="$2"
  if [ -s "$log" ]; then
    echo "run.sh: $reason; the end of $log:" >&2
    tail -n 20 "$log" | sed 's/^/    /' >&2
  else
    echo "run.sh: $reason; its log $log is empty." >&2
  fi
  exit 1
}

# Fails when a program of the demo has exited before its time.
fail_if_one_exited() {
  local i status
  for i in "${!pids[@]}"; do
    if ! kill -0 "${pids[i]}" 2>/dev/null; then
      status=0
      wait "${pids[i]}" || status=$?
      fail_showing_log "the ${names[i]} exited early (status $status)" "${logs[i]}"
    fi
  done
}

# Polls a check until it succeeds; fails when a program exits first or the time runs out, with
# the reason given and the log that tells more.
#   wait_until REASON LOG command [arguments...]
wait_until() {
  local reason="$1" log="$2" deadline=$((SECONDS + startup_timeout_s))
  shift 2
  until "$@" >/dev/null 2>&1; do
    fail_if_one_exited
    [ "$SECONDS" -lt "$deadline" ] || fail_showing_log "$reason within ${startup_timeout_s} s" "$log"
    sleep 0.2
  done
}

if [ -n "$browser" ]; then
  # The page's server prints its address once it listens.
  server_log="$log_dir/practice-table-web.log"
  start_logged "practice table's web server" "$server_log" \
    "$EUCHRE_BUILD_DIR/site/web/practice_table_web" --port 0 --seed "$seed" --log "$decision_log"
  wait_until "the practice table's page gave no address" "$server_log" grep -q '^http://' "$server_log"
  address=$(grep -m 1 '^http://' "$server_log")
  echo "Practice table page: $address"
  table_window_log="$log_dir/chromium.log"
  start_logged "browser" "$table_window_log" /usr/bin/chromium --no-sandbox --user-data-dir="$workdir/chromium" \
    --force-device-scale-factor=1 --force-color-profile=srgb \
    --no-first-run --no-default-browser-check --disable-background-networking --disable-component-update \
    --disable-sync --disable-quic --window-position=0,0 --window-size=1200,900 "$address"
else
  table_window_log="$log_dir/practice-table.log"
  start_logged "practice table" "$table_window_log" \
    "$EUCHRE_BUILD_DIR/site/window/practice_table" --seed "$seed" --log "$decision_log"
fi
wait_until "no window \"Practice Table\" appeared" "$table_window_log" xdotool search --limit 1 --name "Practice Table"

assistant_log="$log_dir/assistant.log"
if [ -x "$assistant" ]; then
  start_logged "assistant program" "$assistant_log" "$assistant"
else
  echo "run.sh: the assistant program is not built yet; showing the practice table alone."
fi

# Names each program's log and the table's decision log.
report_logs() {
  local i
  echo "Logs:"
  for i in "${!names[@]}"; do echo "  ${logs[i]}  (output of the ${names[i]})"; done
  echo "  $decision_log  (decisions of the practice table)"
}

if [ -n "${EUCHRE_TEST_WM:-}" ]; then
  # On the private server: press the program's Autoplay button as a user would, let it play,
  # then keep a screenshot.
  if [ -x "$assistant" ]; then
    "$press_autoplay" --table-title "Practice Table" ||
      { fail_if_one_exited; fail_showing_log "automatic play could not be started" "$assistant_log"; }
  fi
  play_end=$((SECONDS + seconds))
  while [ "$SECONDS" -lt "$play_end" ]; do
    fail_if_one_exited
    sleep 1
  done
  "$EUCHRE_BUILD_DIR/tools/screenshot/euchre_screenshot" /tmp/euchre-demo.png
  echo "Screenshot: /tmp/euchre-demo.png"
  report_logs
else
  status=0
  wait "${pids[@]}" || status=$?
  report_logs
  exit "$status"
fi
