# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the system tests that listen on the accessibility bus, as a
# screen reader does (a11y.py): the test in a session bus of its own, the
# accessibility bus up before the game starts, and asking it. Needs $here
# and, for start_a11y_bus, xsession.sh's start_x first.

# own_session_bus "$@": runs the script again in a session bus of its own,
# so that nothing of the desktop's bus comes into the test; returns at
# once in the script that runs there.
own_session_bus() {
  if [ -z "${LUMO_OWN_SESSION_BUS:-}" ]; then
    LUMO_OWN_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
  fi
}

a11y() { /usr/bin/python3 "$here/a11y.py" "$@" 2>>"$X_TMP/a11y.err"; }

# until COMMAND succeeds, at most $1 seconds
poll() {
  local seconds=$1; shift
  for _ in $(seq $(( seconds * 5 ))); do
    "$@" && return 0
    sleep 0.2
  done
  return 1
}

# start_a11y_bus [--screen-reader]: the accessibility bus up before the
# game starts, as on a desktop with assistive technology; the game then
# always offers its controls there. With --screen-reader the bus tells that
# a screen reader runs (org.a11y.Status ScreenReaderEnabled), as a desktop
# does when it starts one; Orca alone does not say so. The bus goes with
# the X server (cleanup_x). (A lock the test holds on descriptor 9 is not
# handed on: a process left over must not hold it.)
BUS_PID=""
start_a11y_bus() {
  local reader=()
  [ "${1:-}" = "--screen-reader" ] && reader=(--screen-reader=1)
  /usr/libexec/at-spi-bus-launcher --launch-immediately "${reader[@]}" >"$X_TMP/bus.log" 2>&1 9>&- &
  BUS_PID=$!
  poll 10 a11y wake || { echo "the accessibility bus did not start"; cat "$X_TMP/bus.log"; return 1; }
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
stop_a11y_bus() {
  [ -n "$BUS_PID" ] || return 0
  kill "$BUS_PID" 2>/dev/null || true
  wait "$BUS_PID" 2>/dev/null || true
  BUS_PID=""
}

# grid_keys FROM TO: the arrow keys that move the focus from one picture of
# the 5 x 5 grid to another, the pictures counted row by row from 0.
grid_keys() {
  local from=$1 to=$2 c r keys=()
  for (( c = from % 5; c < to % 5; c++ )); do keys+=(Right); done
  for (( c = from % 5; c > to % 5; c-- )); do keys+=(Left); done
  for (( r = from / 5; r < to / 5; r++ )); do keys+=(Down); done
  for (( r = from / 5; r > to / 5; r-- )); do keys+=(Up); done
  echo "${keys[@]}"
}
