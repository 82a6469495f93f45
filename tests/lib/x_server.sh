# shellcheck shell=bash
# Sourced by the checks that need an X desktop: a private Xvfb server and a window manager on
# it. Each function prints a FAIL line and returns 1 when its part does not start.

# Starts Xvfb at size $2 (default 1280x1024), its files in folder $1; sets XVFB_PID and
# exports DISPLAY.
start_xvfb() {
  local folder=$1 size=${2:-1280x1024}
  # Xvfb picks a free display and writes its number to fd 3. Without -noreset it resets
  # whenever its last client leaves (setxkbmap, xprop), and a client connecting just then is
  # refused.
  Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp 3>"$folder/display" \
    2>"$folder/xvfb.log" &
  XVFB_PID=$!
  for _ in $(seq 200); do
    [ -s "$folder/display" ] && break
    sleep 0.05
  done
  if [ ! -s "$folder/display" ]; then
    echo "FAIL: Xvfb did not start: $(cat "$folder/xvfb.log")"
    return 1
  fi
  DISPLAY=":$(head -n1 "$folder/display")"
  export DISPLAY
}

# Starts window manager $1 on the display, its output in file $2, and waits until it manages
# the screen; sets WM_PID.
start_wm() {
  local wm=$1 log=$2
  "$wm" --sm-disable >"$log" 2>&1 &
  WM_PID=$!
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  echo "FAIL: the window manager $wm did not start: $(cat "$log")"
  return 1
}
