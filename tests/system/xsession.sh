# Sourced by the system tests: a private X server with a light window
# manager, torn down when the test ends.
set -euo pipefail

XVFB_PID=""
WM_PID=""
cleanup_x() {
  [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  [ -n "${X_TMP:-}" ] && rm -rf "$X_TMP"
}
trap cleanup_x EXIT

start_x() {
  X_TMP=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$X_TMP/display" 2>/dev/null &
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
