#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind child hears: the real screen reader, Orca, runs beside the
# built program in an X server, a session bus and an accessibility bus of
# the test's own, while the game is played by keys with its default
# settings. Orca's debug log holds every utterance; the test checks, in
# order, that Orca said the name prompt, that the game plays without a
# clock, the grid's instruction, the time and the score asked for, each
# figure reached by its first letter and placed, the whole message of the
# check with its numbers; then, with the clock of "gewoon" chosen in the
# settings by keys, five seconds left and the time out; "geen tijd" chosen
# again by keys while the clock runs; the quit question, the rows of the
# top 10 and the end screen's thanks with the name.
#
#   orca_speech.sh PROGRAM OUTDIR   plays and checks; leaves what Orca said
#                                   and the task in OUTDIR
#   orca_speech.sh --task OUTDIR    checks that Orca said the task, its
#                                   figures in order, before the first pick
#
# Orca never replaces a screen reader that the test did not start: when one
# runs for this user the test is skipped (exit 77).
here=$(cd "$(dirname "$0")" && pwd)
source "$here/a11ybus.sh"
speech() { /usr/bin/python3 "$here/orca_log.py" "$@"; }

if [ "${1:-}" = "--task" ]; then
  out=$2
  # Nothing heard when the playing test was skipped.
  [ -s "$out/task.txt" ] && [ -s "$out/heard.txt" ] || { echo "nothing heard in $out"; exit 77; }
  mapfile -t task <"$out/task.txt"
  joined=$(printf ', %s' "${task[@]}"); joined=${joined:2}
  # Before the first pick, some utterance names the task in order.
  if awk -v task="$joined" '/ gekozen, / { exit 1 } index($0, task) { found = 1; exit } END { exit !found }' \
       "$out/heard.txt"; then
    echo "Orca said the task: '$joined'"
    exit 0
  fi
  echo "Orca did not say the task '$joined' before the first pick; it said:"
  sed -n '/ gekozen, /q;p' "$out/heard.txt"
  exit 1
fi

program=$1
out=$2
own_session_bus "$@"
for tool in orca /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "missing $tool (./install-deps.sh --test installs it)"; exit 1; }
done

# One Orca test at a time for this user: Orca allows one Orca a user.
exec 9>"${TMPDIR:-/tmp}/lumo-orca-test-$(id -u).lock"
flock -w 120 9 || { echo "another Orca test of this user still runs"; exit 77; }
for pid in $(pgrep -u "$(id -u)" -x orca 2>/dev/null || true); do
  if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx 'LUMO_ORCA_TEST=1'; then
    kill -9 "$pid" 2>/dev/null || true  # left over from a test that was killed
  else
    echo "Orca runs for this user already; the test does not replace it"
    exit 77
  fi
done

rm -f "$out/heard.txt" "$out/task.txt" "$out/orca.log"

source "$here/xsession.sh"
work=$(mktemp -d)
ORCA_PID=""
cleanup() {
  [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null || true
  if [ -n "$ORCA_PID" ]; then
    kill "$ORCA_PID" 2>/dev/null || true
    wait "$ORCA_PID" 2>/dev/null || true
  fi
  stop_a11y_bus
  if [ -s "$work/orca.log" ]; then
    mkdir -p "$out"
    speech said "$work/orca.log" >"$out/heard.txt" || true
    cp "$work/orca.log" "$out/orca.log"  # Orca's whole debug log, to see why
  fi
  rm -rf "$work"
  cleanup_x
}
trap cleanup EXIT
start_x

# Orca keeps its settings in the test's home (xsession.sh), and speaks to
# no speech server: its log is what it would say.
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export SPEECHD_ADDRESS="unix_socket:$work/speechd.sock" SPEECHD_CMD=/bin/false
export LUMO_ORCA_TEST=1
start_a11y_bus --screen-reader || exit 1
# (The lock is not handed on: a process left over must not hold it.)
speech run "$work/orca.log" orca --debug-file={tty} >"$work/orca.out" 2>&1 9>&- &
ORCA_PID=$!

note() { echo "$(date +%T.%2N) $*"; }
lines=()
at=0  # utterances already matched
fail() {
  echo "FAIL: $*"
  echo "--- Orca said:"
  speech said "$work/orca.log" | awk '{ printf "%4d %s\n", NR, $0 }' || true
  [ -s "$X_TMP/app.log" ] && { echo "--- the program:"; cat "$X_TMP/app.log"; }
  exit 1
}
# A regular expression that matches the text as it stands.
lit() { printf '%s' "$1" | sed -e 's/[]\\.*^$?+(){}|[]/\\&/g'; }
# What Orca says for a notice: its role, then the text.
notice() { printf '^(notification )?%s$' "$(lit "$1")"; }
# hear SECONDS REGEX: waits until Orca, after what was already matched,
# says something that matches; moves past it. HEARD is the utterance.
hear() {
  local seconds=$1 re=$2 i
  for _ in $(seq $(( seconds * 2 ))); do
    mapfile -t lines < <(speech said "$work/orca.log" 2>/dev/null)
    for (( i = at; i < ${#lines[@]}; i++ )); do
      if [[ ${lines[$i]} =~ $re ]]; then
        HEARD=${lines[$i]}
        at=$(( i + 1 ))
        note "heard: $HEARD"
        return 0
      fi
    done
    sleep 0.5
  done
  return 1
}
hear 60 "^Screen reader on\.$" || fail "Orca did not start"

# Each look walks the game's whole accessibility tree, and a game busy
# answering it keeps Orca waiting: looks that may take long come once a
# second.
poll_slowly() {
  local seconds=$1; shift
  for _ in $(seq "$seconds"); do
    "$@" && return 0
    sleep 1
  done
  return 1
}
# The focus is on a control of this name (whatever its role).
focus_on() {
  local line
  while IFS= read -r line; do [ "${line#*: }" = "$1" ] && return 0; done < <(a11y focus)
  return 1
}
# Tab, one key at a time, until the focus is on a control of this name;
# each Tab waits until the focus has moved, so that on a busy desktop no key
# runs ahead and passes the control by. One look a step: each look walks
# the whole tree, and a step must keep up with a running clock.
FOCUS=""
focus_moved() { FOCUS=$(a11y focus) && [ "$FOCUS" != "$1" ]; }
focus_named() {
  local line
  while IFS= read -r line; do [ "${line#*: }" = "$2" ] && return 0; done <<<"$1"
  return 1
}
# step_to KEY NAME STEPS: that key, one at a time, likewise.
step_to() {
  local key=$1 name=$2 steps=$3 before
  FOCUS=$(a11y focus)
  for _ in $(seq "$steps"); do
    focus_named "$FOCUS" "$name" && return 0
    before=$FOCUS
    xdotool key "$key"
    poll 5 focus_moved "$before" || return 1
  done
  focus_named "$FOCUS" "$name"
}
tab_to() { step_to Tab "$@"; }

export SDL_AUDIODRIVER=dummy
# A program folder of the test's own: the top 10 starts from the shipped
# table and the game writes nothing beside the build.
cp -r "$(dirname "$program")" "$work/program"
cd "$work/program"
env -u LUMO_SCALE ./"$(basename "$program")" >"$X_TMP/app.log" 2>&1 9>&- &
APP_PID=$!

# The name box: its title, then its prompt, the line breaks as stops.
name_box=$(wait_window "JE NAAM IS" 30) || fail "no name box"
hear 30 "^JE NAAM IS \.\.\. " || fail "the name box was not announced"
prompt="Vul even je naam in. (maximum 15 tekens a.u.b.). Gebruik in dit scherm even de knop 'HELP'."
prompt+=" voor iets meer uitleg bij dit programma."
hear 10 "^$(lit "$prompt")" || fail "the name prompt was not said whole"
keys_to "$name_box" type --delay 20 "Robin"
press_return "$name_box"

main=$(main_screen 10) || fail "no main screen"
xdotool windowactivate --sync "$main" 2>/dev/null || true
# With a screen reader running, a new player plays without a clock, and
# hears so.
hear 20 "^(notification )?Je speelt zonder tijd, zodat je rustig kunt luisteren\." || fail "the game did not say it plays without a clock"
poll 15 focus_on "Starten" || fail "the focus is not on Starten"

# "Starten": the task, learnt over the accessibility bus.
xdotool key Return
poll 10 a11y task >/dev/null || fail "no task on screen"
mapfile -t task < <(a11y task)
note "task: ${task[*]}"
mkdir -p "$out"
printf '%s\n' "${task[@]}" >"$out/task.txt"
# A child listens to the task before going on: on a busy desktop the task
# reaches the bus some moments before Orca says it. (Not heard in 10 s, the
# test goes on; the task check then tells.)
joined=$(printf ', %s' "${task[@]}")
hear 10 "$(lit "${joined:2}")" || note "Orca has not said the task yet"

# Without a clock the task stays until the child goes on: Return on the
# task row brings the grid, which is announced.
xdotool key Return
hear 15 "$(notice "Kies de figuren in dezelfde volgorde.")" || fail "the grid was not announced"
poll_slowly 20 a11y grid >/dev/null || fail "no grid"
mapfile -t grid < <(a11y grid)
note "grid: ${grid[*]}"

# The time and the score, on request.
xdotool key ctrl+t
hear 10 "$(notice "Je hebt alle tijd.")" || fail "Ctrl+T was not answered"
xdotool key ctrl+p
hear 10 "$(notice "Je hebt 0 punten. Oefening 1 van 10.")" || fail "Ctrl+P was not answered"

# Each task figure in turn, by its first letter: the letter again until
# Orca names the figure, then Return. Orca has said the figure placed and
# the places left before the next key goes, as a listening child waits
# for it too.
left=${#task[@]}
for figure in "${task[@]}"; do
  letter=${figure:0:1}
  reached=""
  for _ in $(seq 25); do
    xdotool key "$letter"
    hear 10 "(^|[^,]* )[^,]+, rij [1-5], kolom [1-5]" || fail "'$letter' moved the focus to no picture Orca named"
    if [[ $HEARD == *"$figure, rij "* ]]; then reached=1; break; fi
  done
  [ -n "$reached" ] || fail "'$letter' did not reach '$figure'"
  note "$figure: reached by '$letter'"
  xdotool key Return
  left=$(( left - 1 ))
  case $left in
    0) places="de rij is vol" ;;
    1) places="nog 1 plaats vrij" ;;
    *) places="nog $left plaatsen vrij" ;;
  esac
  hear 8 "(^| )$(lit "$figure gekozen, $places.")$" || fail "the pick of '$figure' was not said"
done

# The full row sent the keyboard to "Juist ?".
poll_slowly 10 focus_on "Juist ?" || fail "the full row did not send the focus to Juist ?"
xdotool key Return
prima=$(wait_window "^PRIMA !$" 20) || fail "no PRIMA !"

# The check's message: its title, then its whole text, the numbers as
# they stand and a stop at each line break.
hear 15 "^alert PRIMA !$" || fail "PRIMA ! was not announced"
n=${#task[@]}
hear 10 "^$(lit "Je hebt ALLES JUIST onthouden. Je krijgt hiervoor $n punten. plus 0 punten voor de tijd die over is. Probeer de volgende oefening eens.")$" \
  || fail "the message of PRIMA ! was not said whole"
press_return "$prima"

# The clock of "gewoon", chosen in the settings by keys: the menu's own
# key, Tab to the settings picture, Tab to the choices of "tijd ?", Space
# on "gewoon"; Escape closes the panel and starts a new series.
xdotool windowactivate --sync "$main" 2>/dev/null || true
poll 10 a11y task >/dev/null || fail "the next task is not heard"
xdotool key F10
poll_slowly 10 focus_on "Over DAVIRO" || fail "F10 did not reach the menu"
tab_to "INSTELLINGEN" 8 || fail "Tab did not go through the menu"
xdotool key Return
tab_to "gewoon" 12 || fail "Tab did not reach the choices of the time"
xdotool key space
hear 10 "^gewoon\.? ?selected radio button|^selected$" || note "Orca did not say that gewoon is chosen"
xdotool key Escape
poll_slowly 10 focus_on "Starten" || fail "closing the settings did not start a new series"

# Left to run out: five seconds left, then the time out, each said before
# the check's message.
xdotool key Return
poll 10 a11y task >/dev/null || fail "no task in the new series"
xdotool key Return
hear 15 "$(notice "Kies de figuren in dezelfde volgorde.")" || fail "the grid was not announced"
hear 20 "$(notice "Nog 5 seconden.")" || fail "five seconds left was not said"
hear 10 "$(notice "De tijd is om.")" || fail "the time out was not said"
oeps=$(wait_window "^OEPS !$" 20) || fail "no OEPS !"
hear 15 "^alert OEPS !$" || fail "OEPS ! was not announced"
press_return "$oeps"

# Out of the timed series by keys, as a child gets out of it: the menu's
# key and Tab to the settings picture, whose panel stops the clock; Tab to
# the choices of "tijd ?", the arrows to "geen tijd", and Escape starts a
# series without a clock, from which the quit picture is reached at
# leisure. A try starts as an exercise shows its task, some seconds before
# its grid takes the keyboard (as it should); a try the grid overtakes on a
# busy desktop waits for the time out and starts over.
settled=
for try in 1 2 3 4; do
  if [ "$try" -gt 1 ]; then
    note "the grid took the keyboard on the way to the settings; again"
    box=$(wait_window "^OEPS !$" 40) || fail "the timed exercise did not end"
    press_return "$box"
  fi
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  xdotool key F10
  poll_slowly 10 focus_on "Over DAVIRO" || continue
  tab_to "INSTELLINGEN" 6 || continue
  xdotool key Return
  tab_to "gewoon" 12 && { settled=1; break; }
done
[ -n "$settled" ] || fail "Tab did not reach the choices of the time in a timed series"
# Tab enters a group of choices at the chosen one; the arrows go on.
step_to Down "geen tijd" 3 || fail "the arrows did not reach geen tijd"
xdotool key space
hear 10 "^geen tijd\.? ?selected radio button|^selected$" || note "Orca did not say that geen tijd is chosen"
xdotool key Escape
poll_slowly 10 focus_on "Starten" || fail "closing the settings did not start a new series"

# Quitting by keys: the menu's own key, Tab to the quit picture.
xdotool key F10
poll_slowly 10 focus_on "Over DAVIRO" || fail "F10 did not reach the menu"
tab_to "AFSLUITEN" 8 || fail "Tab did not reach the quit picture"
xdotool key Return
question=$(wait_window "EINDE van LUMO" 10) || fail "no quit question"
hear 15 "^alert EINDE van LUMO\.$" || fail "the quit question was not announced"
hear 10 "^$(lit "Wil je de 10 hoogste scores zien ?")$" || fail "the quit question was not said"
press_return "$question"

# The top 10: its caption, then the rows, each a sentence. The series the
# child quits has no exercise played yet, so there is no place of its own
# to tell before the rows. In a new build folder Robin's may be the only
# row, and the empty places are said as one.
top=$(wait_window "DE TOP 10" 10) || fail "no top 10"
hear 15 "^  LUMO  -  DE TOP 10\.$" || fail "the top 10 was not announced"
hear 10 "^1\. [^.]*, [0-9]+ punt(en)?\. (2\. |De andere plaatsen zijn nog leeg\.)" || fail "the rows were not said"
# Robin's first series enters unless ten higher scores stand in the table
# already (the build folder's table is kept from run to run).
[[ $HEARD == *"Robin, $n punten"* ]] || note "Robin's row (score $n) is not among the ten"
press_return "$top"

# The end screen: the thanks with the name.
hear 15 "^$(lit "Bedankt, Robin. Vond je het de moeite waard ? Fijn zo ! Bedankt voor je moeite en ... tot een volgende keer !")$" \
  || fail "the end screen was not said"
expect_end || fail "the game did not end through its end screen"
echo "Orca said all that a child needs to hear"
