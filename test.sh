#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
# Includes that point up a layer, into another program or in a circle fail before any build.
python3 scripts/check_layers.py
scripts/build.sh
(cd "${BUILD_DIR:-build}" && ctest --output-on-failure -j"$(nproc)")
# Every program started as a user does, on a virtual display with a window manager.
scripts/desktop_smoke.sh
