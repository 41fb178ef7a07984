#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the small Qt picture checker used by tools/check-assets.sh.
set -e
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-/tmp/lumo-qt-image-check}
g++ -std=c++20 -O1 -fPIC -o "$out" "$here/qt_image_check.cpp" $(pkg-config --cflags --libs Qt6Gui)
echo "$out"
