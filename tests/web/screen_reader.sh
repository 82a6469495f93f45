#!/usr/bin/env bash
# The page heard through the Orca screen reader: a private X desktop with the accessibility bus,
# speech into ALSA's null device and Orca logging what it says; then spoken.test.mjs takes the
# page through Chromium in that desktop and checks what was said. Usage: screen_reader.sh SITE
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)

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

source "$here/../lib/orca_desktop.sh"
require_tools node
orca_desktop_session "$0" "$@"

SITE=$(readlink -f "${1:?usage: $0 SITE}")
orca_desktop_start

AYURTEST_WEB_SITE=$SITE AYURTEST_ORCA_LOG=$LOG node --test "$here/spoken.test.mjs"
