#!/bin/sh
# Runs a command that shows Windows programs on the X server of DISPLAY with a Wine server of
# its own for WINEPREFIX. Wine's desktop belongs to the display that its server's first program
# had, and the tests before ran without one: their server is stopped first, and this one after,
# so that the tests after do not start on a display that is gone.
#   own-wine-server.sh COMMAND [ARGUMENT...]
set -u
wineserver=/usr/lib/wine/wineserver64
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)
stop() {
  "$wineserver" -k 2>/dev/null
  "$wineserver" -w 2>/dev/null
}
stop
status=0
"$@" || status=$?
stop
exit "$status"
