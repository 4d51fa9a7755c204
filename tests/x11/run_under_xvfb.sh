#!/usr/bin/env bash
# Runs a command on a fresh Xvfb server, optionally with the openbox window manager, and tears
# both down afterwards. The server picks a free display number itself (-displayfd); the script
# waits until the server answers and the manager has announced itself, never a fixed time.
#
#   run_under_xvfb.sh [--wm openbox] [--depth 24] [--size 1920x1080] [--dpi N] -- command [arguments...]
#
# --dpi sets the resolution the server reports (its default gives about 100 dots per inch).
# The command sees DISPLAY, EUCHRE_TEST_WM (openbox or none) and EUCHRE_TEST_DEPTH.
set -euo pipefail

wm=none
depth=24
size=1920x1080
dpi_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --wm) wm="$2"; shift 2 ;;
    --depth) depth="$2"; shift 2 ;;
    --size) size="$2"; shift 2 ;;
    --dpi) dpi_args=(-dpi "$2"); shift 2 ;;
    --) shift; break ;;
    *) echo "run_under_xvfb.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
[ $# -gt 0 ] || { echo "run_under_xvfb.sh: no command given" >&2; exit 2; }

readonly startup_timeout_s=20
workdir="$(mktemp -d)"
xvfb_pid=""
wm_pid=""
# Ends the manager, then the server (each by its own process id), and removes the pipes.
cleanup() {
  local pid
  for pid in "$wm_pid" "$xvfb_pid"; do
    if [ -n "$pid" ]; then
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
  rm -rf "$workdir"
}
trap cleanup EXIT

# Xvfb writes its display number to the pipe once it accepts connections. Opening the pipe for
# reading and writing keeps the open from blocking; the read itself is bounded.
mkfifo "$workdir/display"
exec {display_fd}<>"$workdir/display"
Xvfb -displayfd "$display_fd" -screen 0 "${size}x${depth}" "${dpi_args[@]}" -nolisten tcp -noreset >"$workdir/xvfb.log" 2>&1 &
xvfb_pid=$!
if ! read -r -t "$startup_timeout_s" -u "$display_fd" display_number; then
  echo "run_under_xvfb.sh: Xvfb did not start:" >&2
  cat "$workdir/xvfb.log" >&2
  exit 1
fi
exec {display_fd}<&-
export DISPLAY=":$display_number"

# Polls a check until it succeeds or the start-up time is over.
wait_for() {
  local deadline=$((SECONDS + startup_timeout_s))
  until "$@" >/dev/null 2>&1; do
    if [ "$SECONDS" -ge "$deadline" ]; then return 1; fi
    sleep 0.05
  done
}

wait_for xdpyinfo || { echo "run_under_xvfb.sh: $DISPLAY does not answer" >&2; exit 1; }

wm_announced() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
case "$wm" in
  none) ;;
  openbox)
    # openbox runs its start-up command once it manages windows; that writes to a pipe.
    mkfifo "$workdir/wm-ready"
    exec {ready_fd}<>"$workdir/wm-ready"
    openbox --sm-disable --startup "sh -c 'echo ready > $workdir/wm-ready'" >"$workdir/wm.log" 2>&1 &
    wm_pid=$!
    if ! read -r -t "$startup_timeout_s" -u "$ready_fd" _ || ! wait_for wm_announced; then
      echo "run_under_xvfb.sh: openbox did not start:" >&2
      cat "$workdir/wm.log" >&2
      exit 1
    fi
    exec {ready_fd}<&-
    ;;
  *) echo "run_under_xvfb.sh: unknown window manager $wm" >&2; exit 2 ;;
esac

export EUCHRE_TEST_WM="$wm"
export EUCHRE_TEST_DEPTH="$depth"
status=0
"$@" || status=$?
exit "$status"
