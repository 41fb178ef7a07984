#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs (from Debian) what the asset generators and checks in tools/ need.
# Only packages that are not installed yet are fetched.  Run as root.
set -e
PKGS="python3 python3-pil python3-numpy fonts-noto-color-emoji fonts-dejavu-core
librsvg2-bin fluidsynth timgm6mb-soundfont sox qt6-base-dev g++ pkg-config"
missing=""
for p in $PKGS; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
if [ -z "$missing" ]; then
    echo "install-tool-deps: everything is installed"
    exit 0
fi
echo "install-tool-deps: installing$missing"
export DEBIAN_FRONTEND=noninteractive
apt-get update
# shellcheck disable=SC2086
apt-get install -y --no-install-recommends $missing
