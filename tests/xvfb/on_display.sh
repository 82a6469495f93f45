#!/usr/bin/env bash
# Runs a command on a private Xvfb display with Qt's X11 platform, so that tests see what Qt
# does on a real desktop: its platform theme follows XDG_CURRENT_DESKTOP or
# QT_QPA_PLATFORMTHEME, as in a user's session.
set -euo pipefail

if ! command -v Xvfb >/dev/null; then
  echo "SKIPPED: Xvfb is not installed (make deps installs it)"
  exit 77
fi

work=$(mktemp -d)
# -noreset: a client connecting while the server resets after its last client left is refused.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")"; exit 1; }

export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
"$@"
