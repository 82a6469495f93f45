#!/usr/bin/env bash
# The real window: exact title, client size, centred on the screen; Exit ends the program at
# once with status 0.
source "$(dirname "$0")/xvfb_lib.sh"

start_program
# Both titles, whatever locale the program was started in: window managers read one or the
# other.
[ "$(net_wm_name "$WINDOW")" = "$TITLE" ] || fail "title is '$(net_wm_name "$WINDOW")'"
[ "$(wm_name "$WINDOW")" = "$TITLE" ] || fail "legacy title is '$(wm_name "$WINDOW")'"

info=$(xwininfo -id "$WINDOW")
width=$(awk '/Width:/ {print $2}' <<<"$info")
height=$(awk '/Height:/ {print $2}' <<<"$info")
left=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
top=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
[ "$width x $height" = "592 x 338" ] || fail "client area is $width x $height"
[ $((left * 2 + width - SCREEN_W)) -le 2 ] && [ $((left * 2 + width - SCREEN_W)) -ge -2 ] ||
  fail "not centred horizontally: left $left"
[ $((top * 2 + height - SCREEN_H)) -le 2 ] && [ $((top * 2 + height - SCREEN_H)) -ge -2 ] ||
  fail "not centred vertically: top $top"

# What the window asks of a window manager (Motif hints: flags, functions, decorations):
# resizing, moving, minimizing and closing, but no maximizing.
read -r _ functions decorations _ < <(xprop -id "$WINDOW" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
(((functions & 0x10) == 0 && (decorations & 0x40) == 0)) || fail "maximizing is offered"
(((functions & 0x2e) == 0x2e)) || fail "resize, move, minimize or close is missing: $functions"

click_exit
wait_for_exit 1 || fail "the program was still running a second after Exit"
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS; it said: $(cat "$WORK/program.log")"
echo "PASS: window $width x $height at $left,$top titled '$TITLE'; Exit ended it with status 0"
