#!/bin/sh
# The installer as an administrator deploys it, under Wine, each case from a PC without the
# program:
# - a silent install for the current user and one for all users, each into its default
#   folder: exactly the staged files and the uninstaller land there, the Start-menu entry and
#   the record of "Apps & features" (with the project's version) where they belong, and the
#   silent uninstall leaves none of them behind;
# - a silent install into a folder given with /D= that already holds the user's own files, at
#   the top and in licenses\, fonts\, platforms\ and translations\: the program goes there,
#   and its uninstall takes exactly what it put, the user's files all stay as they were;
# - one install a machine: a per-user install after an all-users one is refused with the
#   way to remove the first, an install without a mode updates the all-users one, and an
#   all-users install after a per-user one replaces it; one entry each time.
# Where a driver is given, the installed program is started and computes (WineProgramTest's
# sheet example) before it is uninstalled.
#   installer-under-wine.sh SETUP.exe STAGE-DIR VERSION RUN-UNDER-WINE [DRIVER-COMMAND...]
# WINEPREFIX names the prefix.
set -eu
setup=$1
stage=$2
version=$3
run=$4
shift 4
fail() {
  printf "FAIL: %s\n" "$*" >&2
  exit 1
}
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Gibomer'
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
records() { # the hives that hold an uninstall record
  for hive in HKCU HKLM; do
    [ -z "$(query "$hive\\$uninstall_key" DisplayName)" ] || echo "$hive"
  done
}
unix_path() {
  WINEDEBUG=-all /usr/lib/wine/wine64 winepath -u "$1" 2>/dev/null | tr -d '\r'
}
tools="$WINEPREFIX/drive_c/Tools"
per_user_dir="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/Gibomer"
all_users_dir="$WINEPREFIX/drive_c/Program Files/Gibomer"
# What a run that was cut short left: removed, so that every case starts from a PC without it.
clean() {
  for hive in HKCU HKLM; do
    "$run" reg delete "$hive\\$uninstall_key" /f >/dev/null 2>&1 || true
  done
  links | while read -r link; do rm -f "$link"; done
  rm -rf "$per_user_dir" "$all_users_dir" "$tools"
}
# The files that the installer is to put: the staged ones and the uninstaller.
ours=$(mktemp)
trap 'rm -f "$ours"' EXIT
{ (cd "$stage" && find . -type f | sed 's|^\./||'); echo uninstall.exe; } | LC_ALL=C sort >"$ours"
[ "$(wc -l <"$ours")" -gt 10 ] || fail "hardly anything staged in $stage"
files_in() { # DIR: its files, relative, sorted
  (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
}
# install MODE DIR-EXPECTED [ARGUMENTS...]: a silent install, checked; sets $dir.
install() {
  mode=$1
  expected=$2
  shift 2
  if [ "$mode" = CurrentUser ]; then hive=HKCU; else hive=HKLM; fi
  key="$hive\\$uninstall_key"
  "$run" "$setup" /S "$@" || fail "$mode $*: the installer ended with status $?"
  location=$(query "$key" InstallLocation)
  [ -n "$location" ] || fail "$mode $*: no uninstall record under $key (records in: $(records))"
  dir=$(unix_path "$location")
  [ "$dir" -ef "$expected" ] || fail "$mode $*: installed into $location, not into $expected"
  missing=$(files_in "$dir" | LC_ALL=C comm -13 - "$ours")
  [ -z "$missing" ] || fail "$mode $*: not installed: $missing"
  [ "$(links | wc -l)" -eq 1 ] || fail "$mode $*: not one Start-menu entry: $(links)"
  [ "$(records)" = "$hive" ] || fail "$mode $*: uninstall records in $(records), not in $hive alone"
  [ "$(query "$key" DisplayVersion)" = "$version" ] || fail "$mode: DisplayVersion '$(query "$key" DisplayVersion)'"
  for value in DisplayName Publisher DisplayIcon UninstallString QuietUninstallString; do
    [ -n "$(query "$key" $value)" ] || fail "$mode: no $value in the uninstall record"
  done
  size=$(query "$key" EstimatedSize)
  [ $((size)) -gt 1000 ] || fail "$mode: EstimatedSize '$size'"
}
# uninstall MODE DIR: the silent uninstall of the install in DIR, checked for what it left
# of ours (the folder itself goes where nothing else is in it).
uninstall() {
  "$run" "$1/uninstall.exe" /S "/$2" || fail "$2: the uninstaller ended with status $?"
  await_gone "$1/uninstall.exe" || fail "$2: the uninstaller is still there"
  sleep 1 # the uninstaller's copy removes the folder last
  if [ -d "$1" ]; then
    left=$(files_in "$1" | LC_ALL=C comm -12 - "$ours")
    [ -z "$left" ] || fail "$2: left behind: $left"
  fi
  [ -z "$(links)" ] || fail "$2: left the Start-menu entry $(links)"
  [ -z "$(records)" ] || fail "$2: left the uninstall record in $(records)"
}

# Each mode into its default folder.
for mode in CurrentUser AllUsers; do
  clean
  if [ "$mode" = CurrentUser ]; then expected=$per_user_dir; else expected=$all_users_dir; fi
  install "$mode" "$expected" "/$mode"
  extra=$(files_in "$dir" | LC_ALL=C comm -23 - "$ours")
  [ -z "$extra" ] || fail "$mode: installed besides the staged files: $extra"
  if [ $# -gt 0 ] && [ "$mode" = CurrentUser ]; then
    GIBOMER_WINDOWS_PROGRAM="$dir/gibomer.exe" "$@" sheetExampleComputes || fail "the installed program does not compute"
  fi
  uninstall "$dir" "$mode"
  [ ! -e "$dir" ] || fail "$mode: left the folder $dir"
  printf "%s: installed into %s and removed without a trace\n" "$mode" "$location"
done

# Into a folder of the user's own, given with /D=, beside the user's files.
for mode in CurrentUser AllUsers; do
  clean
  user_files="notes.txt licenses/mine.txt fonts/myfont.ttf platforms/mine.dll translations/mine.qm"
  for file in $user_files; do
    mkdir -p "$tools/$(dirname "$file")"
    echo "the user's own $file" >"$tools/$file"
  done
  install "$mode" "$tools" "/$mode" "/D=C:\\Tools"
  for file in $user_files; do
    [ "$(cat "$tools/$file")" = "the user's own $file" ] || fail "$mode: the install changed the user's $file"
  done
  uninstall "$tools" "$mode"
  for file in $user_files; do
    [ "$(cat "$tools/$file" 2>/dev/null)" = "the user's own $file" ] || fail "$mode: the uninstall took the user's $file"
  done
  [ "$(files_in "$tools" | tr '\n' ' ')" = "fonts/myfont.ttf licenses/mine.txt notes.txt platforms/mine.dll translations/mine.qm " ] ||
    fail "$mode: C:\\Tools holds after the uninstall: $(files_in "$tools")"
  [ ! -e "$tools/licenses/Qt" ] || fail "$mode: left the emptied folder licenses\\Qt"
  printf "%s: installed into C:\\\\Tools beside the user's files and removed, the user's files kept\n" "$mode"
done

# One install a machine, whatever the order of the modes.
clean
install AllUsers "$all_users_dir" /AllUsers
if "$run" "$setup" /S /CurrentUser 2>/dev/null; then
  fail "a per-user install beside the all-users one ended with status 0"
fi
[ "$(records)" = HKLM ] || fail "after a refused per-user install the records are in: $(records)"
[ "$(links | wc -l)" -eq 1 ] || fail "after a refused per-user install: not one Start-menu entry: $(links)"
install AllUsers "$all_users_dir"
uninstall "$all_users_dir" AllUsers
echo "a per-user install after an all-users one: refused; an install without a mode: the all-users one updated"
clean
install CurrentUser "$per_user_dir" /CurrentUser
install AllUsers "$all_users_dir" /AllUsers
await_gone "$per_user_dir" || fail "the per-user install replaced by the all-users one left: $(files_in "$per_user_dir")"
uninstall "$all_users_dir" AllUsers
echo "an all-users install after a per-user one: replaces it"
clean
