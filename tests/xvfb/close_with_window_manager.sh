#!/usr/bin/env bash
# Under a real window manager, closing the window in the middle of a test, as its close box and
# its window menu do, ends the program at once with status 0.
source "$(dirname "$0")/xvfb_lib.sh"

require_tools openbox wmctrl
start_window_manager openbox

# The close box asks the window manager to close the window (what wmctrl -c does too); Alt+F4
# is the window menu's Close.
for way in close-box alt-f4; do
  start_program
  actions=$(xprop -id "$WINDOW" _NET_WM_ALLOWED_ACTIONS)
  [[ "$actions" == *_NET_WM_ACTION_RESIZE* ]] || fail "the window cannot be resized: $actions"
  [[ "$actions" == *_NET_WM_ACTION_CLOSE* ]] || fail "the window cannot be closed: $actions"

  press 2 Return 3 Return 4  # in the middle of a test, with an option chosen
  if [ "$way" = close-box ]; then
    wmctrl -i -c "$WINDOW"
  else
    press alt+F4
  fi
  wait_for_exit 1 || fail "$way: the program was still running a second later"
  [ "$EXIT_STATUS" = 0 ] || fail "$way: exit status $EXIT_STATUS; it said: $(cat "$WORK/program.log")"
done
echo "PASS: the close box and Alt+F4 ended the program at once with status 0"
