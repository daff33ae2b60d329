#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
# Includes that point up a layer, into another program or in a circle fail before any build,
# and so does a hook that does nothing because no program installs it.
python3 scripts/check_layers.py
python3 scripts/check_hooks.py
# Ofenix's language sources are generated from the authored rows; a hand edit of a source
# would be undone silently by the next generator run.
python3 generators/textsources/text_sources.py --check > /dev/null
scripts/build.sh
# The checks of the build itself and the replay of every fuzz target's seeds; every test
# program then runs whole, in one process, so a test that leans on what an earlier one left
# behind fails (one test per process, as `ctest` in build/ runs them, hides that and takes
# longer).
(cd "${BUILD_DIR:-build}" && ctest --output-on-failure -j"$(nproc)" -R '^(Build|Fuzz)\.')
scripts/test_programs.sh
# The byte-level readers' fuzz targets over their seed corpora under the address and
# undefined-behaviour sanitizers (a quick regression; fuzz/run.sh SECONDS runs a real
# round). Built without optimisation, which builds fastest.
if command -v clang++ > /dev/null; then
  FUZZ_QUICK=1 FUZZ_OPT=-O0 FUZZ_JOBS="$(nproc)" FUZZ_PARALLEL="$(nproc)" FUZZ_BUILD_DIR="${BUILD_DIR:-build}-fuzz-seeds" fuzz/run.sh 0
fi
# Every program started as a user does, on a virtual display with a window manager.
scripts/desktop_smoke.sh
