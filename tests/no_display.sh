#!/usr/bin/env bash
# Started where no display can be reached, the program prints one line saying so, in Russian
# and English, and ends with status 1 instead of Qt's abort.
# Usage: no_display.sh PROGRAM
set -uo pipefail
PROGRAM=${1:?usage: $0 PROGRAM}
EXPECTED='ayurtest: нужен графический сеанс, а дисплей недоступен (DISPLAY, WAYLAND_DISPLAY) / ayurtest needs a graphical session, but no display could be reached'

# An X display number nobody serves.
free_display=
for n in $(seq 990 999); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
    free_display=":$n"
    break
  fi
done
[ -n "$free_display" ] || { echo "FAIL: no free display number"; exit 1; }

RUNTIME=$(mktemp -d)
trap 'rm -rf "$RUNTIME"' EXIT
chmod 700 "$RUNTIME"

# name | environment given on top of one without any display or platform choice
cases=(
  "nothing set|"
  "DISPLAY names no server|DISPLAY=$free_display"
  "Wayland session without a compositor|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=ayurtest-none XDG_RUNTIME_DIR=$RUNTIME"
  "xcb asked for, no DISPLAY|QT_QPA_PLATFORM=xcb"
)
failed=0
for entry in "${cases[@]}"; do
  name=${entry%%|*}
  extra=${entry#*|}
  # shellcheck disable=SC2086 # the extra assignments are meant to be split
  output=$(timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    $extra "$PROGRAM" 2>&1)
  status=$?
  if [ "$status" != 1 ] || [ "$output" != "$EXPECTED" ]; then
    echo "FAIL [$name]: status $status, printed:"
    printf '%s\n' "$output"
    failed=1
  else
    echo "ok [$name]: status 1 and the one line"
  fi
done
# A platform that does not exist is not a missing display: Qt's own explanation must still
# come through, and not the line above.
output=$(timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=no-such-platform \
  "$PROGRAM" 2>&1)
status=$?
if [ "$status" = 0 ] || [[ "$output" == *"graphical session"* ]] ||
  [[ "$output" != *'Could not find the Qt platform plugin "no-such-platform"'* ]]; then
  echo "FAIL [misnamed platform]: status $status, printed:"
  printf '%s\n' "$output"
  failed=1
else
  echo "ok [misnamed platform]: Qt's own explanation, status $status"
fi
exit $failed
