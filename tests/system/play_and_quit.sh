#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program in a real X server: answers the name box, sees
# the main screen's caption scroll, opens "Mijn voortgang" (from the
# progress library beside the program) and closes it, plays the first
# exercise to its grid, then quits through the top-10 screen (which cannot
# be minimized away) and sees the program end.
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
start_x

start_game "$program"

# The main screen's caption runs from right to left, one step per 600 ms.
main=$(main_window "$APP_PID")
[ -n "$main" ] && [ "$(xwininfo -id "$main" | awk '/Width:/ {print $2}')" -ge 800 ] || { echo "no main screen"; exit 1; }
first=$(xdotool getwindowname "$main")
sleep 1.3
second=$(xdotool getwindowname "$main")
echo "caption: '$first' -> '$second'"
[ "$first" != "$second" ] || { echo "the caption does not scroll"; exit 1; }

# The play area fills the window; clicks go to the middle of each control
# where it is drawn.
layout_of "$main"
echo "client area ${CW}x${CH}, scale $S"

# "Mijn voortgang" (3960, 7560 twips) opens; Escape closes it.
click_tw $(( 3960 + 315 )) $(( 7560 + 315 ))
progress=$(wait_window "LUMO  -  VOORTGANG" 10) || { cat "$X_TMP/app.log"; exit 1; }
echo "Mijn voortgang opens"
keys_to "$progress" key Escape
for _ in $(seq 50); do
  xdotool search --onlyvisible --name "LUMO  -  VOORTGANG" >/dev/null 2>&1 || break
  sleep 0.1
done
! xdotool search --onlyvisible --name "LUMO  -  VOORTGANG" >/dev/null 2>&1 || { echo "Mijn voortgang did not close"; exit 1; }

# "Starten" (4800, 120 twips), then the second "Starten" (1080, 2160).
click_tw $(( 4800 + 787 )) $(( 120 + 367 ))
click_tw $(( 1080 + 787 )) $(( 2160 + 367 ))
# A grid picture (row 0, column 0) fills the first answer slot.
click_tw $(( 360 + 120 + 307 )) $(( 3480 + 120 + 307 ))

# The quit picture (4680, 7560 twips): Yes to the top 10, then "Sluiten".
click_tw $(( 4680 + 315 )) $(( 7560 + 315 ))
question=$(wait_window "EINDE van LUMO" 10)
press_return "$question"
top=$(wait_window "DE TOP 10" 10)
sleep 1
kill -0 "$APP_PID" || { echo "the program ended on the top-10 screen"; exit 1; }
# The game waits on this window, which has no task-bar entry: minimizing it
# from the window manager must not lose it.
xdotool windowminimize "$top"
top=$(wait_window "DE TOP 10" 5) || { echo "the minimized top-10 screen did not come back"; exit 1; }
echo "the top-10 screen stays on screen"
press_return "$top"
expect_end
