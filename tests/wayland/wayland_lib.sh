# shellcheck shell=bash
# Shared by the Wayland checks: a work folder, removed at exit together with the processes
# listed in PIDS; fail(); and a private runtime directory, as a login session gives, where the
# compositor's sockets live and nothing else may read them.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/require_tools.sh"

WORK=$(mktemp -d)
PIDS=()
cleanup() {
  local pid
  for pid in ${PIDS[@]+"${PIDS[@]}"}; do
    kill "$pid" 2>/dev/null || true
  done
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
