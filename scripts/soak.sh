#!/usr/bin/env bash
# Sets up the machine, builds, and runs the soak on its own Xvfb server with openbox: the
# assistant in automatic play at the practice-table window while a driver injects a desktop's
# faults; prints the run's figures.
#   scripts/soak.sh [--long] [--keep DIR]
# Without --long each fault is injected once and two games are played (the version CTest runs);
# --long plays at least 50 games with every fault injected at least 10 times. --keep DIR keeps the run's journal, the
# site's logs and the programs' output in DIR.
set -euo pipefail
cd "$(dirname "$0")/.."

games=2
rounds=1
gap_s=5
keep=""
while [ $# -gt 0 ]; do
  case "$1" in
    --long) games=50; rounds=10; gap_s=30; shift ;;
    --keep) keep="${2:?--keep needs a folder}"; shift 2 ;;
    *) echo "soak.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

scripts/setup.sh
build_dir="$(scripts/build.sh --targets "soak_tests practice_table euchre_assistant" | tail -n 1)"
EUCHRE_SOAK_GAMES="$games" EUCHRE_SOAK_ROUNDS="$rounds" EUCHRE_SOAK_GAP_S="$gap_s" EUCHRE_SOAK_KEEP_DIR="$keep" \
  QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 \
  bash tests/x11/run_under_xvfb.sh --wm openbox --dpi 96 -- "$build_dir/tests/soak/soak_tests"
