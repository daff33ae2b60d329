#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer and the address and undefined-behaviour
# sanitizers into build-fuzz/ and runs them.
#   fuzz/run.sh SECONDS [target...]   fuzz each target for SECONDS (all targets by default),
#                                     two at a time; 0 replays the seed corpora only
#   FUZZ_QUICK=1 fuzz/run.sh 0        the targets marked QUICK only (what ./test.sh replays)
# Each target's corpus grows in build-fuzz/fuzz/corpus/<target>/ from its seeds (the tests'
# fixtures, the data we ship, fuzz/corpus/<target>/); findings land in
# build-fuzz/fuzz/findings/<target>/ and the run ends with a list of them.
# FUZZ_JOBS (build jobs, default 4), FUZZ_PARALLEL (targets at a time, default 2), FUZZ_OPT
# (optimisation, default -O1) and FUZZ_BUILD_DIR (default build-fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_PER_TARGET="${1:?usage: fuzz/run.sh SECONDS [target...]}"
shift
BUILD="${FUZZ_BUILD_DIR:-build-fuzz}"
SUITE="${BUILD_DIR:-build}/suite"   # the normal build's data files, when it has them
JOBS="${FUZZ_JOBS:-4}"
PARALLEL="${FUZZ_PARALLEL:-2}"
OPT="${FUZZ_OPT:--O1}"

command -v clang++ > /dev/null || { echo "fuzz/run.sh: clang++ is missing (scripts/deps.sh installs it)"; exit 1; }
SAN="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# libstdc++'s own checks as well: an index out of range, back() of an empty string.
CHECKS="-D_GLIBCXX_ASSERTIONS"
mkdir -p "$BUILD"
# Build type "Fuzz": no flags of its own, so the optimisation below holds.
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DMIVO_FUZZ=ON -DCMAKE_BUILD_TYPE=Fuzz \
  -DCMAKE_C_FLAGS="$OPT -g1 $SAN -fsanitize=fuzzer-no-link" -DCMAKE_CXX_FLAGS="$OPT -g1 $SAN $CHECKS -fsanitize=fuzzer-no-link" \
  -DCMAKE_EXE_LINKER_FLAGS="$SAN" > "$BUILD.configure.log" 2>&1 || { cat "$BUILD.configure.log"; exit 1; }

TARGETS=("$@")
if [ ${#TARGETS[@]} -eq 0 ]; then
  if [ -n "${FUZZ_QUICK:-}" ]; then
    mapfile -t TARGETS < <(sed -n 's/^mivo_fuzz(\([a-z_0-9]*\) QUICK .*/\1/p' fuzz/CMakeLists.txt)
  else
    mapfile -t TARGETS < <(sed -n 's/^mivo_fuzz(\([a-z_0-9]*\).*/\1/p' fuzz/CMakeLists.txt)
  fi
fi
nice cmake --build "$BUILD" -j"$JOBS" --target $(printf 'fuzz_%s ' "${TARGETS[@]}")

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export QT_QPA_PLATFORM=offscreen
OUT="$BUILD/fuzz"

run_one() {
  local t="$1" corpus="$OUT/corpus/$1" findings="$OUT/findings/$1"
  mkdir -p "$corpus" "$findings"
  # Data files of the normal build that are inputs of this reader.
  if [ -f "fuzz/suite_seeds/$t" ] && [ -d "$SUITE" ]; then
    while read -r name; do
      [ -n "$name" ] && [ -f "$SUITE/$name" ] && cp -f "$SUITE/$name" "$OUT/seeds/$t/" || true
    done < "fuzz/suite_seeds/$t"
  fi
  local args=(-rss_limit_mb=2048 -malloc_limit_mb=1024 -timeout=10 -max_len=131072
              -artifact_prefix="$findings/" -print_final_stats=1)
  if [ "$SECONDS_PER_TARGET" -eq 0 ]; then
    nice "$OUT/fuzz_$t" "${args[@]}" -runs=0 "$OUT/seeds/$t" > "$OUT/$t.log" 2>&1
  else
    nice "$OUT/fuzz_$t" "${args[@]}" -max_total_time="$SECONDS_PER_TARGET" "$corpus" "$OUT/seeds/$t" \
      > "$OUT/$t.log" 2>&1
  fi
}

failed=()
running=0
for t in "${TARGETS[@]}"; do
  ( if run_one "$t"; then echo "ok      $t  $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$OUT/$t.log" | grep -o '[0-9]*$') inputs";
    else echo "FAILED  $t  (see $OUT/$t.log)"; exit 1; fi ) &
  running=$((running + 1))
  if [ "$running" -ge "$PARALLEL" ]; then
    wait -n || failed+=(x)
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed+=(x)
  running=$((running - 1))
done

if ls "$OUT"/findings/*/* > /dev/null 2>&1; then
  echo "Findings:"
  ls -l "$OUT"/findings/*/*
fi
[ ${#failed[@]} -eq 0 ]
