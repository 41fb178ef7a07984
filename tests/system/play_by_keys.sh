#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one exercise of the built program with the keyboard alone, in a real
# X server, and reaches "PRIMA !"; then quits by keys through the top 10.
# The figures are learnt the way a blind player learns them: from what a
# screen reader hears over the accessibility bus (a11y.py). The test runs in
# a session bus of its own.
program=$1
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${LUMO_OWN_SESSION_BUS:-}" ]; then
  LUMO_OWN_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$here/xsession.sh"
start_x
a11y() { /usr/bin/python3 "$here/a11y.py" "$@" 2>/dev/null; }
# until COMMAND succeeds, at most $1 seconds
poll() {
  local seconds=$1; shift
  for _ in $(seq $(( seconds * 5 ))); do
    "$@" && return 0
    sleep 0.2
  done
  return 1
}
fail() { echo "$*"; echo "--- heard:"; a11y dump || true; cat "$X_TMP/app.log"; exit 1; }

# The accessibility bus is up before the game starts, as on a desktop with
# a screen reader; the game then always offers its controls there.
a11y wake
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_game "$program"

main=$(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | while read -r w; do
  [ "$(xwininfo -id "$w" | awk '/Width:/ {print $2}')" -ge 800 ] && echo "$w"; done | head -n 1)
[ -n "$main" ] || fail "no main screen"
xdotool windowactivate --sync "$main" 2>/dev/null || true
focus_is() { [ "$(a11y focus)" = "$1" ]; }
poll 10 focus_is "push button: Starten" || fail "the focus is not on Starten"

# "Starten": the task is shown; a screen reader names its figures.
xdotool key Return
poll 5 a11y task >/dev/null || fail "no task heard"
mapfile -t task < <(a11y task)
echo "task: ${task[*]}"

# The second "Starten": the grid, with the focus on its first picture.
xdotool key Return
poll 5 a11y grid >/dev/null || fail "no grid heard"
mapfile -t grid < <(a11y grid)
echo "grid: ${grid[*]}"
poll 5 focus_is "push button: ${grid[0]}" || fail "the focus is not on the first grid picture"

# Each task figure in turn: the arrows from where the focus is, then Return.
at=0
for figure in "${task[@]}"; do
  to=-1
  for k in "${!grid[@]}"; do [ "${grid[$k]}" = "$figure" ] && to=$k; done
  [ "$to" -ge 0 ] || fail "'$figure' is not in the grid"
  keys=()
  for (( c = at % 5; c < to % 5; c++ )); do keys+=(Right); done
  for (( c = at % 5; c > to % 5; c-- )); do keys+=(Left); done
  for (( r = at / 5; r < to / 5; r++ )); do keys+=(Down); done
  for (( r = at / 5; r > to / 5; r-- )); do keys+=(Up); done
  echo "$figure: ${keys[*]} Return"
  xdotool key "${keys[@]}" Return
  at=$to
done

# Back from the grid to "Juist ?", and press it.
xdotool key shift+Tab
poll 3 focus_is "push button: Juist ?" || fail "Shift+Tab did not reach Juist ?"
xdotool key Return
prima=$(wait_window "^PRIMA !$" 10) || fail "no PRIMA !"
echo "PRIMA ! is shown"
press_return "$prima"

# Quitting by keys: back from the next exercise's "Starten" to the quit
# picture, Yes to the top 10, then its "Sluiten".
xdotool windowactivate --sync "$main" 2>/dev/null || true
poll 5 focus_is "push button: Starten" || fail "the next exercise's Starten has no focus"
xdotool key shift+Tab
poll 3 focus_is "push button: AFSLUITEN" || fail "Shift+Tab did not reach the quit picture"
xdotool key Return
question=$(wait_window "EINDE van LUMO" 10)
press_return "$question"
top=$(wait_window "DE TOP 10" 10)
press_return "$top"
expect_end || fail "the game did not end through its end screen"
