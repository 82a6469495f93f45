#!/usr/bin/env bash
# The program under a Wayland compositor (Weston, headless, rendering with pixman): it runs
# natively on Qt's Wayland platform, draws its first frame with nothing on its error stream,
# and Exit ends it with status 0. $1 is the program's start-up built to press Exit after its
# first frame.
PROGRAM=$1

source "$(dirname "$0")/wayland_lib.sh"
require_tools weston

SOCKET="ayurtest-$$"
weston --backend=headless-backend.so --use-pixman --socket="$SOCKET" --idle-time=0 --no-config \
  >"$WORK/weston.log" 2>&1 &
WESTON_PID=$!
PIDS+=("$WESTON_PID")
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/$SOCKET" ] && break
  kill -0 "$WESTON_PID" 2>/dev/null || fail "weston ended: $(cat "$WORK/weston.log")"
  sleep 0.05
done
[ -S "$XDG_RUNTIME_DIR/$SOCKET" ] || fail "weston opened no socket: $(cat "$WORK/weston.log")"

# In the sanitizer build, LeakSanitizer's list of the suppressions it used is no warning of
# the program's: it stays off the error stream (a leak still fails the exit status).
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"
status=0
env -u DISPLAY -u QT_QPA_PLATFORMTHEME -u QT_SCALE_FACTOR WAYLAND_DISPLAY="$SOCKET" \
  QT_QPA_PLATFORM=wayland timeout 30 "$PROGRAM" >"$WORK/out" 2>"$WORK/err" || status=$?

[ "$status" = 0 ] || fail "exit status $status; it said: $(cat "$WORK/out" "$WORK/err")"
grep -q '^first frame on wayland: 592x338$' "$WORK/out" ||
  fail "no first frame on Wayland: $(cat "$WORK/out")"
[ ! -s "$WORK/err" ] || fail "warnings on the error stream: $(cat "$WORK/err")"
echo "PASS: $(cat "$WORK/out"); Exit ended the program with status 0 and no warnings"
