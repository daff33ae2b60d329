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
# The programs read the settings the setup registers; say so before they end without them.
root="${MIVO_ROOT:-$HOME/.local/share/mivo}"
if [ "$program" != montano ] && ! grep -qi '^"MivoIni"="[^"]' "$root/registry/HKEY_LOCAL_MACHINE.ini" 2>/dev/null; then
  echo "run.sh: the suite's settings are not installed yet; run ./run.sh montano first." >&2
fi
exec "$exe" "$@"
