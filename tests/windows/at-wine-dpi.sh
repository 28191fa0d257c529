#!/bin/sh
# Runs a command with the Windows desktop of WINEPREFIX scaled: its logical DPI set (144 is
# Windows' 150 %), and set back to 96 (100 %) afterwards, whatever the command's end.
#   at-wine-dpi.sh DPI COMMAND [ARGUMENT...]
set -u
dpi=$1
shift
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
[ -x "$wine" ] || wine=$(command -v wine64)
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)
set_dpi() { # a Wine server of its own, stopped after: the next program reads the setting anew
  WINEDEBUG=-all "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  "$wineserver" -k 2>/dev/null
  "$wineserver" -w 2>/dev/null
}
trap 'set_dpi 96' EXIT
set_dpi "$dpi"
"$@"
