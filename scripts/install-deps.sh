#!/usr/bin/env bash
# Installs the Debian packages needed to build and test Korvex. Idempotent: when
# everything is already installed it does nothing and prints nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev libqt6printsupport6
  libxlsxwriter-dev libminizip-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-svg-dev
  xdg-utils
  python3 pybind11-dev python3-numpy python3-pandas python3-dask python3-distributed python3-cloudpickle
  python3-matplotlib python3-pytest
  xvfb xauth xdotool
  poppler-utils fonts-dejavu-core
  dpkg-dev desktop-file-utils libxml2-utils shared-mime-info
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
