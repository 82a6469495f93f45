#!/usr/bin/env bash
# Under a real window manager on a screen of $2 (WIDTHxHEIGHT) at scale $3, the whole frame,
# title bar included, starts on the screen: the window centred where it fits, else at the
# screen's top-left corner and no larger than the screen. The window manager's close ends
# the program with status 0. Moved by the user, the window and its help stay where they are put.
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
  # No larger than the screen, and not much smaller where the window was larger: scaled, the
  # program keeps two logical pixels for Qt's rounding.
  spare=$(awk -v s="$3" 'BEGIN {printf "%d", s == 1 ? 4 : 2 * s + 4}')
  ((fw >= SCREEN_W - spare || cw == full_w)) || fail "the frame is $fw wide on a $SCREEN_W screen"
  ((fh >= SCREEN_H - spare || ch == full_h)) || fail "the frame is $fh high on a $SCREEN_H screen"
fi

# A move sticks, the first one too: the window is not placed again when the frame's extents
# turn up with the first event after it was shown. The same for the help, where it fits.
moved_to() {
  local window=$1 x=$2 y=$3 mx my
  xdotool windowmove --sync "$window" "$x" "$y" || true
  read -r mx my _ <<<"$(settled_geometry "$window")"
  ((mx >= x - 30 && mx <= x + 30 && my >= y - 30 && my <= y + 30)) ||
    fail "$4: moved to $x,$y, its frame is at $mx,$my"
  echo "$4 moved to $x,$y: frame at $mx,$my"
}
if ((cw == full_w && ch == full_h)); then
  moved_to "$WINDOW" 60 50 "the window"
  click_help
  help=$(wait_for_window 'Аюрведический тест — справка' 10) || fail "the help did not open"
  read -r hx hy hw hh _ <<<"$(settled_geometry "$help")"
  if ((hx + hw + 100 <= SCREEN_W && hy + hh + 100 <= SCREEN_H)); then
    moved_to "$help" $((SCREEN_W - hw - 50)) $((SCREEN_H - hh - 40)) "the help"
  fi
  xdotool windowfocus --sync "$help" key Escape
  wait_until_gone 'Аюрведический тест — справка' || fail "Escape did not close the help"
fi

wmctrl -i -c "$WINDOW"
wait_for_exit 10 || fail "the program was still running 10 seconds after the window manager's close"
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS; it said: $(cat "$WORK/program.log")"
echo "PASS: the whole frame on the screen; closed with status 0"
