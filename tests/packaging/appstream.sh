#!/usr/bin/env bash
# Installs the build into a fresh prefix and validates the AppStream description there without
# the network; what it refers to must be installed beside it.
# Usage: appstream.sh CMAKE BUILD_DIR
set -euo pipefail
CMAKE=${1:?usage: $0 CMAKE BUILD_DIR}
BUILD=${2:?usage: $0 CMAKE BUILD_DIR}

source "$(dirname "$0")/../lib/require_tools.sh"
require_tools appstreamcli

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

"$CMAKE" --install "$BUILD" --prefix "$WORK/usr" >"$WORK/install.log" ||
  fail "install failed: $(cat "$WORK/install.log")"
METAINFO="$WORK/usr/share/metainfo/org.ayurtest.ayurtest.metainfo.xml"
[ -f "$METAINFO" ] || fail "not installed: share/metainfo/org.ayurtest.ayurtest.metainfo.xml"
# --strict: a warning fails as an error would; --pedantic: so does any remark.
status=0
appstreamcli validate --no-net --pedantic --strict "$METAINFO" >"$WORK/validate.log" 2>&1 ||
  status=$?
cat "$WORK/validate.log"
if [ "$status" != 0 ]; then
  # AppStream before 1.0 (Debian 12) does not know the <developer> element that 1.0 (Debian 13)
  # requires in place of <developer_name>, and remarks on it; that remark alone is let through.
  version=$(appstreamcli --version | sed -n 's/^AppStream version: *//p')
  remarks=$(grep -E '^[EWIP]: ' "$WORK/validate.log" || true)
  if dpkg --compare-versions "$version" lt 1.0 &&
    [ "$(grep -vc ': unknown-tag developer$' <<<"$remarks")" = 0 ]; then
    echo "(AppStream $version predates <developer>: its unknown-tag remark is expected)"
  else
    fail "the metainfo file is not valid"
  fi
fi
# validate-tree is not used: it would look for the whole desktop tree of a distribution. Its
# checks that bear on this package, by hand:
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$METAINFO")
[ -n "$launchable" ] || fail "no desktop-id launchable"
[ -f "$WORK/usr/share/applications/$launchable" ] || fail "launchable $launchable is not installed"
binary=$(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$METAINFO")
[ -x "$WORK/usr/bin/$binary" ] || fail "provided binary $binary is not installed"
icon=$(sed -n 's/^Icon=//p' "$WORK/usr/share/applications/$launchable")
ls "$WORK"/usr/share/icons/hicolor/*/apps/"$icon".png >/dev/null 2>&1 ||
  fail "icon $icon of $launchable is not installed"
echo "PASS: AppStream metainfo valid; its desktop entry, program and icon are installed"
