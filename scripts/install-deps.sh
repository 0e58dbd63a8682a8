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

# dpkg's status of a package reads "<wanted> <error flag> <state>", one line per
# architecture. It is installed when the state is "installed" without error, whether it
# is kept at its version ("hold") or not; "not-installed", "config-files" and a name dpkg
# does not know are missing.
is_installed() {
  local status
  status=$(dpkg-query -W -f='${Status}\n' "$1" 2>/dev/null) || return 1
  grep -qE '^[a-z]+ ok installed$' <<<"$status"
}

not_installed() {
  local p
  for p in "${packages[@]}"; do
    is_installed "$p" || echo "$p"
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
