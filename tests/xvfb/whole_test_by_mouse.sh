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
  if ((i % 64 == 0)) && ((i < 192)); then
    # Let the window catch up now and then, and make sure the test has not ended early.
    sleep 0.3
    ! xdotool search --onlyvisible --name '^Information$' >/dev/null 2>&1 ||
      fail "the end message came after only $i answers"
  fi
done

info=$(wait_for_window Information 10) || fail "no end message after 192 answers"
[ "$(net_wm_name "$info")" = Information ] || fail "the end message is titled '$(net_wm_name "$info")'"
press_in "$info" Return
wait_until_gone Information || fail "Enter did not dismiss the end message"

click_exit
wait_for_exit 2 || fail "the program did not end after Exit"
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS; it said: $(cat "$WORK/program.log")"
echo "PASS: 192 answers by mouse and Enter, the error and end messages seen and dismissed"
