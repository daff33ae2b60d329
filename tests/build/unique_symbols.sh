#!/usr/bin/env bash
# A static library may hold two definitions of one function (say a placeholder and the real
# one); the linker then takes whichever object it meets first. Fail on any such pair, within
# one library and between the libraries, which end up in one program together.
set -euo pipefail
status=0
for lib in "$@"; do
  dups=$(nm --defined-only "$lib" 2>/dev/null | awk '$2 ~ /^[TDBR]$/ { print $3 }' | sort | uniq -d | c++filt)
  if [ -n "$dups" ]; then
    echo "$lib defines these more than once:"; echo "$dups"; status=1
  fi
done
shared=$(for lib in "$@"; do
  nm --defined-only "$lib" 2>/dev/null | awk '$2 ~ /^[TDBR]$/ { print $3 }' | sort -u
done | sort | uniq -d | c++filt)
if [ -n "$shared" ]; then
  echo "more than one library defines these:"; echo "$shared"; status=1
fi
exit $status
