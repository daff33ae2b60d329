#!/usr/bin/env bash
# Builds what is missing and starts one program of the suite (Ofenix by default).
set -euo pipefail
cd "$(dirname "$0")"
program="${1:-ofenix}"
[ $# -gt 0 ] && shift
scripts/deps.sh
scripts/build.sh
exe="${BUILD_DIR:-build}/suite/$program"
if [ ! -x "$exe" ]; then
  echo "run.sh: the program '$program' is not built yet." >&2
  exit 1
fi
exec "$exe" "$@"
