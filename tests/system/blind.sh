# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the system tests that play as a blind child plays: by keys
# alone, learning everything from what a screen reader is told over the
# accessibility bus (a11y.py). Needs xsession.sh and a11ybus.sh sourced
# first.
fail() {
  echo "$*"
  [ -n "${LUMO_SHOT_DIR:-}" ] && import -window root "$LUMO_SHOT_DIR/failed.png"
  echo "--- focus:"; a11y focus || true
  echo "--- heard:"; a11y dump || true
  cat "$X_TMP/app.log"
  echo "--- the screen reader's errors:"; tail -n 20 "$X_TMP/a11y.err" 2>/dev/null || true
  exit 1
}
# The bus may still tell of the control the focus has just left.
focus_is() { a11y focus | grep -Fxq -- "$1"; }

# play_exercise: from the task row with the focus, as it is when a task
# appears: hears the task, presses Return for the grid, walks to each
# figure with the arrows and picks it with Return; the full answer row
# sends the focus to "Juist ?", and Return checks.
play_exercise() {
  poll 10 a11y task >"$X_TMP/task" || fail "the task is not heard"
  mapfile -t task <"$X_TMP/task"
  echo "task: ${task[*]}"
  xdotool key Return
  poll 5 a11y grid >"$X_TMP/grid" || fail "no grid heard"
  mapfile -t grid <"$X_TMP/grid"
  poll 5 focus_is "push button: ${grid[0]}, rij 1, kolom 1" || fail "the focus is not on the first grid picture"
  # The arrows and Return go straight on: the choice has its time limit,
  # and a screen reader's every question takes a good part of a second.
  local at=0 to figure keys
  for figure in "${task[@]}"; do
    to=-1
    for k in "${!grid[@]}"; do [ "${grid[$k]}" = "$figure" ] && to=$k; done
    [ "$to" -ge 0 ] || fail "'$figure' is not in the grid"
    read -ra keys < <(grid_keys "$at" "$to")
    xdotool key "${keys[@]}" Return
    at=$to
  done
  poll 3 focus_is "push button: Juist ?" || fail "the full answer row did not send the focus to Juist ?"
  xdotool key Return
}
