#!/usr/bin/env bash
# A static library may hold two definitions of one function (say a placeholder and the real
# one); the linker then takes whichever object it meets first. Fail on any such pair.
set -euo pipefail
status=0
for lib in "$@"; do
  dups=$(nm --defined-only "$lib" 2>/dev/null | awk '$2 ~ /^[TDBR]$/ { print $3 }' | sort | uniq -d | c++filt)
  if [ -n "$dups" ]; then
    echo "$lib defines these more than once:"; echo "$dups"; status=1
  fi
done
exit $status
