#!/bin/sh
# The installer as an administrator deploys it, under Wine: a silent install for the current
# user and one for all users; each puts the program, the Start-menu entry and the record of
# "Apps & features" where they belong, and its silent uninstall leaves none of them behind.
# Where a driver is given, the installed program is started and computes (WineProgramTest's
# sheet example) before it is uninstalled.
#   installer-under-wine.sh SETUP.exe RUN-UNDER-WINE [DRIVER-COMMAND...]
# WINEPREFIX names the prefix.
set -eu
setup=$1
run=$2
shift 2
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
query() { # KEY VALUE: the value's data, or nothing
  "$run" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
await_gone() { # PATH: waits for it to go (an uninstaller runs on from a copy of itself)
  tries=0
  while [ -e "$1" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 300 ] || return 1
    sleep 0.2
  done
}
links() {
  find "$WINEPREFIX/drive_c" -name 'Гибомер.lnk' 2>/dev/null
}

# What a run that was cut short left: removed, so that every run starts from a PC without it.
for hive in HKCU HKLM; do
  "$run" reg delete "$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Gibomer" /f >/dev/null 2>&1 || true
done
links | while read -r link; do rm -f "$link"; done
rm -rf "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/Gibomer" "$WINEPREFIX/drive_c/Program Files/Gibomer"

for mode in CurrentUser AllUsers; do
  if [ "$mode" = CurrentUser ]; then hive=HKCU; else hive=HKLM; fi
  key="$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Gibomer"
  [ -z "$(links)" ] || fail "a Start-menu entry is there before the install: $(links)"

  "$run" "$setup" /S "/$mode" || fail "$mode: the installer ended with status $?"
  location=$(query "$key" InstallLocation)
  [ -n "$location" ] || fail "$mode: no uninstall record under $key"
  dir=$(WINEDEBUG=-all /usr/lib/wine/wine64 winepath -u "$location" 2>/dev/null | tr -d '\r')
  case "$mode:$location" in
    CurrentUser:*\\AppData\\Local\\Programs\\Gibomer) ;;
    AllUsers:*\\Program\ Files\\Gibomer) ;;
    *) fail "$mode: installed into $location" ;;
  esac
  for file in gibomer.exe uninstall.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll qt.conf \
              translations/qtbase_ru.qm fonts/ComicNeue-Regular.otf licenses/Gibomer.txt licenses/ComicNeue.txt \
              licenses/Qt/README.txt licenses/Qt/LGPL-3.0-only.txt; do
    [ -f "$dir/$file" ] || fail "$mode: $file is not installed"
  done
  [ "$(links | wc -l)" -eq 1 ] || fail "$mode: not one Start-menu entry: $(links)"
  [ "$(query "$key" DisplayVersion)" = 2.2.1 ] || fail "$mode: DisplayVersion '$(query "$key" DisplayVersion)'"
  for value in DisplayName Publisher DisplayIcon UninstallString QuietUninstallString; do
    [ -n "$(query "$key" $value)" ] || fail "$mode: no $value in the uninstall record"
  done
  size=$(query "$key" EstimatedSize)
  [ $((size)) -gt 1000 ] || fail "$mode: EstimatedSize '$size'"

  if [ $# -gt 0 ] && [ "$mode" = CurrentUser ]; then
    GIBOMER_WINDOWS_PROGRAM="$dir/gibomer.exe" "$@" sheetExampleComputes || fail "the installed program does not compute"
  fi

  "$run" "$dir/uninstall.exe" /S "/$mode" || fail "$mode: the uninstaller ended with status $?"
  await_gone "$dir" || fail "$mode: left behind: $(find "$dir" | head -5)"
  [ -z "$(links)" ] || fail "$mode: left the Start-menu entry $(links)"
  [ -z "$(query "$key" DisplayName)" ] || fail "$mode: left the record $key"
  printf "%s: installed into %s and removed without a trace\n" "$mode" "$location"
done
