#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program on a 1920 x 1080 screen and plays to the grid:
# the play area fills the screen, and a screenshot shows grid pictures of
# at least 70 pixels and a play area at least 85 % of the screen's height.
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
start_x 1920x1080

start_game "$program"
sleep 1

main=$(main_window "$APP_PID")
[ -n "$main" ] || { echo "no main screen"; exit 1; }
layout_of "$main"
echo "client area ${CW}x${CH} at $CX,$CY; scale $S; play area from $X0,$Y0"

# "Starten", then the second "Starten": the grid is shown.
click_tw $(( 4800 + 787 )) $(( 120 + 367 ))
click_tw $(( 1080 + 787 )) $(( 2160 + 367 ))
sleep 0.5
shot="$X_TMP/grid.png"
import -window root "$shot"

# The grid's outline (#004040) is the only one of its colour left of the
# answer row; its size gives the pictures' size (615 of its 3735 twips).
read -r gx gy < <(tw_to_screen 0 0)
read -r ax _ < <(tw_to_screen 4500 0)
grid=$(convert "$shot" -crop "$(( ax - gx ))x$(( CH ))+$gx+$CY" +repage \
  -fill black +opaque '#004040' -fill white -opaque '#004040' -trim -format '%w %h' info:)
read -r grid_w grid_h <<<"$grid"
picture=$(( grid_w * 615 / 3735 ))
echo "grid outline ${grid_w}x${grid_h}: pictures of $picture pixels"
[ "$picture" -ge 70 ] || { echo "the grid pictures are smaller than 70 pixels"; exit 1; }

# The two grey lines (#808080) mark off the play area; within the client
# area they reach from its top to the line under the play area.
lines=$(convert "$shot" -crop "${CW}x${CH}+$CX+$CY" +repage \
  -fill black +opaque '#808080' -fill white -opaque '#808080' -trim -format '%w %h %X %Y' info:)
read -r lines_w lines_h _ lines_y <<<"$lines"
bottom=$(( CY + ${lines_y#+} + lines_h ))
echo "play area ${lines_w}x${lines_h}, down to y = $bottom of 1080"
[ $(( bottom * 100 )) -ge $(( 1080 * 85 )) ] || { echo "the play area spans less than 85 % of the screen's height"; exit 1; }
[ "$lines_w" -ge $(( CW * 70 / 100 )) ] || { echo "the play area is too narrow"; exit 1; }
echo "the play area fills the screen"
