#!/usr/bin/env bash
# The Windows build under Wine, beside this machine's build of the same sources on the same
# X server. Both are driven alike, and at each step the Windows window must look as the
# Linux one does (its controls in the same places, the same texts, the same totals):
#   the window at start; OK with no choice ("Не выбран ответ!"); a whole test answered "2" by
#   keys, ending with 128 / 128 / 128; the help, opened from a folder named in Cyrillic;
#   Alt+В by the key that bears it, with the Latin layout, ending with status 0.
# Then the installer installs silently into the Wine prefix, the installed program starts from
# its Start-menu folder's target, and the uninstaller takes everything away again.
#
# Usage: under_wine.sh LINUX_PROGRAM EXPORT_ICONS WINDOWS_DIR
# The Windows files are brought up to date in WINDOWS_DIR first (seconds, once the cross Qt is
# cached); without the cross Qt the check is skipped, since building it takes an hour.
LINUX_PROGRAM=${1:?usage: $0 LINUX_PROGRAM EXPORT_ICONS WINDOWS_DIR}
EXPORT_ICONS=${2:?usage: $0 LINUX_PROGRAM EXPORT_ICONS WINDOWS_DIR}
WINDOWS_DIR=${3:?usage: $0 LINUX_PROGRAM EXPORT_ICONS WINDOWS_DIR}
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
if ! "$ROOT/packaging/windows/build-cross-qt.sh" --cached >/dev/null; then
  echo "SKIPPED: the cross-built Qt for Windows is not cached here; make windows builds it" \
    "(about an hour the first time)"
  exit 77
fi

XVFB_WM=openbox
# A program's first start from a new folder under Wine, on a busy machine, can take a while.
WINDOW_WAIT=60
source "$ROOT/tests/xvfb/xvfb_lib.sh" ""
require_tools wine makensis import compare
trap 'wineserver -k 2>/dev/null || true; cleanup' EXIT

mkdir -p "$WINDOWS_DIR"
WINDOWS_DIR=$(cd "$WINDOWS_DIR" && pwd)
"$ROOT/packaging/windows/make-windows.sh" "$EXPORT_ICONS" "$WINDOWS_DIR" \
  >"$WORK/make-windows.log" 2>&1 || fail "make-windows.sh failed: $(tail -n 20 "$WORK/make-windows.log")"

export WINEPREFIX=$WORK/wine WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko: Wine would offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
wine wineboot --init >"$WORK/wineboot.log" 2>&1 || fail "Wine did not start: $(cat "$WORK/wineboot.log")"
wineserver --wait

# The zip, unpacked where a Russian user might: a folder with a Cyrillic name and a space.
UNPACKED="$WORK/Мои программы"
mkdir -p "$UNPACKED"
(cd "$UNPACKED" && cmake -E tar xf "$WINDOWS_DIR/ayurtest-win64.zip") || fail "the zip did not unpack"

# Starts the Windows program $1 (a path) through Wine, from its own folder.
windows_program() {
  local launcher=$WORK/run-$RANDOM
  printf '#!/bin/sh\ncd "%s" && exec wine "%s"\n' "$(dirname "$1")" "$(basename "$1")" >"$launcher"
  chmod +x "$launcher"
  PROGRAM=$launcher
}

# Saves a picture of window $1 as $2.png in the current program's folder of pictures, once
# the window has had a moment to paint.
shot() {
  sleep 0.5
  import -window "$1" "$SHOTS/$2.png" || fail "no picture of the window for $2"
}

# One run of the program set in PROGRAM, its pictures into folder $1.
drive() {
  SHOTS=$1
  mkdir -p "$SHOTS"
  start_program
  shot "$WINDOW" start

  press Return
  local error
  error=$(wait_for_window Error 30) || fail "$SHOTS: no error message for OK without a choice"
  shot "$error" error
  # Closed with Enter, as a person closes it: the next Enter must then take the first answer,
  # or the end message would not come after the 192nd.
  press_in "$error" Return
  wait_until_gone Error || fail "$SHOTS: Enter did not dismiss the error message"

  xdotool windowfocus --sync "$WINDOW"
  finish_test_by_keyboard 1 2
  shot "$WINDOW" end

  click_help
  local help
  help=$(wait_for_window 'Аюрведический тест — справка' 30) || fail "$SHOTS: the help did not open"
  shot "$help" help
  press_in "$help" Escape
  wait_until_gone 'Аюрведический тест — справка' || fail "$SHOTS: Escape did not close the help"

  # Exit by Alt+В, with the Latin layout: the key that bears В is D.
  xdotool windowfocus --sync "$WINDOW"
  press alt+d
  wait_for_exit 30 || fail "$SHOTS: the program did not end after Alt+В (the D key)"
  [ "$EXIT_STATUS" = 0 ] || fail "$SHOTS: exit status $EXIT_STATUS"
}

# The pictures stay for a person to look at, in WINDOWS_DIR/under-wine/{linux,windows}.
PICTURES=$WINDOWS_DIR/under-wine
rm -rf "$PICTURES"
PROGRAM=$LINUX_PROGRAM
drive "$PICTURES/linux"
windows_program "$UNPACKED/ayurtest/ayurtest.exe"
drive "$PICTURES/windows"

# How many pixels of picture $2 differ from $1 by more than two palettes make of the same
# thing (a background of 239 against Windows's 244).
differing() {
  [ "$(identify -format %wx%h "$1")" = "$(identify -format %wx%h "$2")" ] || {
    echo 999999
    return
  }
  compare -fuzz 12% -metric AE "$1" "$2" null: 2>&1 || true
}
# Allowed per picture: the frames of the group box and the focused button, drawn in the
# palettes' other shades of grey, make about 250 pixels; a control out of place by a single
# pixel, or a line of text drawn otherwise, makes more than a thousand.
LIMIT=500
for picture in start end help; do
  count=$(differing "$PICTURES/linux/$picture.png" "$PICTURES/windows/$picture.png")
  echo "$picture: $count pixels differ"
  ((count <= LIMIT)) || fail "the $picture window under Wine differs from Linux's in $count pixels"
done
# The comparison must see a change as small as the next statement and the totals appearing.
count=$(differing "$PICTURES/linux/start.png" "$PICTURES/windows/end.png")
((count > LIMIT)) || fail "the comparison cannot tell the first statement from the end ($count)"

# Parts compared alone, where a wrong word or digit would be lost in a whole window: the
# totals (128 / 128 / 128 on Linux, as its own tests check), and the error message's icon and
# text (the box itself takes the width of the system's title font, which differs).
part() {
  convert "$PICTURES/$1/$2.png" -crop "$3" +repage "$PICTURES/$1/$4.png"
}
for build in linux windows; do
  part "$build" end 110x80+440+185 totals
  part "$build" error 200x45+0+0 error-text
done
for picture in totals error-text; do
  count=$(differing "$PICTURES/linux/$picture.png" "$PICTURES/windows/$picture.png")
  echo "$picture: $count pixels differ"
  ((count <= 10)) || fail "the $picture under Wine differs from Linux's in $count pixels"
done
echo "PASS: the unpacked zip under Wine looks and behaves as the Linux build at every step"

# The installer, silently, for this user: the program and its Start-menu entry, then the
# installed program started as the entry starts it, then the uninstaller.
wine "$WINDOWS_DIR/ayurtest-setup.exe" /S || fail "the installer failed"
wineserver --wait
users=$WINEPREFIX/drive_c/users
installed=$(find "$users" -path '*/AppData/Local/Programs/Ayurtest/ayurtest.exe' | head -n1)
[ -n "$installed" ] || fail "the installer put no ayurtest.exe under AppData/Local/Programs/Ayurtest"
entry=$(find "$users" -path '*/Start Menu/Programs/Аюрведический тест.lnk' | head -n1)
[ -n "$entry" ] || fail "the installer made no Start-menu entry «Аюрведический тест»"
windows_program "$installed"
start_program
click_help
help=$(wait_for_window 'Аюрведический тест — справка' 30) ||
  fail "the installed program did not show its help"
press_in "$help" Escape
wait_until_gone 'Аюрведический тест — справка' || fail "Escape did not close the installed help"
xdotool windowfocus --sync "$WINDOW"
click_exit
wait_for_exit 30 || fail "the installed program did not end after Exit"
[ "$EXIT_STATUS" = 0 ] || fail "the installed program ended with status $EXIT_STATUS"

folder=$(dirname "$installed")
wine "$folder/uninstall.exe" /S || fail "the uninstaller failed"
wineserver --wait
[ ! -e "$folder" ] || fail "the uninstaller left $(find "$folder" | head -n5)"
[ ! -e "$entry" ] || fail "the uninstaller left the Start-menu entry"
echo "PASS: the installer installs, the installed program runs, the uninstaller removes it all"
