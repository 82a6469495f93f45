#!/usr/bin/env bash
# Installs the build into a fresh prefix and runs the installed program: it must find its
# help file in the shared data folder, and the desktop entry and icons must be in place.
# Usage: installed_program.sh CMAKE BUILD_DIR
source "$(dirname "$0")/xvfb_lib.sh" ""
CMAKE=${1:?usage: $0 CMAKE BUILD_DIR}
BUILD=${2:?usage: $0 CMAKE BUILD_DIR}

PREFIX="$WORK/prefix"
"$CMAKE" --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" || fail "install failed"
for file in bin/ayurtest share/ayurtest/Zarmi.hlp share/applications/ayurtest.desktop \
  share/icons/hicolor/32x32/apps/ayurtest.png share/icons/hicolor/256x256/apps/ayurtest.png; do
  [ -f "$PREFIX/$file" ] || fail "not installed: $file"
done
grep -qx 'Categories=Education;' "$PREFIX/share/applications/ayurtest.desktop" ||
  fail "the desktop entry is not in the Education category"
grep -qx 'Name=Аюрведический тест' "$PREFIX/share/applications/ayurtest.desktop" ||
  fail "the desktop entry lacks its Russian name"

# Started from somewhere else entirely, as a menu would start it.
cd /
PROGRAM="$PREFIX/bin/ayurtest"
start_program
click_help
wait_for_window 'Аюрведический тест — справка' 5 >/dev/null ||
  fail "the installed program did not show its help file"
# The viewer sits over the main window; bring the main window back up to reach Exit.
xdotool windowraise "$WINDOW" windowfocus --sync "$WINDOW"
click_exit
wait_for_exit 2 || fail "the installed program did not end after Exit"
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS; it said: $(cat "$WORK/program.log")"
echo "PASS: installed into $PREFIX; the program found its help and ended with status 0"
