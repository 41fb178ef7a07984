#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole series on a 1366 x 768 laptop screen, played as a blind child
# plays it (blind.sh): ten exercises by keys, each learnt from what a
# screen reader hears. At the end the focus is on "Nog eens", and a
# screenshot shows the button whole: nothing drawn over it, neither the
# instruction label beside it nor the time bar under it. The button face is
# green and its caption black, so any pixel with red or blue in it inside
# the button is something else drawn there. LUMO_SHOT_DIR keeps the shots.
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/a11ybus.sh"
own_session_bus "$@"
source "$here/xsession.sh"
source "$here/blind.sh"
start_x 1366x768
start_a11y_bus
start_game "$program"

main=$(main_window "$APP_PID")
[ -n "$main" ] || fail "no main screen"
xdotool windowactivate --sync "$main" 2>/dev/null || true
poll 10 focus_is "push button: Starten" || fail "the focus is not on Starten"
xdotool key Return

for n in $(seq 10); do
  play_exercise
  box=$(wait_window "^PRIMA !$" 10) || fail "exercise $n: no PRIMA !"
  press_return "$box"
  echo "exercise $n: PRIMA !"
  if [ "$n" -lt 10 ]; then
    xdotool windowactivate --sync "$main" 2>/dev/null || true
  fi
done
box=$(wait_window "^EINDE VAN DE OEFENING !$" 10) || fail "no end of the series"
press_return "$box"
xdotool windowactivate --sync "$main" 2>/dev/null || true
poll 5 focus_is "push button: Nog eens" || fail "the focus is not on Nog eens"

read -r x y w h < <(a11y extents "Nog eens") || fail "Nog eens has no place on the screen"
echo "Nog eens at ${w}x${h}+$x+$y"
[ -n "${LUMO_SHOT_DIR:-}" ] && import -window root "$LUMO_SHOT_DIR/series-end-focus.png"
# Off the button, so that only its own face is left to look at.
xdotool key Tab
poll 3 focus_is "push button: Over DAVIRO" || fail "Tab did not go on to the menu"
sleep 0.5
shot="$X_TMP/end.png"
import -window root "$shot"
[ -n "${LUMO_SHOT_DIR:-}" ] && cp "$shot" "$LUMO_SHOT_DIR/series-end.png"

# Every pixel of the button, within its rounded corners, as "r g b"; its
# face, border and caption have neither red nor blue.
x=$(( x + 4 )); y=$(( y + 4 )); w=$(( w - 8 )); h=$(( h - 8 ))
read -r total foreign dark < <(convert "$shot" -crop "${w}x${h}+$x+$y" +repage -depth 8 txt:- |
  awk -F'[(),]' 'NR > 1 { n++; r = $3 + 0; g = $4 + 0; b = $5 + 0
    if (r > 60 || b > 60) f++; if (g < 100) d++ } END { print n, f + 0, d + 0 }')
echo "Nog eens: $total pixels, $foreign of another colour, $dark of its caption"
[ "$total" -eq $(( w * h )) ] || fail "the screenshot does not hold the whole button"
[ "$foreign" -eq 0 ] || fail "something is drawn over Nog eens"
[ "$dark" -gt $(( total / 50 )) ] || fail "the caption of Nog eens is not drawn"

xdotool key shift+Tab
poll 3 focus_is "push button: Nog eens" || fail "Shift+Tab did not go back to Nog eens"
xdotool key Return
poll 5 focus_is "push button: Starten" || fail "Nog eens did not start a new series"
echo "a new series waits on Starten"
