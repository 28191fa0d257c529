#!/bin/sh
# The installer's wizard, as a user goes through it with the keyboard on the X server of
# DISPLAY, started with /D=C:\Tools for a folder that already holds the user's file: Enter on
# the welcome page, the page that asks for whom (all users, as an administrator is offered)
# and the folder's page installs it; the program lands in C:\Tools, beside the user's file.
# Where PICTURES names a folder and SHOT a screenshot tool (SHOT FILE.png), each page is
# photographed into it.
#   installer-wizard-under-wine.sh SETUP.exe
# WINEPREFIX names the prefix, GIBOMER_WINE the wine program. Every Windows program here runs
# on the display (the Wine server's first program decides its display for all).
set -eu
setup=$1
run() {
  WINEDEBUG=-all "$GIBOMER_WINE" "$@"
}
fail() {
  printf "FAIL: %s\n" "$*" >&2
  exit 1
}
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Gibomer'
query() {
  run reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
photograph() {
  [ -z "${PICTURES:-}" ] || [ -z "${SHOT:-}" ] || { mkdir -p "$PICTURES" && "$SHOT" "$PICTURES/$1.png"; }
}
tools="$WINEPREFIX/drive_c/Tools"
run reg delete "$key" /f >/dev/null 2>&1 || true
run reg delete "HKCU\\${key#HKLM\\}" /f >/dev/null 2>&1 || true
rm -rf "$tools"
mkdir -p "$tools"
echo "the user's own notes" >"$tools/notes.txt"

WINEDEBUG=-all "$GIBOMER_WINE" "$setup" '/D=C:\Tools' >/dev/null 2>&1 &
wizard=
tries=0
while [ -z "$wizard" ]; do
  tries=$((tries + 1))
  [ "$tries" -le 120 ] || fail "no wizard window came"
  sleep 0.5
  wizard=$(xdotool search --onlyvisible --name 'Установка Гибомер' 2>/dev/null | head -1) || true
done
sleep 2
for page in welcome mode folder; do
  photograph "wizard-$page"
  xdotool windowactivate --sync "$wizard" key Return
  sleep 2
done
tries=0
until [ -n "$(query InstallLocation)" ]; do
  tries=$((tries + 1))
  [ "$tries" -le 60 ] || fail "the wizard installed nothing for all users"
  sleep 0.5
done
sleep 3 # its last files, the finish page
photograph wizard-finish
[ "$(query InstallLocation)" = 'C:\Tools' ] || fail "the wizard installed into $(query InstallLocation), not into C:\\Tools"
[ -f "$tools/gibomer.exe" ] && [ -f "$tools/uninstall.exe" ] || fail "no gibomer.exe or uninstall.exe in C:\\Tools"
[ "$(cat "$tools/notes.txt")" = "the user's own notes" ] || fail "the install changed the user's notes"
xdotool windowactivate --sync "$wizard" key Escape 2>/dev/null || true
run "$tools/uninstall.exe" /S /AllUsers || fail "the uninstaller ended with status $?"
tries=0
while [ -e "$tools/gibomer.exe" ] && [ "$tries" -lt 100 ]; do
  tries=$((tries + 1))
  sleep 0.2
done
[ "$(ls "$tools")" = notes.txt ] || fail "C:\\Tools holds after the uninstall: $(ls "$tools" | tr '\n' ' ')"
rm -rf "$tools"
echo "the wizard, started with /D=C:\\Tools, installed there beside the user's file"
