#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Kalivant (as root).
# When every package is installed already it does nothing: no package lists are
# fetched, so a second start needs neither the network nor root.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-charts-dev qt6-svg-dev
  libqt6opengl6-dev libxkbcommon-dev qt6-qpa-plugins
  qt6-translations-l10n
  libzip-dev libfreexl-dev fonts-liberation2
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils socat
  # a virtual X display with a window manager for the window-placement tests; the
  # libraries of Qt's xcb platform come with qt6-base-dev
  xvfb xauth openbox x11-utils
)

not_installed() {
  local p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

mapfile -t missing < <(not_installed)
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi

# A virtual or misspelt name is "installed" by apt-get through another package but
# never counts as installed itself, so every later start would fetch the lists again.
mapfile -t missing < <(not_installed)
if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps.sh: not installed under these names (virtual or misspelt package names?): ${missing[*]}" >&2
  exit 1
fi
