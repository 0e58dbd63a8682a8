#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Kalivant (as root).
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-charts-dev libqt6svg6-dev
  libqt6opengl6-dev libxkbcommon-dev qt6-qpa-plugins
  qt6-translations-l10n
  libzip-dev libfreexl-dev fonts-liberation2
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils socat
  # a virtual X display with a window manager for the window-placement tests; the
  # libraries of Qt's xcb platform come with qt6-base-dev
  xvfb xauth openbox x11-utils
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
