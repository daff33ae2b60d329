#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
# Includes that point up a layer, into another program or in a circle fail before any build.
python3 scripts/check_layers.py
scripts/build.sh
# The checks of the build itself; every test program then runs whole, in one process, so
# a test that leans on what an earlier one left behind fails (one test per process, as
# `ctest` in build/ runs them, hides that and takes longer).
(cd "${BUILD_DIR:-build}" && ctest --output-on-failure -R '^Build\.')
scripts/test_programs.sh
# Every program started as a user does, on a virtual display with a window manager.
scripts/desktop_smoke.sh
