#!/usr/bin/env bash
# Builds and runs every benchmark and prints one table of figures and of ratios to the peers.
#
#   scripts/bench.sh [--no-build] [--cpu N] [--seconds N]
#
# Every program in the build's bench folders runs pinned to one core (--cpu, default the last),
# five repetitions, the median reported with any figure a benchmark counts besides its time;
# programs named x11_* run on a private Xvfb server. Every bench/*.sh script runs too, with
# EUCHRE_BUILD_DIR and EUCHRE_BENCH_SECONDS (--seconds) in its environment, and prints
# "name value" lines. A benchmark labelled "peer of X" is a peer's way of doing what X does: the
# table gives its time over X's.
set -euo pipefail
cd "$(dirname "$0")/.."

build=1
cpu=$(($(nproc) - 1))
seconds=60
while [ $# -gt 0 ]; do
  case "$1" in
    --no-build) build=0; shift ;;
    --cpu) cpu="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    *) echo "bench.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

build_dir=build
if [ "$build" -eq 1 ]; then
  scripts/setup.sh
  build_dir=$(scripts/build.sh | tail -n 1)
fi

results="$(mktemp -d)"
trap 'rm -rf "$results"' EXIT

for program in "$build_dir"/bench/*/*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  name=$(basename "$program")
  echo "bench.sh: running $name" >&2
  run=(taskset -c "$cpu" "$program" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
       --benchmark_format=json --benchmark_out="$results/$name.json" --benchmark_out_format=json)
  if [[ "$name" == x11_* ]]; then
    run=(bash tests/x11/run_under_xvfb.sh -- "${run[@]}")
  fi
  "${run[@]}" >/dev/null || echo "bench.sh: $name failed" >&2
done

for script in bench/*.sh; do
  [ -f "$script" ] || continue
  echo "bench.sh: running $(basename "$script")" >&2
  EUCHRE_BUILD_DIR="$build_dir" EUCHRE_BENCH_SECONDS="$seconds" bash "$script" >"$results/$(basename "$script").txt" ||
    echo "bench.sh: $script failed" >&2
done

python3 - "$results" <<'PYTHON'
import glob, json, os, sys

# The fields of every benchmark report; any other field is a figure the benchmark counted.
standard = {"name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
            "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit", "label",
            "aggregate_name", "aggregate_unit", "error_occurred", "error_message"}
rows = []      # (program, name, real, cpu, unit)
counters = []  # (program, name, counter, value)
labels = {}    # name -> label
cpu_ms = {}    # name -> median CPU time in ms
real_ms = {}   # name -> median wall time in ms
scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
for path in sorted(glob.glob(os.path.join(sys.argv[1], "*.json"))):
    program = os.path.basename(path)[:-5]
    with open(path) as f:
        try:
            report = json.load(f)
        except json.JSONDecodeError:
            continue
    for b in report.get("benchmarks", []):
        if b.get("aggregate_name") != "median" or b.get("error_occurred"):
            continue
        name = b["run_name"]
        rows.append((program, name, b["real_time"], b["cpu_time"], b["time_unit"]))
        cpu_ms[name] = b["cpu_time"] * scale[b["time_unit"]]
        real_ms[name] = b["real_time"] * scale[b["time_unit"]]
        if b.get("label"):
            labels[name] = b["label"]
        counters += [(program, name, key, value) for key, value in b.items() if key not in standard]

print(f"{'program':<22} {'benchmark':<46} {'real (median)':>16} {'cpu (median)':>16}")
for program, name, real, cpu, unit in rows:
    print(f"{program:<22} {name:<46} {real:>13.3f} {unit:<2} {cpu:>13.3f} {unit:<2}")

for program, name, counter, value in counters:
    print(f"{program:<22} {name + ' ' + counter:<46} {value:>16.3f}")

for path in sorted(glob.glob(os.path.join(sys.argv[1], "*.sh.txt"))):
    program = os.path.basename(path)[:-7]
    with open(path) as f:
        for line in f:
            parts = line.split()
            if len(parts) == 2:
                print(f"{program:<22} {parts[0]:<46} {parts[1]:>16}")

ratios = [(peer, label[len("peer of "):]) for peer, label in labels.items() if label.startswith("peer of ")]
if ratios:
    print()
    # Wall time counts too: a capture's work is mostly the X server's, not this process's.
    print(f"{'peer':<46} {'ours':<40} {'peer cpu / ours':>16} {'peer real / ours':>17}")
    for peer, ours in ratios:
        if cpu_ms.get(ours, 0) > 0 and real_ms.get(ours, 0) > 0:
            print(f"{peer:<46} {ours:<40} {cpu_ms[peer] / cpu_ms[ours]:>15.1f}x "
                  f"{real_ms[peer] / real_ms[ours]:>16.1f}x")
PYTHON
