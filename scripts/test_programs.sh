#!/usr/bin/env bash
# Runs every test program of the build whole, each in one process (several at a time),
# so a test that leans on what an earlier one left behind fails here. Each program runs in
# its own folder as CTest runs it; tests/support/test_main.cpp gives every test its own
# machine root. Prints the failures of a program that fails and ends with 1 then.
#
#     scripts/test_programs.sh [test program...]
set -uo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
  mapfile -t programs < <(find "$build/tests" -type f -executable -name 'test_*' ! -name '*.*' | sort)
fi
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

run_one() {
  local program=$1 logs=$2
  local log="$logs/$(basename "$program").log"
  if (cd "$(dirname "$program")" && QT_QPA_PLATFORM=offscreen "./$(basename "$program")" >"$log" 2>&1); then
    echo "passed whole: $(basename "$program") ($(grep -m1 -o '[0-9]* tests\? from [0-9]* test suites\? ran' "$log"))"
  else
    echo "FAILED whole: $program" >&2
    grep -E '^\[  FAILED  \]|Failure$' "$log" | sort -u >&2
    tail -n 40 "$log" >&2
    return 1
  fi
}
export -f run_one

printf '%s\n' "${programs[@]}" | xargs -P "$(nproc)" -I{} bash -c 'run_one "$@"' _ {} "$logs"
