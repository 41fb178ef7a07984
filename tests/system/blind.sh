# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the system tests that play as a blind child plays: by keys
# alone, learning everything from what a screen reader is told over the
# accessibility bus (a11y.py). Needs xsession.sh sourced first.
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
focus_is() { [ "$(a11y focus)" = "$1" ]; }
focus_starts() { case "$(a11y focus)" in "$1"*) return 0 ;; esac; return 1; }

# play_exercise: from the task row with the focus, as it is when a task
# appears: hears the task, presses Return for the grid, walks to each
# figure with the arrows and picks it with Return; the full answer row
# sends the focus to "Juist ?", and Return checks.
play_exercise() {
  poll 10 focus_starts "panel: Onthoud: " || fail "the task is not heard"
  mapfile -t task < <(a11y task)
  echo "task: ${task[*]}"
  xdotool key Return
  poll 5 a11y grid >/dev/null || fail "no grid heard"
  mapfile -t grid < <(a11y grid)
  poll 5 focus_is "push button: ${grid[0]}, rij 1, kolom 1" || fail "the focus is not on the first grid picture"
  local at=0 to figure keys c r last=$(( ${#task[@]} - 1 )) i=0
  for figure in "${task[@]}"; do
    to=-1
    for k in "${!grid[@]}"; do [ "${grid[$k]}" = "$figure" ] && to=$k; done
    [ "$to" -ge 0 ] || fail "'$figure' is not in the grid"
    keys=()
    for (( c = at % 5; c < to % 5; c++ )); do keys+=(Right); done
    for (( c = at % 5; c > to % 5; c-- )); do keys+=(Left); done
    for (( r = at / 5; r < to / 5; r++ )); do keys+=(Down); done
    for (( r = at / 5; r > to / 5; r-- )); do keys+=(Up); done
    [ ${#keys[@]} -eq 0 ] || xdotool key "${keys[@]}"
    poll 3 focus_is "push button: $figure, rij $(( to / 5 + 1 )), kolom $(( to % 5 + 1 ))" ||
      fail "the arrows did not reach '$figure'"
    [ "$i" -lt "$last" ] || break
    xdotool key Return
    at=$to
    i=$(( i + 1 ))
  done
  xdotool key Return
  poll 3 focus_is "push button: Juist ?" || fail "the full answer row did not send the focus to Juist ?"
  xdotool key Return
}
