#!/usr/bin/env bash
# The page heard through the Orca screen reader: a private X desktop with the accessibility bus,
# speech into ALSA's null device and Orca logging what it says; then spoken.test.mjs takes the
# page through Chromium in that desktop and checks what was said. Usage: screen_reader.sh SITE
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
shared=$here/../screen_reader
source "$here/../lib/require_tools.sh"
source "$here/../lib/x_server.sh"

# Runs once more where the first run fails. Orca 43 sometimes says nothing for a focus change
# that reaches it late (Tab to OK after the statement was read, when Orca was slow or the key
# came after a pause): a gap still being looked into for the web edition. Two failures in a
# row still fail the check.
if [ -z "${AYURTEST_RETRY:-}" ]; then
  status=0
  AYURTEST_RETRY=1 bash "$0" "$@" || status=$?
  if [ "$status" = 0 ] || [ "$status" = 77 ]; then exit "$status"; fi
  echo "web_screen_reader: the first run failed (status $status); running once more"
  AYURTEST_RETRY=2 exec bash "$0" "$@"
fi

if [ -z "${WEB_SPOKEN_INNER:-}" ]; then
  require_tools Xvfb openbox xprop dbus-run-session speech-dispatcher node \
    /usr/libexec/at-spi-bus-launcher
  if [ ! -d /usr/lib/python3/dist-packages/orca ]; then
    echo "SKIPPED: the orca screen reader is not installed (make deps installs it)"
    exit 77
  fi
  export WEB_SPOKEN_INNER=1
  exec dbus-run-session -- "$0" "$@"
fi

SITE=$(readlink -f "${1:?usage: $0 SITE}")
WORK=$(mktemp -d)
export HOME=$WORK/home XDG_RUNTIME_DIR=$WORK/run XDG_CONFIG_HOME=$WORK/home/.config \
  XDG_CACHE_HOME=$WORK/home/.cache XDG_DATA_HOME=$WORK/home/.local/share
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR" "$XDG_CACHE_HOME" \
  "$XDG_DATA_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
cp "$shared/speechd.conf" "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
export LANG=C.UTF-8 LC_ALL=C.UTF-8

PIDS=()
XVFB_PID=
WM_PID=
cleanup() {
  local speechd pid
  speechd=$(cat "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null || true)
  for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do kill "${PIDS[i]}" 2>/dev/null || true; done
  # Orca busy with a backlog of events ignores TERM.
  sleep 0.3
  for pid in "${PIDS[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  for pid in "$WM_PID" "$XVFB_PID"; do
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  done
  if [ -n "$speechd" ]; then
    kill "$speechd" 2>/dev/null || true
    sleep 0.3
    kill -9 "$speechd" 2>/dev/null || true
  fi
  [ -z "${AYURTEST_ORCA_KEEP:-}" ] || cp "$WORK/orca.log" "$AYURTEST_ORCA_KEEP" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

start_xvfb "$WORK" || exit 1
start_wm openbox "$WORK/wm.log" || exit 1

gsettings set org.gnome.desktop.interface toolkit-accessibility true 2>/dev/null || true
gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true 2>/dev/null || true
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
PIDS+=($!)
for _ in $(seq 200); do
  xprop -root AT_SPI_BUS 2>/dev/null | grep -q unix && break
  sleep 0.05
done

LOG=$WORK/orca.log
started() { grep -q -e "Startup complete" -e "Starting Atspi main event loop" "$LOG" 2>/dev/null; }
/usr/bin/python3 "$shared/start_orca.py" "$LOG" "$WORK/orca-settings" >"$WORK/orca.out" 2>&1 &
PIDS+=($!)
for _ in $(seq 120); do
  started && break
  sleep 0.25
done
started ||
  { echo "FAIL: the screen reader did not start: $(tail -n 5 "$WORK/orca.out")"; exit 1; }

AYURTEST_WEB_SITE=$SITE AYURTEST_ORCA_LOG=$LOG node --test "$here/spoken.test.mjs"
