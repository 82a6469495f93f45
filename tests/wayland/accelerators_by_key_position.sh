#!/usr/bin/env bash
# Alt+Н, Alt+С and Alt+В on Wayland go by the key that bears the letter, whichever group of a
# two-layout keyboard is active (KEYBOARD_LAYOUTS=us,ru: the Latin group, where those keys
# type Y, C and D; ru,us: the Russian one; with KEYBOARD_VARIANTS=,phonetic those are N, S and
# W), and with a Russian layout alone (ru), where Qt matches no Ctrl+W. The program runs on Qt's
# Wayland platform under a headless sway; the keys are pressed by their position through a
# virtual keyboard with the standard keymap of those layouts, as a physical keyboard sends them.
# New test after a finished test brings OK back, Help opens the help (closed by Escape or Ctrl
# and the key of W) and Exit ends the program.
# $1 is the program, $2 the virtual keyboard (press_keys).
PROGRAM=$1
PRESS_KEYS=$2
LAYOUTS=${KEYBOARD_LAYOUTS:-us,ru}
VARIANTS=${KEYBOARD_VARIANTS:-}
# The keys (by position) that bear Н, С and В, and W; on a phonetic Russian layout those are N,
# S and W, and D, the key of В on a standard one, bears Д and must do nothing ($STRAY).
if [[ "$VARIANTS" == *phonetic* ]]; then
  KEY_NEW_TEST=AB06 KEY_HELP=AC02 KEY_EXIT=AD02 STRAY=AC03
else
  KEY_NEW_TEST=AD06 KEY_HELP=AB03 KEY_EXIT=AC03 STRAY=
fi
TITLE='Аюрведический тест'

source "$(dirname "$0")/wayland_lib.sh"
require_tools sway swaymsg

printf '%s\n' 'xwayland disable' 'output * resolution 1280x1024' >"$WORK/config"
# sway refuses to run as root; there it runs as an unprivileged user of a user namespace of
# its own, and its sockets stay ours to use.
AS_USER=()
[ "$(id -u)" != 0 ] || AS_USER=(unshare --user --map-user=65534 --map-group=65534)
env -u DISPLAY -u WAYLAND_DISPLAY WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
  WLR_RENDERER=pixman ${AS_USER[@]+"${AS_USER[@]}"} sway --config "$WORK/config" \
  >"$WORK/sway.log" 2>&1 &
SWAY_PID=$!
PIDS+=("$SWAY_PID")
for _ in $(seq 200); do
  SWAYSOCK=$(find "$XDG_RUNTIME_DIR" -name 'sway-ipc.*.sock' | head -n1)
  [ -n "$SWAYSOCK" ] && break
  kill -0 "$SWAY_PID" 2>/dev/null || fail "sway ended: $(cat "$WORK/sway.log")"
  sleep 0.05
done
[ -n "$SWAYSOCK" ] || fail "sway opened no socket: $(cat "$WORK/sway.log")"
WAYLAND_DISPLAY=$(find "$XDG_RUNTIME_DIR" -name 'wayland-*' -type s -printf '%f\n' | head -n1)
export SWAYSOCK WAYLAND_DISPLAY

# The titles of the windows sway shows.
titles() { swaymsg -t get_tree | sed -n 's/^ *"name": "\(.*\)",\?$/\1/p'; }
# Waits up to $2 seconds for a window titled $1.
wait_for_title() {
  local deadline=$((SECONDS + ${2:-5}))
  while ((SECONDS <= deadline)); do
    titles | grep -qxF "$1" && return 0
    sleep 0.05
  done
  return 1
}
wait_until_gone() {
  local deadline=$((SECONDS + 5))
  while ((SECONDS <= deadline)); do
    titles | grep -qxF "$1" || return 0
    sleep 0.05
  done
  return 1
}

env -u DISPLAY QT_QPA_PLATFORM=wayland "$PROGRAM" >"$WORK/program.log" 2>&1 &
APP_PID=$!
PIDS+=("$APP_PID")
wait_for_title "$TITLE" 10 || fail "the window did not appear: $(cat "$WORK/program.log")"

coproc KEYS { "$PRESS_KEYS" "$LAYOUTS" "$VARIANTS" 2>&1; }
PIDS+=("$KEYS_PID")
# Presses the chords given (XKB key names) and waits until the compositor has them.
press() {
  local reply
  echo "$*" >&"${KEYS[1]}"
  read -r -t 30 reply <&"${KEYS[0]}" || reply="no answer"
  [ "$reply" = done ] || fail "the virtual keyboard failed: $reply"
}

# Presses Enter up to $1 times until OK with nothing chosen shows its error, which Escape then
# dismisses; fails with $2 if it never shows.
enter_until_error() {
  for _ in $(seq "$1"); do
    press RTRN
    wait_for_title Error 1 && break
  done
  titles | grep -qxF Error || fail "$2"
  press ESC
  wait_until_gone Error || fail "Escape did not dismiss the error message"
}

# A new keyboard takes the compositor a moment to settle, and keys before that are lost.
enter_until_error 20 "Enter with nothing chosen showed no error"

if [ -n "$STRAY" ]; then
  press "LALT+$STRAY"
  sleep 0.5
  kill -0 "$APP_PID" 2>/dev/null || fail "alt and the key $STRAY, which bears no accelerator here, ended the program"
fi

# A finished test: the digits' and Enter's keys, 192 answers; the end message only after the
# last.
digits=(AE10 AE01 AE02 AE03 AE04)
answers=()
for i in $(seq 191); do answers+=("${digits[i % 5]}" RTRN); done
press "${answers[@]}"
! titles | grep -qxF Information || fail "the test ended before the 192nd answer"
press AE02 RTRN
wait_for_title Information 10 || fail "no end message after 192 answers"
press RTRN
wait_until_gone Information || fail "Enter did not dismiss the end message"

# The button clicks a moment after its accelerator, as a pressed button does; Enter with
# nothing chosen then brings the error message, and does nothing before.
press "LALT+$KEY_NEW_TEST"
enter_until_error 10 "alt and the key of Н did not start a new test"

# The help closes with Escape and with Ctrl and the key of W (Ц in the Russian group), and the
# keys go to the main window again.
for close in ESC LCTL+AD02; do
  press "LALT+$KEY_HELP"
  wait_for_title "$TITLE — справка" 5 || fail "alt and the key of С did not open the help"
  press "$close"
  wait_until_gone "$TITLE — справка" || fail "$close did not close the help"
done

press "LALT+$KEY_EXIT"
for _ in $(seq 100); do
  kill -0 "$APP_PID" 2>/dev/null || break
  sleep 0.02
done
! kill -0 "$APP_PID" 2>/dev/null || fail "alt and the key of В did not end the program"
status=0
wait "$APP_PID" || status=$?
[ "$status" = 0 ] || fail "exit status $status; it said: $(cat "$WORK/program.log")"
echo "PASS: on Wayland with the layouts $LAYOUTS ($VARIANTS), the keys of Н, С and В with alt started a" \
  "new test, opened the help (closed by Escape and by Ctrl+W) and ended the program"
