#!/bin/sh
# The program's main window, frame included, lies inside the screen of DISPLAY, to the last
# row and column, as the window manager's frame and the X server's pixels tell (xwininfo,
# _NET_FRAME_EXTENTS): at a desktop scale where the window is drawn smaller to fit, Wine's
# frame and the toolkit's rounding must not push its bottom edge off the screen.
#   window-inside-the-screen.sh PROGRAM.exe
# GIBOMER_WINE names the wine program; run under a window manager, at the scale wanted
# (at-wine-dpi.sh).
set -eu
WINEDEBUG=-all "$GIBOMER_WINE" "$1" >/dev/null 2>&1 &
program=$!
trap 'kill "$program" 2>/dev/null || true' EXIT
window=
tries=0
while [ -z "$window" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 120 ] || ! kill -0 "$program" 2>/dev/null; then
    echo "FAIL: no window titled Гибомер came" >&2
    exit 1
  fi
  sleep 0.5
  window=$(xdotool search --onlyvisible --name '^Гибомер$' 2>/dev/null | head -1) || true
done
sleep 3 # placed again once its frame is known
geometry() { xwininfo -id "$1" | sed -n "s/^ *$2: *//p"; }
x=$(geometry "$window" 'Absolute upper-left X')
y=$(geometry "$window" 'Absolute upper-left Y')
width=$(geometry "$window" Width)
height=$(geometry "$window" Height)
set -- $(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
left=$1 right=$2 top=$3 bottom=$4
screen=$(xwininfo -root | sed -n 's/^ *-geometry *//p')
screen_width=${screen%%x*}
screen_height=${screen#*x}
screen_height=${screen_height%%[+-]*}
frame="$((width + left + right))×$((height + top + bottom)) at ($((x - left)), $((y - top)))"
if [ $((x - left)) -lt 0 ] || [ $((y - top)) -lt 0 ] ||
   [ $((x + width + right)) -gt "$screen_width" ] || [ $((y + height + bottom)) -gt "$screen_height" ]; then
  echo "FAIL: the window's frame $frame leaves the screen ${screen_width}×${screen_height}" >&2
  exit 1
fi
echo "the window's frame $frame lies inside the screen ${screen_width}×${screen_height}"
