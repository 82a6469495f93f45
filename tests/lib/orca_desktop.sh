# shellcheck shell=bash
# Sourced by the checks that listen to the Orca screen reader: a private X desktop with a window
# manager, the accessibility bus, speech into ALSA's null device, and Orca logging what it says.
# Everything lives in a folder of its own, gone with the check.
#
#   orca_desktop_session "$0" "$@"   first: skips where a part is missing, else runs the script
#                                    again inside a session bus of its own, gone with it
#   orca_desktop_start               the desktop and Orca; sets WORK and LOG (Orca's log)
# PIDS collects what the script starts, ended last first on exit. AYURTEST_ORCA_KEEP, if set,
# names a file to keep Orca's log in.
set -euo pipefail

ORCA_DESKTOP_LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$ORCA_DESKTOP_LIB/require_tools.sh"
source "$ORCA_DESKTOP_LIB/x_server.sh"

orca_desktop_session() {
  [ -z "${ORCA_DESKTOP_INNER:-}" ] || return 0
  require_tools Xvfb openbox xdotool xprop dbus-run-session speech-dispatcher \
    /usr/libexec/at-spi-bus-launcher
  if [ ! -d /usr/lib/python3/dist-packages/orca ]; then
    echo "SKIPPED: the orca screen reader is not installed (make deps installs it)"
    exit 77
  fi
  export ORCA_DESKTOP_INNER=1
  exec dbus-run-session -- "$@"
}

PIDS=()
XVFB_PID=
WM_PID=
WORK=
LOG=
orca_desktop_stop() {
  local speechd pid
  [ -n "$WORK" ] || return 0
  speechd=$(cat "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null || true)
  for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do kill "${PIDS[i]}" 2>/dev/null || true; done
  # Orca busy with a backlog of events ignores TERM.
  sleep 0.3
  for pid in "${PIDS[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  for pid in "$WM_PID" "$XVFB_PID"; do
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  done
  # speech-dispatcher may ignore TERM while its audio is stuck.
  if [ -n "$speechd" ]; then
    kill "$speechd" 2>/dev/null || true
    sleep 0.3
    kill -9 "$speechd" 2>/dev/null || true
  fi
  [ -z "${AYURTEST_ORCA_KEEP:-}" ] || cp "$LOG" "$AYURTEST_ORCA_KEEP" 2>/dev/null || true
  rm -rf "$WORK"
}

orca_desktop_start() {
  WORK=$(mktemp -d)
  trap orca_desktop_stop EXIT
  # Speech settings and state of its own: an earlier run's stuck speech-dispatcher must not be
  # found again.
  export HOME=$WORK/home XDG_RUNTIME_DIR=$WORK/run XDG_CONFIG_HOME=$WORK/home/.config \
    XDG_CACHE_HOME=$WORK/home/.cache XDG_DATA_HOME=$WORK/home/.local/share
  mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR" "$XDG_CACHE_HOME" \
    "$XDG_DATA_HOME"
  chmod 700 "$XDG_RUNTIME_DIR"
  cp "$ORCA_DESKTOP_LIB/../screen_reader/speechd.conf" \
    "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
  export LANG=C.UTF-8 LC_ALL=C.UTF-8

  start_xvfb "$WORK" || exit 1
  start_wm openbox "$WORK/wm.log" || exit 1

  # What a desktop does when its screen reader is on.
  gsettings set org.gnome.desktop.interface toolkit-accessibility true 2>/dev/null || true
  gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true 2>/dev/null || true
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  PIDS+=($!)
  for _ in $(seq 200); do
    xprop -root AT_SPI_BUS 2>/dev/null | grep -q unix && break
    sleep 0.05
  done

  LOG=$WORK/orca.log
  /usr/bin/python3 "$ORCA_DESKTOP_LIB/../screen_reader/start_orca.py" "$LOG" \
    "$WORK/orca-settings" >"$WORK/orca.out" 2>&1 &
  PIDS+=($!)
  for _ in $(seq 120); do
    orca_started && return 0
    sleep 0.25
  done
  echo "FAIL: the screen reader did not start: $(tail -n 5 "$WORK/orca.out")"
  exit 1
}

# Orca 43 logs "Startup complete" once it listens; Orca 48 logs that it starts its event loop.
orca_started() { grep -q -e "Startup complete" -e "Starting Atspi main event loop" "$LOG" 2>/dev/null; }
