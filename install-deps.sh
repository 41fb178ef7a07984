#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Lumo needs to build, run and test.
# Only what is missing is installed; uses sudo when not root.
set -euo pipefail

runtime_pkgs=(qt6-base-dev libsdl2-dev libsdl2-mixer-dev libfluidsynth-dev
              timgm6mb-soundfont fonts-liberation2 qt6-translations-l10n
              qt6-tools-dev qt6-l10n-tools
              libespeak-ng1 espeak-ng-data
              qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite libqt6sql6-psql libssl-dev
              libsodium-dev
              cmake g++ make pkg-config)
test_pkgs=(xvfb openbox xdotool x11-utils imagemagick
           desktop-file-utils appstream dpkg-dev file lintian
           clang libclang-rt-14-dev
           dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
           orca python3-speechd procps postgresql clang-format heaptrack
           poppler-utils)

want=("${runtime_pkgs[@]}")
if [ "${1:-}" = "--test" ]; then
  want+=("${test_pkgs[@]}")
fi

missing=()
for p in "${want[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq
$SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
