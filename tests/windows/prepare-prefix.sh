#!/bin/sh
# Gives the tests' Wine prefix what a shop's Windows PC has: its faces through their free
# stand-ins and Russian regional settings, the decimal symbol a comma.
# - Tahoma and its bold: Wine's own, into the Fonts folder (Wine draws only what is there and
#   the host's fonts, not its own font folder). Wine's bold is barely heavier than its regular;
#   given the Linux build's gibomer-heavy-bold, the prefix gets it as heavy as Windows' own.
# - "MS Sans Serif": Wine's Cyrillic bitmap face under the Windows file name, as a Russian
#   Windows has it (the program draws with an outline face in its place; see ShopFonts.h).
# - "Comic Sans MS": Comic Neue, its stand-in.
# - Smoothed text (ClearType), as Windows draws it unless told otherwise. Wine's own default
#   draws without smoothing, and then draws Wine's Tahoma wrongly at some heights.
#   prepare-prefix.sh RUN-UNDER-WINE WINE-FONTS-DIRECTORY COMIC-NEUE.otf [HEAVY-BOLD-TOOL]
set -eu
run=$1
wine_fonts=$2
comic=$3
heavy_bold=${4:-}
"$run" reg add 'HKCU\Control Panel\International' /v sDecimal /t REG_SZ /d , /f >/dev/null
"$run" reg add 'HKCU\Control Panel\International' /v Locale /t REG_SZ /d 00000419 /f >/dev/null
"$run" reg add 'HKCU\Control Panel\Desktop' /v FontSmoothing /t REG_SZ /d 2 /f >/dev/null
"$run" reg add 'HKCU\Control Panel\Desktop' /v FontSmoothingType /t REG_DWORD /d 2 /f >/dev/null
fonts="$WINEPREFIX/drive_c/windows/Fonts"
mkdir -p "$fonts"
cp "$wine_fonts/tahoma.ttf" "$wine_fonts/tahomabd.ttf" "$comic" "$fonts/"
[ -z "$heavy_bold" ] || "$heavy_bold" "$wine_fonts/tahomabd.ttf" "$fonts/tahomabd.ttf"
cp "$wine_fonts/sserifer.fon" "$fonts/sserife.fon"
register() {
  "$run" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' /v "$1" /t REG_SZ /d "$2" /f >/dev/null
}
register 'Tahoma (TrueType)' tahoma.ttf
register 'Tahoma Bold (TrueType)' tahomabd.ttf
register 'Comic Neue (OpenType)' "$(basename "$comic")"
touch "$WINEPREFIX/.gibomer-prepared"
