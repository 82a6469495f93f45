#!/usr/bin/env bash
# The desktop's palette switched to dark and back to light while the program runs, as qt6ct
# does it (its platform theme rereads its settings file and sets the palette of every widget).
# After each switch the window's background follows the palette, the statement's box stays
# white, and an answer is taken.
source "$(dirname "$0")/xvfb_lib.sh"
require_tools import

if [ ! -e "$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null)/platformthemes/libqt6ct.so" ]; then
  echo "SKIPPED: qt6ct is not installed (make deps installs it)"
  exit 77
fi

export XDG_CONFIG_HOME=$WORK/config QT_QPA_PLATFORMTHEME=qt6ct
mkdir -p "$XDG_CONFIG_HOME/qt6ct"
# Sets qt6ct's palette: its own (light) or the dark colour scheme it ships.
palette() {
  local custom=false
  [ "$1" = dark ] && custom=true
  printf '[Appearance]\ncustom_palette=%s\ncolor_scheme_path=%s\nstyle=Fusion\n' "$custom" \
    "$(dirname "$(qtpaths6 --query QT_INSTALL_DATA)")/qt6ct/colors/darker.conf" \
    >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf.new"
  mv "$XDG_CONFIG_HOME/qt6ct/qt6ct.conf.new" "$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
}
# The colour of the client area's pixel at $1,$2, as #RRGGBB.
pixel() {
  import -window "$WINDOW" -depth 8 -crop "1x1+$1+$2" txt:- 2>/dev/null | tail -n1 |
    grep -o '#[0-9A-F]\{6\}' | head -n1
}
# Places in the client area: inside the statement's box, below its text; and the window's own
# background between that box and the options.
box() { pixel 300 120; }
background() { pixel 300 140; }

# Whether colour $2 (#RRGGBB) is light ($1 = light) or dark.
is() {
  local value=$((16#${2:1:2}))
  if [ "$1" = light ]; then ((value >= 0xc0)); else ((value < 0x60)); fi
}
# Waits up to 5 seconds for the background to be $1 (light or dark), then checks the box.
expect() {
  local colour
  for _ in $(seq 100); do
    colour=$(background)
    is "$1" "$colour" && break
    sleep 0.05
  done
  echo "$1: background $colour, statement box $(box)"
  is "$1" "$colour" || fail "the window's background is $colour, not $1"
  [ "$(box)" = "#FFFFFF" ] || fail "after the switch to $1 the statement's box is $(box), not white"
}

palette light
start_program
expect light
answer_next
for colours in dark light dark light; do
  palette "$colours"
  expect "$colours"
  answer_next
done
# Every answer was taken: OK with nothing chosen now says so.
press Return
error=$(wait_for_window Error 5) || fail "OK with nothing chosen showed no error after the switches"
press_in "$error" Escape
kill "$APP_PID"
echo "PASS: dark and light twice while running: the background follows, the box stays white, $ANSWERS answers taken"
