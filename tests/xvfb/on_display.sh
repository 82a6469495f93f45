#!/usr/bin/env bash
# Runs a command on a private Xvfb display with Qt's X11 platform, so that tests see what Qt
# does on a real desktop: its platform theme follows XDG_CURRENT_DESKTOP or
# QT_QPA_PLATFORMTHEME, as in a user's session.
set -euo pipefail

lib=$(cd "$(dirname "$0")/../lib" && pwd)
source "$lib/require_tools.sh"
source "$lib/x_server.sh"
require_tools Xvfb

work=$(mktemp -d)
XVFB_PID=
trap '[ -z "$XVFB_PID" ] || kill "$XVFB_PID" 2>/dev/null || true; rm -rf "$work"' EXIT
start_xvfb "$work" || exit 1
export QT_QPA_PLATFORM=xcb
"$@"
