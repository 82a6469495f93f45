#!/usr/bin/env bash
# The screen made smaller and larger again while the program runs, as xrandr does it on a real
# display. Xvfb cannot change its size, so the program runs in a nested X server (Xephyr, on
# the private Xvfb) that can, under openbox. After each change the window's whole frame is on
# the new screen and an answer is taken. A screenshot after the change to the smallest screen
# is left at $RESIZE_SCREENSHOT where that is set.
source "$(dirname "$0")/xvfb_lib.sh"

require_tools Xephyr xrandr openbox

# The nested server, 1920 x 1200 to start with, is the display the program and openbox see.
# -noreset for the same reason as the outer server: a reset between two clients refuses the
# second.
NESTED_PID=
Xephyr -displayfd 3 -noreset -screen 1920x1200 -resizeable -nolisten tcp \
  3>"$WORK/nested-display" >"$WORK/xephyr.log" 2>&1 &
NESTED_PID=$!
trap 'kill "$NESTED_PID" 2>/dev/null || true; cleanup' EXIT
nested_says() { echo "Xephyr said: $(cat "$WORK/xephyr.log")"; }
for _ in $(seq 200); do
  grep -q . "$WORK/nested-display" 2>/dev/null && break
  sleep 0.05
done
grep -q . "$WORK/nested-display" || fail "Xephyr did not start. $(nested_says)"
HOST_DISPLAY=$DISPLAY
DISPLAY=":$(head -n1 "$WORK/nested-display")"
export DISPLAY
# Wait until it answers, so that a slow or failed start shows as such, with Xephyr's own words.
for _ in $(seq 200); do
  xprop -root >/dev/null 2>&1 && break
  sleep 0.05
done
xprop -root >/dev/null 2>&1 ||
  fail "the nested display $DISPLAY (on $HOST_DISPLAY) does not answer. $(nested_says)"
start_wm openbox "$WORK/wm.log" || fail "openbox did not start on $DISPLAY. $(nested_says)"

# Sets the screen to $1 (WIDTHxHEIGHT) and waits up to 5 seconds for the window's whole frame
# to be on it.
resize_and_check() {
  local width=${1%x*} height=${1#*x} x y w h
  xrandr --output default --mode "$1" 2>/dev/null || fail "xrandr could not set the screen to $1"
  for _ in $(seq 100); do
    read -r x y w h _ _ <<<"$(frame_geometry "$WINDOW")"
    ((x >= 0 && y >= 0 && x + w <= width && y + h <= height)) && break
    sleep 0.05
  done
  echo "screen $1: frame at $x,$y, $w x $h"
  ((x >= 0 && y >= 0 && x + w <= width && y + h <= height)) ||
    fail "on the $1 screen the frame at $x,$y, $w x $h is not all on the screen"
}

start_program
answer_next
for size in 800x600 640x480 1024x768; do
  resize_and_check "$size"
  if [ "$size" = 640x480 ] && [ -n "${RESIZE_SCREENSHOT:-}" ]; then
    import -window root "$RESIZE_SCREENSHOT" 2>/dev/null || true
  fi
  answer_next
done
# Every answer was taken: OK with nothing chosen now says so, rather than the test having ended
# or an answer having been lost.
press Return
error=$(wait_for_window Error 5) || fail "OK with nothing chosen showed no error after the changes"
press_in "$error" Escape
wait_until_gone Error || fail "Escape did not dismiss the error message"
between=$ANSWERS
answer_to_the_end
kill "$APP_PID"
echo "PASS: the screen made smaller twice and larger again: the window whole on each; $between answers then the rest taken"
