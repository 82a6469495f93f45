#!/usr/bin/env bash
# One whole test in the real window with the keyboard alone: Enter held with nothing chosen,
# then a digit and Enter for each of the 192 statements, Enter on the end message, then Tab to
# Exit and Enter.
source "$(dirname "$0")/xvfb_lib.sh"

start_program

# Enter held for 1.5 seconds with nothing chosen: its press shows the error message, and its
# repeats, past the X server's auto-repeat delay, leave the message open. Enter pressed anew
# closes it, as a person closes it, and the first answer's Enter then moves on at once.
xdotool windowfocus --sync "$WINDOW" keydown Return
sleep 1.5
xdotool keyup Return
error=$(wait_for_window Error 2) || fail "Enter held with nothing chosen left no error message open"
press_in "$error" Return
wait_until_gone Error || fail "Enter did not close the error message"
xdotool windowfocus --sync "$WINDOW"

finish_test_by_keyboard

# The focus is on the last chosen option; Tab goes to Help, past the hidden OK to New test,
# then to Exit.
press Tab Tab Tab Return
wait_for_exit 2 || fail "the program did not end after Enter on Exit"
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS; it said: $(cat "$WORK/program.log")"
echo "PASS: a held Enter's error message stayed until Enter; 192 answers by digits and Enter, the end message dismissed, Exit by keyboard"
