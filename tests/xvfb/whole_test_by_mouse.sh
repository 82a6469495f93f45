#!/usr/bin/env bash
# One whole test in the real window: OK without a choice shows the error; 192 answers given by
# a click on an option and Enter; the end message after the last one and not before; Exit.
source "$(dirname "$0")/xvfb_lib.sh"

start_program

press Return
error=$(wait_for_window Error 5) || fail "no error message for OK without a choice"
# The title the window manager shows, not only the legacy one.
[ "$(net_wm_name "$error")" = Error ] || fail "the error message is titled '$(net_wm_name "$error")'"
press_in "$error" Escape
wait_until_gone Error || fail "Escape did not dismiss the error message"
xdotool windowfocus --sync "$WINDOW"

for i in $(seq 1 192); do
  click_option $((i % 5))
  press Return
  check_not_ended_after "$i"
done
dismiss_end_message

click_exit
wait_for_exit 2 || fail "the program did not end after Exit"
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS; it said: $(cat "$WORK/program.log")"
echo "PASS: 192 answers by mouse and Enter, the error and end messages seen and dismissed"
