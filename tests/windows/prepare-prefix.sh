#!/bin/sh
# Gives the tests' Wine prefix what a shop's Windows PC has: the three faces through their free
# stand-ins (Wine brings its own Tahoma and MS Sans Serif; Comic Neue goes into the Fonts folder
# for "Comic Sans MS") and Russian regional settings, the decimal symbol a comma.
#   prepare-prefix.sh RUN-UNDER-WINE COMIC-NEUE.otf
set -eu
run=$1
comic=$2
"$run" reg add 'HKCU\Control Panel\International' /v sDecimal /t REG_SZ /d , /f >/dev/null
"$run" reg add 'HKCU\Control Panel\International' /v Locale /t REG_SZ /d 00000419 /f >/dev/null
fonts="$WINEPREFIX/drive_c/windows/Fonts"
mkdir -p "$fonts"
cp "$comic" "$fonts/"
"$run" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' /v 'Comic Neue (OpenType)' /t REG_SZ \
  /d "$(basename "$comic")" /f >/dev/null
touch "$WINEPREFIX/.gibomer-prepared"
