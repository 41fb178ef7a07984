#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen of 200 x 200 pixels: the name box with its buttons, the main
# screen with its menu bar, and the quit question with its buttons all lie
# on the screen. The quit picture is clicked where it is drawn, "Nee" is
# pressed, and the game ends through its end screen.
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
start_x 200x200

# inside ID: the window lies whole on the 200 x 200 screen.
inside() {
  local x y w h
  read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
  echo "window $1: ${w}x${h} at $x,$y"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $(( x + w )) -le 200 ] && [ $(( y + h )) -le 200 ]
}

cd "$(dirname "$program")"
env -u LUMO_SCALE ./"$(basename "$program")" >"$X_TMP/app.log" 2>&1 &
APP_PID=$!
name_box=$(wait_window "JE NAAM IS" 15)
sleep 0.5
inside "$name_box" || { echo "the name box does not fit on the screen"; exit 1; }
keys_to "$name_box" type --delay 20 "Robin"
press_return "$name_box"
sleep 1

main=$(main_window "$APP_PID")
[ -n "$main" ] || { echo "no main screen"; exit 1; }
inside "$main" || { echo "the main screen does not fit on the screen"; exit 1; }
# The play area at the scale that fits the client area, whatever it is.
read -r CX CY CW CH < <(xwininfo -id "$main" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
  /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
read -r S X0 Y0 < <(awk -v w="$CW" -v h="$CH" 'function px(t) { return int(t * s / 15 + 0.5) }
  BEGIN { s = w / 840; if (h / 600 < s) s = h / 600
          x = int((w - px(12600)) / 2); y = int((h - px(9000)) / 2); if (x < 0) x = 0; if (y < 0) y = 0
          printf "%.6f %d %d\n", s, x, y }')
read -r qx qy < <(tw_to_screen $(( 4680 + 315 )) $(( 7560 + 315 )))
echo "scale $S; the quit picture's middle at $qx,$qy"
[ "$qx" -lt 200 ] && [ "$qy" -lt 200 ] || { echo "the menu lies off the screen"; exit 1; }
xdotool mousemove "$qx" "$qy" click 1
question=$(wait_window "EINDE van" 5) || { echo "no quit question"; exit 1; }
sleep 0.5
inside "$question" || { echo "the quit question does not fit on the screen"; exit 1; }
keys_to "$question" key --clearmodifiers n
expect_end
