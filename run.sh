#!/usr/bin/env bash
# Builds what is missing and starts one program of the suite (Ofenix by default). On a
# machine root where the suite is not installed yet, the setup installs it first without
# windows.
set -euo pipefail
cd "$(dirname "$0")"
program="${1:-ofenix}"
[ $# -gt 0 ] && shift
scripts/deps.sh
scripts/build.sh
suite="${BUILD_DIR:-build}/suite"
exe="$suite/$program"
if [ ! -x "$exe" ]; then
  echo "run.sh: the program '$program' is not built yet." >&2
  exit 1
fi
root="${MIVO_ROOT:-$HOME/.local/share/mivo}"
machine="$root/registry/HKEY_LOCAL_MACHINE.ini"
registered() {
  grep -qi '^"MivoIni"="[^"]' "$machine" 2>/dev/null && grep -qi '^"Ort"="[^"]' "$machine" 2>/dev/null
}
if [ "$program" != montano ] && ! registered; then
  echo "run.sh: the suite is not installed in $root yet; installing it without windows (montano /S)."
  if ! "$suite/montano" /S; then
    echo "run.sh: the installation did not complete; see the messages above." >&2
    exit 1
  fi
  echo "run.sh: installed; starting $program."
fi
exec "$exe" "$@"
