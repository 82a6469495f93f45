#!/usr/bin/env bash
# The desktop's density changed while the program runs (xsettingsd's Xft/DPI, as desktop
# settings daemons send it): up to twice the density and back down, each after an answer. After
# each change the window is drawn at the new density, its client area the layout's size at the
# new scale, and its whole frame is on the screen; so is a message box open through the change,
# at its own size; the help opens whole on the screen; a whole test is then answered to its end,
# each answer taken. A screenshot after the change to the
# higher density is left at $DPI_SCREENSHOT where that is set.
SCREEN_W=1920
SCREEN_H=1200
source "$(dirname "$0")/xvfb_lib.sh"

require_tools openbox xsettingsd
start_window_manager openbox

XSETTINGS_PID=
XSETTINGS_WINDOW=
xsettings() { xprop -id "$XSETTINGS_WINDOW" _XSETTINGS_SETTINGS 2>/dev/null; }
# Has the settings daemon publish Xft/DPI $1 (in dots per inch), and waits until it has.
set_dpi() {
  printf 'Xft/DPI %d\n' $(($1 * 1024)) >"$WORK/xsettingsd.conf"
  if [ -z "$XSETTINGS_PID" ]; then
    xsettingsd -c "$WORK/xsettingsd.conf" >"$WORK/xsettingsd.log" 2>&1 &
    XSETTINGS_PID=$!
    for _ in $(seq 100); do
      grep -q 'Took ownership' "$WORK/xsettingsd.log" && break
      sleep 0.05
    done
    XSETTINGS_WINDOW=$(sed -n 's/.*Created window \(0x[0-9a-f]*\).*/\1/p' "$WORK/xsettingsd.log")
    [ -n "$XSETTINGS_WINDOW" ] || fail "xsettingsd did not start: $(cat "$WORK/xsettingsd.log")"
    return 0
  fi
  local before
  before=$(xsettings)
  kill -HUP "$XSETTINGS_PID"
  for _ in $(seq 100); do
    [ "$(xsettings)" != "$before" ] && return 0
    sleep 0.05
  done
  fail "xsettingsd did not publish Xft/DPI $1"
}
trap '[ -n "$XSETTINGS_PID" ] && kill "$XSETTINGS_PID" 2>/dev/null; cleanup' EXIT

# Window $1, named $2, whole on the screen.
check_whole() {
  local fx fy fw fh cw ch
  read -r fx fy fw fh cw ch <<<"$(settled_geometry "$1")"
  echo "$2: frame at $fx,$fy, $fw x $fh (client $cw x $ch)"
  ((fx >= 0 && fy >= 0 && fx + fw <= SCREEN_W && fy + fh <= SCREEN_H)) ||
    fail "$2's frame at $fx,$fy, $fw x $fh is not all on the $SCREEN_W x $SCREEN_H screen"
}

# The main window at scale $1: its client area the layout's 592 x 338 at that scale (given up
# to 5 seconds to get there), its whole frame on the screen.
check_window_at_scale() {
  local cw ch
  for _ in $(seq 100); do
    read -r _ _ _ _ cw ch <<<"$(frame_geometry "$WINDOW")"
    ((cw == 592 * $1 && ch == 338 * $1)) && break
    sleep 0.05
  done
  ((cw == 592 * $1 && ch == 338 * $1)) ||
    fail "at scale $1 the window is $cw x $ch, not $((592 * $1)) x $((338 * $1))"
  check_whole "$WINDOW" "the window at scale $1"
}

set_dpi 96
start_program
check_window_at_scale 1
answer_next

# The box "Error" is open through each change: Enter with nothing chosen opens it, at scale $1.
# It keeps its size in logical pixels, so its client area is scaled by the change: from
# $BOX_W x $BOX_H at scale 1.
open_box() {
  xdotool windowfocus --sync "$WINDOW"
  press Return
  BOX=$(wait_for_window Error 5) || fail "Enter with nothing chosen showed no box at scale $1"
  if [ "$1" = 1 ]; then
    read -r _ _ _ _ BOX_W BOX_H <<<"$(settled_geometry "$BOX")"
  fi
}
# The open box drawn at scale $1 (given up to 5 seconds), whole on the screen; Enter closes it.
check_box_at_scale() {
  local cw ch
  for _ in $(seq 100); do
    read -r _ _ _ _ cw ch <<<"$(frame_geometry "$BOX")"
    ((cw == BOX_W * $1 && ch == BOX_H * $1)) && break
    sleep 0.05
  done
  ((cw == BOX_W * $1 && ch == BOX_H * $1)) ||
    fail "the box open through the change to scale $1 is $cw x $ch, not $((BOX_W * $1)) x $((BOX_H * $1))"
  check_whole "$BOX" "the box at scale $1"
  press_in "$BOX" Return
  wait_until_gone Error || fail "Enter did not close the box at scale $1"
}

scale=1
for dpi in 192 96; do
  open_box "$scale"
  set_dpi "$dpi"
  scale=$((dpi / 96))
  check_box_at_scale "$scale"
  answer_next
  check_window_at_scale "$scale"
  # Minimized and shown again, it still shows its whole layout at the new size.
  xdotool windowminimize --sync "$WINDOW"
  xdotool windowactivate --sync "$WINDOW"
  check_window_at_scale "$scale"
  if ((scale == 2)) && [ -n "${DPI_SCREENSHOT:-}" ]; then
    import -window root "$DPI_SCREENSHOT" 2>/dev/null || true
  fi
  # The help, opened with its accelerator, whole on the screen; Escape closes it.
  press_in "$WINDOW" alt+c  # the key that bears С
  help=$(wait_for_window 'Аюрведический тест — справка' 5) ||
    fail "Alt+С did not open the help at scale $scale"
  check_whole "$help" "the help at scale $scale"
  press_in "$help" Escape
done

answer_to_the_end
kill "$APP_PID"
echo "PASS: Xft/DPI up and down while running: the window, an open box and the help whole on the screen at each scale; 192 answers taken"
