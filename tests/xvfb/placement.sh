#!/usr/bin/env bash
# Under a real window manager on a screen of $2 (WIDTHxHEIGHT) at scale $3, the whole frame,
# title bar included, starts on the screen: the window centred where it fits, else at the
# screen's top-left corner and no larger than the screen. The window manager's close ends
# the program with status 0.
SCREEN_W=${2%x*}
SCREEN_H=${2#*x}
export QT_SCALE_FACTOR=$3
source "$(dirname "$0")/xvfb_lib.sh"

require_tools openbox wmctrl
start_window_manager openbox

start_program

# The program places the frame again once the window manager has framed the window.
read -r fx fy fw fh cw ch <<<"$(settled_geometry "$WINDOW")"
echo "frame at $fx,$fy, $fw x $fh (client $cw x $ch) on $SCREEN_W x $SCREEN_H at scale $3"

((fx >= 0 && fy >= 0 && fx + fw <= SCREEN_W && fy + fh <= SCREEN_H)) ||
  fail "the frame is not all on the screen"
# The client area at the window's own size, in screen pixels.
full_w=$(awk -v s="$3" 'BEGIN {printf "%d", 592 * s + 0.5}')
full_h=$(awk -v s="$3" 'BEGIN {printf "%d", 338 * s + 0.5}')
if ((fw - cw + full_w <= SCREEN_W && fh - ch + full_h <= SCREEN_H)); then
  ((cw == full_w && ch == full_h)) || fail "the window is $cw x $ch, not $full_w x $full_h"
  # Centred by its client area, as the layout has it.
  read -r cx cy < <(xwininfo -id "$WINDOW" |
    awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4} END {print x, y}')
  ((cx * 2 + cw - SCREEN_W <= 2 && cx * 2 + cw - SCREEN_W >= -2)) ||
    fail "the window is not centred across"
  ((cy * 2 + ch - SCREEN_H <= 2 && cy * 2 + ch - SCREEN_H >= -2)) ||
    fail "the window is not centred down"
else
  ((fx == 0 && fy == 0)) || fail "the frame's corner is at $fx,$fy, not at the screen's"
  # No larger than the screen, and not much smaller where the window was larger.
  ((fw >= SCREEN_W - 4 || cw == full_w)) || fail "the frame is $fw wide on a $SCREEN_W screen"
  ((fh >= SCREEN_H - 4 || ch == full_h)) || fail "the frame is $fh high on a $SCREEN_H screen"
fi

wmctrl -i -c "$WINDOW"
wait_for_exit 10 || fail "the program was still running 10 seconds after the window manager's close"
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS; it said: $(cat "$WORK/program.log")"
echo "PASS: the whole frame on the screen; closed with status 0"
