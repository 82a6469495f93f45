# Shared by the real-window checks: a private Xvfb server, the program under it, and helpers
# that click and type as a person would. Source it with the program's path as $1, or set
# PROGRAM before calling start_program.
set -euo pipefail

PROGRAM=${1:-}
TITLE='Аюрведический тест'
SCREEN_W=${SCREEN_W:-1280}
SCREEN_H=${SCREEN_H:-1024}

for tool in Xvfb xdotool xwininfo; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (make deps installs it)"
    exit 77
  fi
done

WORK=$(mktemp -d)
XVFB_PID=
APP_PID=
cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

# Xvfb picks a free display and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 "${SCREEN_W}x${SCREEN_H}x24" -nolisten tcp 3>"$WORK/display" \
  2>"$WORK/xvfb.log" &
XVFB_PID=$!
for _ in $(seq 100); do
  [ -s "$WORK/display" ] && break
  sleep 0.05
done
[ -s "$WORK/display" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
export DISPLAY=":$(head -n1 "$WORK/display")"
unset QT_QPA_PLATFORM

start_program() {
  [ -x "$PROGRAM" ] || fail "no program at '$PROGRAM'"
  "$PROGRAM" >"$WORK/program.log" 2>&1 &
  APP_PID=$!
  WINDOW=$(timeout 10 xdotool search --sync --onlyvisible --name "^${TITLE}\$" | head -n1) ||
    fail "the window did not appear"
  # No window manager runs here, so the program's window is given the keyboard by hand.
  xdotool windowfocus --sync "$WINDOW"
}

# Waits up to $2 seconds for a visible window titled $1 and prints its id.
wait_for_window() {
  local deadline=$((SECONDS + ${2:-5}))
  while ((SECONDS <= deadline)); do
    if xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; then
      return 0
    fi
    sleep 0.05
  done
  return 1
}

# Called after answer $1: at each block's end, lets the window catch up and makes sure the
# test has not ended early.
check_not_ended_after() {
  if (($1 % 64 == 0)) && (($1 < 192)); then
    sleep 0.3
    ! xdotool search --onlyvisible --name '^Information$' >/dev/null 2>&1 ||
      fail "the end message came after only $1 answers"
  fi
}

# Waits for the end message after the 192nd answer, checks its title and dismisses it with
# Enter.
dismiss_end_message() {
  local info
  info=$(wait_for_window Information 10) || fail "no end message after 192 answers"
  [ "$(net_wm_name "$info")" = Information ] ||
    fail "the end message is titled '$(net_wm_name "$info")'"
  press_in "$info" Return
  wait_until_gone Information || fail "Enter did not dismiss the end message"
}

# The title a window manager shows for window $1.
net_wm_name() { xprop -id "$1" _NET_WM_NAME | sed -n 's/.*= "\(.*\)"$/\1/p'; }

# Clicks at a point of the main window's client area.
click_at() {
  xdotool mousemove --window "$WINDOW" "$1" "$2" click 1
}

# Places of the controls in the client area: the scroll box's content starts at (4, 37).
click_option() { click_at 28 $((178 + 19 * $1)); }
click_help() { click_at 432 311; }
click_exit() { click_at 531 311; }
# Keys go to whichever window has the keyboard, as real typing does.
press() { xdotool key "$@"; }
# Gives the keyboard to window $1 (a message box, say), then presses the keys that follow.
press_in() {
  local window=$1
  shift
  xdotool windowfocus --sync "$window" key "$@"
}
# Waits up to 5 seconds for no visible window to be titled $1.
wait_until_gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.05
  done
  return 1
}

# Waits up to $1 seconds for the program to end and sets EXIT_STATUS. Call it directly, not
# in $(...): only this shell can collect its child's status.
EXIT_STATUS=
wait_for_exit() {
  local deadline=$(($(date +%s%N) + $1 * 1000000000))
  while kill -0 "$APP_PID" 2>/dev/null; do
    (($(date +%s%N) < deadline)) || return 1
    sleep 0.02
  done
  EXIT_STATUS=0
  wait "$APP_PID" || EXIT_STATUS=$?
  APP_PID=
}
