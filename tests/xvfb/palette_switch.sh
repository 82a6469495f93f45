#!/usr/bin/env bash
# The desktop's palette switched to dark and back to light while the program runs, as qt6ct
# does it (its platform theme rereads its settings file and sets the palette of every widget).
# After each switch the window's background follows the palette, the statement's box stays
# white, an option's circle stands out from the window (3 : 1), and an answer is taken. Then the
# same switches with the help open: its links follow, readable as text on its page (4.5 : 1).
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
# The colour of the pixel at $1,$2 in the client area of window $3 (default: the main one), as
# #RRGGBB.
pixel() {
  import -window "${3:-$WINDOW}" -depth 8 -crop "1x1+$1+$2" txt:- 2>/dev/null | tail -n1 |
    grep -o '#[0-9A-F]\{6\}' | head -n1
}
# Places in the client area: inside the statement's box, below its text; and the window's own
# background between that box and the options.
box() { pixel 300 120; }
background() { pixel 300 140; }

# The strongest WCAG contrast between the colours of an image (as ImageMagick's txt: lists
# them, on standard input) and its first pixel's colour, the background; with $1 = blue, among
# the bluish pixels only (a link's letters and their smoothed edges).
strongest_contrast() {
  grep -o '#[0-9A-F]\{6\}' | awk -v only="${1:-}" '
    function byte(hex) {
      return 16 * (index("0123456789ABCDEF", substr(hex, 1, 1)) - 1) + index("0123456789ABCDEF", substr(hex, 2, 1)) - 1
    }
    function channel(hex,  c) {
      c = byte(hex) / 255
      return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4
    }
    function luminance(rgb) {
      return 0.2126 * channel(substr(rgb, 2, 2)) + 0.7152 * channel(substr(rgb, 4, 2)) + 0.0722 * channel(substr(rgb, 6, 2))
    }
    NR == 1 { behind = luminance($0) }
    {
      r = byte(substr($0, 2, 2)); g = byte(substr($0, 4, 2)); b = byte(substr($0, 6, 2))
      if (only == "blue" && !(b - (r > g ? r : g) >= 48)) next
      seen++
      l = luminance($0)
      ratio = l > behind ? (l + 0.05) / (behind + 0.05) : (behind + 0.05) / (l + 0.05)
      if (ratio > best) best = ratio
    }
    END { printf "%.2f %d\n", best, seen }'
}
# The first option's circle (its square at 17,169 in the client area, 18 pixels wide, the
# window's own colour in its corner) against that corner's colour: the circle's edge as a
# person sees it against the window.
circle_contrast() {
  import -window "$WINDOW" -depth 8 -crop 18x18+17+169 txt:- 2>/dev/null | strongest_contrast |
    cut -d' ' -f1
}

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
  local circle
  circle=$(circle_contrast)
  echo "$1: an option's circle stands out from the window at $circle : 1"
  awk -v r="$circle" 'BEGIN { exit !(r >= 3) }' ||
    fail "after the switch to $1 an option's circle has $circle : 1 against the window, under 3 : 1"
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

# The help's links: its first lines (from the page's top-left corner, its background, to the
# links under the heading) after each switch made while it is open.
links_contrast() {
  import -window "$1" -depth 8 -crop 420x200+2+2 txt:- 2>/dev/null | strongest_contrast blue
}
click_help
viewer=$(wait_for_window 'Аюрведический тест — справка' 5) || fail "Справка did not open the help"
page() { pixel 2 2 "$viewer"; }
for colours in dark light dark; do
  palette "$colours"
  for _ in $(seq 100); do
    is "$colours" "$(page)" && break
    sleep 0.05
  done
  is "$colours" "$(page)" || fail "the open help's page is $(page), not $colours"
  read -r ratio pixels < <(links_contrast "$viewer")
  echo "$colours: the help's links stand out from its page at $ratio : 1 ($pixels bluish pixels)"
  ((pixels > 50)) || fail "after the switch to $colours the help shows no links in its first lines"
  awk -v r="$ratio" 'BEGIN { exit !(r >= 4.5) }' ||
    fail "after the switch to $colours the help's links have $ratio : 1 against its page, under 4.5 : 1"
done
kill "$APP_PID"
echo "PASS: dark and light twice while running: the background follows, the box stays white, $ANSWERS answers taken; the open help's links follow"
