# Shared by the real-window checks: a private Xvfb server, the program under it, and helpers
# that click and type as a person would. Source it with the program's path as $1, or set
# PROGRAM before calling start_program.
#
# The environment the checks run in is set from outside (tests/CMakeLists.txt):
#   XVFB_WM=openbox          a window manager manages the windows
#   XVFB_LAYOUT=fr[:variant] the keyboard layout, as setxkbmap takes it
#   XDG_CURRENT_DESKTOP, LANG, LC_ALL, ...  passed on to the program as they are
set -euo pipefail

PROGRAM=${1:-}
TITLE='Аюрведический тест'
SCREEN_W=${SCREEN_W:-1280}
SCREEN_H=${SCREEN_H:-1024}

LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")/../lib" && pwd)
source "$LIB/require_tools.sh"
source "$LIB/x_server.sh"
require_tools Xvfb xdotool xwininfo xprop ${XVFB_WM:-} ${XVFB_LAYOUT:+setxkbmap}

# The program runs in the caller's locale, whatever it is (none at all, say); the checks' own
# tools read titles in UTF-8.
PROGRAM_LOCALE=()
for variable in LANG LC_ALL LC_CTYPE LANGUAGE; do
  [ -n "${!variable+set}" ] && PROGRAM_LOCALE+=("$variable=${!variable}")
done
export LC_ALL=C.UTF-8

WORK=$(mktemp -d)
XVFB_PID=
WM_PID=
APP_PID=
cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

start_xvfb "$WORK" "${SCREEN_W}x${SCREEN_H}" || exit 1
unset QT_QPA_PLATFORM

if [ -n "${XVFB_LAYOUT:-}" ]; then
  layout=(-layout "${XVFB_LAYOUT%%:*}")
  [[ "$XVFB_LAYOUT" == *:* ]] && layout+=(-variant "${XVFB_LAYOUT#*:}")
  setxkbmap "${layout[@]}" || fail "setxkbmap could not set the layout $XVFB_LAYOUT"
fi

# Starts the window manager named by XVFB_WM, or the one given as $1.
start_window_manager() {
  local wm=${1:-${XVFB_WM:-}}
  [ -n "$wm" ] && [ -z "$WM_PID" ] || return 0
  start_wm "$wm" "$WORK/wm.log" || exit 1
}
start_window_manager

start_program() {
  [ -x "$PROGRAM" ] || fail "no program at '$PROGRAM'"
  env -u LANG -u LC_ALL -u LC_CTYPE -u LANGUAGE ${PROGRAM_LOCALE[@]+"${PROGRAM_LOCALE[@]}"} \
    "$PROGRAM" >"$WORK/program.log" 2>&1 &
  APP_PID=$!
  WINDOW=$(wait_for_window "$TITLE" "${WINDOW_WAIT:-10}") ||
    fail "the window did not appear within ${WINDOW_WAIT:-10} s"
  # Without a window manager nobody gives the window the keyboard; with one, make sure.
  xdotool windowfocus --sync "$WINDOW"
}

# The program's visible windows titled $1, found by the program's process and the title a
# window manager shows (UTF-8), not by the locale-dependent legacy title.
windows_titled() {
  local window
  for window in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
    [ "$(net_wm_name "$window")" = "$1" ] && echo "$window"
  done
  return 0
}

# Waits up to $2 seconds for a visible window titled $1 and prints its id.
wait_for_window() {
  local deadline=$((SECONDS + ${2:-5})) found
  while ((SECONDS <= deadline)); do
    found=$(windows_titled "$1" | head -n1)
    if [ -n "$found" ]; then
      echo "$found"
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
    [ -z "$(windows_titled Information)" ] ||
      fail "the end message came after only $1 answers"
  fi
}

# Answers every statement from the $1-th (default 1) to the last with a digit and Enter, then
# dismisses the end message: the window is then showing the totals. The digit is $2 for every
# statement, or by default the statement's number mod 5.
finish_test_by_keyboard() {
  local i
  for i in $(seq "${1:-1}" 192); do
    press "${2:-$((i % 5))}" Return
    check_not_ended_after "$i"
  done
  dismiss_end_message
  xdotool windowfocus --sync "$WINDOW"
}

# For the checks that change the desktop under the window between answers: answers the next
# statement with a digit (the answers so far, mod 5) and Enter, giving the window the keyboard
# first, since a change may have moved it. ANSWERS counts the answers.
ANSWERS=0
answer_next() {
  xdotool windowfocus --sync "$WINDOW"
  press $((ANSWERS % 5)) Return
  ANSWERS=$((ANSWERS + 1))
}
# Answers with answer_next to the last statement, then dismisses the end message.
answer_to_the_end() {
  while ((ANSWERS < 192)); do
    answer_next
    check_not_ended_after "$ANSWERS"
  done
  dismiss_end_message
}

# The frame of window $1 in screen pixels, and its client area: x y width height cw ch. The
# frame is the client area grown by the window manager's frame extents.
frame_geometry() {
  local info extents left right top bottom x y w h
  info=$(xwininfo -id "$1")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
  read -r left right top bottom <<<"${extents:-0 0 0 0}"
  x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
  y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
  w=$(awk '/Width:/ {print $2}' <<<"$info")
  h=$(awk '/Height:/ {print $2}' <<<"$info")
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom)) $w $h"
}

# Waits (up to 4 seconds) until frame_geometry of window $1 holds still, and prints it: the
# program places a window again once the window manager has framed it.
settled_geometry() {
  local previous='' current
  for _ in $(seq 40); do
    sleep 0.1
    current=$(frame_geometry "$1")
    [ "$current" = "$previous" ] && break
    previous=$current
  done
  echo "$current"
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

# The title a window manager shows for window $1, and the legacy one older window managers
# and tools read.
net_wm_name() { xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/.*= "\(.*\)"$/\1/p'; }
wm_name() { xprop -id "$1" WM_NAME 2>/dev/null | sed -n 's/.*= "\(.*\)"$/\1/p'; }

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
    [ -n "$(windows_titled "$1")" ] || return 0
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
