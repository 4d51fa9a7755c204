#!/usr/bin/env bash
# Fails, naming the files, when a C++ file under version control differs from what clang-format
# makes of it with the repository's .clang-format. Literal tables fenced with
# "// clang-format off" / "// clang-format on" keep their own layout.
#   scripts/check_format.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
# clang-format names each file it would change in a "file:line:column: error:" line.
findings=$(git ls-files -z '*.cpp' '*.h' | xargs -0 -n 64 -P "$(nproc)" clang-format --dry-run --Werror 2>&1 || true)
unformatted=$(grep -oE '^[^:]+:[0-9]+:[0-9]+: error' <<<"$findings" | cut -d: -f1 | sort -u || true)
if [ -n "$unformatted" ]; then
  echo "check_format.sh: not in the stated style (clang-format -i fixes it):" >&2
  sed 's/^/  /' <<<"$unformatted" >&2
  exit 1
fi
if [ -n "$findings" ]; then
  echo "check_format.sh: clang-format failed:" >&2
  echo "$findings" >&2
  exit 1
fi
echo "check_format.sh: every C++ file in the stated style"
