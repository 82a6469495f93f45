#!/usr/bin/env bash
# One whole test in the real window with the keyboard alone: a digit and Enter for each of the
# 192 statements, Enter on the end message, then Tab to Exit and Enter.
source "$(dirname "$0")/xvfb_lib.sh"

start_program

finish_test_by_keyboard

# The focus is on the last chosen option; Tab goes to Help, past the hidden OK to New test,
# then to Exit.
press Tab Tab Tab Return
wait_for_exit 2 || fail "the program did not end after Enter on Exit"
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS; it said: $(cat "$WORK/program.log")"
echo "PASS: 192 answers by digits and Enter, the end message dismissed, Exit by keyboard"
