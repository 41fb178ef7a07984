#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one exercise of the built program with the keyboard alone, in a real
# X server, and reaches "PRIMA !"; then quits by keys through the top 10.
# Everything is learnt the way a blind player learns it: from what a screen
# reader hears over the accessibility bus (a11y.py): the task from the
# focused task row, the grid from its pictures' names and places, the way
# on from where the focus goes. The test runs in a session bus of its own.
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/a11ybus.sh"
own_session_bus "$@"
source "$here/xsession.sh"
source "$here/blind.sh"
start_x
start_a11y_bus

start_game "$program"

main=$(main_screen 10) || fail "no main screen"
xdotool windowactivate --sync "$main" 2>/dev/null || true
poll 10 focus_is "push button: Starten" || fail "the focus is not on Starten"

# "Starten": the focus goes to the task row, which says the task.
xdotool key Return
play_exercise
prima=$(wait_window "^PRIMA !$" 10) || fail "no PRIMA !"
echo "PRIMA ! is shown"
press_return "$prima"

# Quitting by keys: from the next exercise's task row, which Tab does not
# leave while the exercise runs, the menu's own key (F10) and Tab to the
# quit picture; Yes to the top 10, then its "Sluiten".
xdotool windowactivate --sync "$main" 2>/dev/null || true
poll 5 a11y task >/dev/null || fail "the next task is not heard"
xdotool key shift+Tab
poll 3 focus_is "push button: Starten" || fail "Shift+Tab did not stay in the exercise"
xdotool key F10
poll 3 focus_is "push button: Over DAVIRO" || fail "F10 did not reach the menu"
xdotool key Tab Tab Tab Tab Tab Tab
poll 3 focus_is "push button: AFSLUITEN" || fail "Tab did not reach the quit picture"
xdotool key Return
question=$(wait_window "EINDE van LUMO" 10)
press_return "$question"
top=$(wait_window "DE TOP 10" 10)
press_return "$top"
expect_end || fail "the game did not end through its end screen"
