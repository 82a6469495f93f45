#!/usr/bin/env bash
# Builds the Debian package afresh from the build tree, as `make package` does, and runs
# lintian on it: no error and no warning may remain. Info tags are listed, not failed.
# Usage: lintian.sh CPACK BUILD_DIR
set -euo pipefail
CPACK=${1:?usage: $0 CPACK BUILD_DIR}
BUILD=${2:?usage: $0 CPACK BUILD_DIR}

source "$(dirname "$0")/../lib/require_tools.sh"
require_tools lintian dpkg-deb dpkg-shlibdeps

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

"$CPACK" -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK" >"$WORK/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$WORK/cpack.log")"
DEB=$(ls "$WORK"/*.deb 2>/dev/null | head -n1)
[ -n "$DEB" ] || fail "cpack made no .deb: $(cat "$WORK/cpack.log")"
echo "package: $(basename "$DEB")"

# What the package must carry beyond the program; lintian looks at their contents.
dpkg-deb -c "$DEB" | awk '{print $6}' >"$WORK/contents"
for file in ./usr/bin/ayurtest ./usr/share/man/man1/ayurtest.1.gz \
  ./usr/share/doc/ayurtest/copyright ./usr/share/doc/ayurtest/changelog.gz \
  ./usr/share/metainfo/org.ayurtest.ayurtest.metainfo.xml ./usr/share/applications/ayurtest.desktop \
  ./usr/share/ayurtest/Zarmi.hlp; do
  grep -qx -- "$file" "$WORK/contents" || fail "not in the package: $file"
done
dpkg-deb -f "$DEB" Maintainer | grep -q '@ayurtest\.org>$' ||
  fail "maintainer is not the project's: $(dpkg-deb -f "$DEB" Maintainer)"

# --fail-on makes errors and warnings, and only those, end lintian with a non-zero status.
status=0
lintian --info --display-info --fail-on error,warning "$DEB" >"$WORK/lintian.log" 2>&1 || status=$?
cat "$WORK/lintian.log"
[ "$status" = 0 ] || fail "lintian reported errors or warnings (status $status)"
if grep -E '^[EW]: ' "$WORK/lintian.log"; then
  fail "lintian printed errors or warnings"
fi
echo "PASS: lintian reports no error and no warning on $(basename "$DEB")"
