# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the system tests: a private X server with a light window
# manager, and a home of the test's own, all gone when the test ends.
set -euo pipefail

TEST_HOME=""
XVFB_PID=""
WM_PID=""
cleanup_x() {
  [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "${BUS_PID:-}" ] && kill "$BUS_PID" 2>/dev/null || true
  [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  [ -n "${X_TMP:-}" ] && rm -rf "$X_TMP"
  [ -n "$TEST_HOME" ] && rm -rf "$TEST_HOME"
}
trap cleanup_x EXIT

# start_x [WIDTHxHEIGHT]: the screen's size, 1280x1024 unless given.
# From here on the test is in a home of its own: the game keeps its
# history and settings in the player's home, and a test plays in an empty
# one and leaves nothing in the real one. (What runs before, such as a
# build, still finds the real home's settings and caches.)
start_x() {
  TEST_HOME=$(mktemp -d)
  export HOME="$TEST_HOME" XDG_CONFIG_HOME="$TEST_HOME/.config" XDG_DATA_HOME="$TEST_HOME/.local/share" \
         XDG_CACHE_HOME="$TEST_HOME/.cache"
  X_TMP=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp 3>"$X_TMP/display" 2>/dev/null &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$X_TMP/display" ] && break
    sleep 0.1
  done
  export DISPLAY=":$(cat "$X_TMP/display")"
  openbox >/dev/null 2>&1 &
  WM_PID=$!
  sleep 1
}

# wait_window NAME SECONDS: prints the id of the first window whose name
# matches, or fails.
wait_window() {
  local id=""
  for _ in $(seq $(( $2 * 10 ))); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  echo "no window named '$1' after $2 s" >&2
  return 1
}

# Presses keys in a window the way a player does (through the X server's
# input, not as synthetic events, which Qt ignores).
keys_to() {
  local id=$1; shift
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id" 2>/dev/null || true
  sleep 0.2
  xdotool "$@"
}

press_return() {
  keys_to "$1" key --clearmodifiers Return
}

# main_window PID: prints the id of the program's largest visible window.
main_window() {
  xdotool search --onlyvisible --pid "$1" 2>/dev/null | while read -r w; do
    echo "$(xwininfo -id "$w" | awk '/Width:/ {print $2}') $w"; done | sort -n | tail -n 1 | cut -d' ' -f2
}

# main_screen SECONDS: prints the id of the program's main screen (its
# window at least 800 pixels wide) once it shows, or fails.
main_screen() {
  local w
  for _ in $(seq $(( $1 * 10 ))); do
    for w in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true); do
      if [ "$(xwininfo -id "$w" 2>/dev/null | awk '/Width:/ {print $2}')" -ge 800 ] 2>/dev/null; then
        echo "$w"; return 0
      fi
    done
    sleep 0.1
  done
  echo "no main screen after $1 s" >&2
  return 1
}

# layout_of ID: where a window's client area lies and how its design of
# 12600 x 9000 twips is drawn in it: sets CX CY (client area on the
# screen), CW CH (its size), S (the scale) and X0 Y0 (the design's top
# left in the client area), as the game computes them.
layout_of() {
  read -r CX CY CW CH < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
  read -r S X0 Y0 < <(awk -v w="$CW" -v h="$CH" 'function px(t) { return int(t * s / 15 + 0.5) }
    BEGIN { s = w / 840; if (h / 600 < s) s = h / 600; if (s < 0.5) s = 0.5
            x = int((w - px(12600)) / 2); y = int((h - px(9000)) / 2); if (x < 0) x = 0; if (y < 0) y = 0
            printf "%.6f %d %d\n", s, x, y }')
}

# tw_to_screen LEFT TOP: the screen point of a design point in twips of
# the window last measured with layout_of.
tw_to_screen() {
  awk -v s="$S" -v l="$1" -v t="$2" -v x0="$((CX + X0))" -v y0="$((CY + Y0))" \
    'BEGIN { printf "%d %d\n", x0 + int(l * s / 15 + 0.5), y0 + int(t * s / 15 + 0.5) }'
}

# click_tw LEFT TOP: clicks at a design point, as a player would.
click_tw() {
  local x y
  read -r x y < <(tw_to_screen "$1" "$2")
  xdotool mousemove "$x" "$y" click 1
  sleep 0.3
}

# start_game PROGRAM: starts the built program in its own folder (where it
# finds its tunes), scaled as the screen gives, and answers the name box.
start_game() {
  cd "$(dirname "$1")"
  env -u LUMO_SCALE ./"$(basename "$1")" >"$X_TMP/app.log" 2>&1 &
  APP_PID=$!
  local name_box
  name_box=$(wait_window "JE NAAM IS" 15)
  keys_to "$name_box" type --delay 20 "Robin"
  press_return "$name_box"
}

# expect_end: the end screen shows, and the program ends by itself within
# ten seconds, and cleanly.
expect_end() {
  local status=0
  wait_window "^  LUMO\.$" 3 >/dev/null
  echo "the end screen is shown"
  for _ in $(seq 100); do
    if ! kill -0 "$APP_PID" 2>/dev/null; then
      wait "$APP_PID" || status=$?
      APP_PID=""
      if [ "$status" -ne 0 ]; then
        echo "the program ended with exit status $status"
        cat "$X_TMP/app.log"
        return 1
      fi
      echo "the program ended"
      return 0
    fi
    sleep 0.1
  done
  echo "the program is still running 10 s after quitting"
  cat "$X_TMP/app.log"
  return 1
}
