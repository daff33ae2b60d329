#!/usr/bin/env bash
# Installs the Debian packages the suite needs; does nothing when all are present.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build ccache pkg-config python3
  libgtest-dev
  qt6-base-dev libgl-dev libxcb1-dev qt6-translations-l10n
  fonts-liberation2 fonts-dejavu-core
  libjpeg-dev zlib1g-dev
  libcurl4-openssl-dev libssl-dev
  libxlsxwriter-dev
  xvfb openbox xdotool wmctrl x11-utils imagemagick unzip
  poppler-utils locales
  clang libclang-rt-dev
)

# One query for all: the installed ones answer "install ok installed".
# dpkg-query fails for a package the machine has never seen; that only means "missing".
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null | awk '/install ok installed/ {print $1}' || true)
missing=()
for p in "${PACKAGES[@]}"; do
  grep -qx "$p" <<< "$installed" || missing+=("$p")
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
