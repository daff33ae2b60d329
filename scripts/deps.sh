#!/usr/bin/env bash
# Installs the Debian packages the suite needs; does nothing when all are present.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build ccache pkg-config python3
  libgtest-dev
  qt6-base-dev libgl-dev
  fonts-liberation2 fonts-dejavu-core
  libjpeg-dev zlib1g-dev
  libcurl4-openssl-dev libssl-dev
  libxlsxwriter-dev
  poppler-utils
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
