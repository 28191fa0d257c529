#!/usr/bin/env bash
# Runs a Windows program under Wine (Debian's wine64; no 32-bit Wine, no window, no
# display). The Wine prefix is a throw-away one inside the build directory the program
# runs from: the nearest directory upwards that holds a CMakeCache.txt, unless WINEPREFIX
# is set. Its first start takes a while (Wine makes the prefix); later starts are quick.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: run-under-wine.sh PROGRAM.exe [ARGUMENT...]" >&2; exit 2; }

if [ -z "${WINEPREFIX:-}" ]; then
  dir=$PWD
  while [ "$dir" != / ] && [ ! -f "$dir/CMakeCache.txt" ]; do
    dir=$(dirname "$dir")
  done
  [ -f "$dir/CMakeCache.txt" ] || { echo "run-under-wine.sh: no build directory above $PWD; set WINEPREFIX" >&2; exit 2; }
  export WINEPREFIX=$dir/wine-prefix
fi

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
[ -x "$wine" ] || wine=$(command -v wine64)
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)
# Wine keeps the QT_ variables from Windows programs (they are taken to be the Linux Qt's)
# unless they come prefixed with WINE: here they are meant for the Windows program's Qt.
for name in $(compgen -e); do
  case $name in QT_*) export "WINE$name=${!name}" ;; esac
done
# No debug chatter, no Mono or Gecko installer, and nothing that looks for a display.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

# Tests started side by side must not each make the prefix: the first makes it, the others
# wait for it.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    [ -f "$WINEPREFIX/system.reg" ] || "$wine" wineboot --init </dev/null >/dev/null 2>&1 || true
    "$wineserver" --wait || true
    [ -f "$WINEPREFIX/system.reg" ] || { echo "run-under-wine.sh: Wine could not make $WINEPREFIX" >&2; exit 1; }
  ) 9>"$WINEPREFIX.lock"
fi

# Wine's server and its services outlive the program. Started along with it they would
# hold its output pipes open, and whoever reads them (CTest, for one) would wait for them:
# so the server is started here without them, and the program writes into files that are
# passed on when it ends.
"$wineserver" -p10 </dev/null >/dev/null 2>&1 || true
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
run() {
  status=0
  "$wine" "$@" >"$out" 2>"$err" || status=$?
}
run "$@"
# Now and then, with several programs starting at once on a busy machine, Wine ends
# before the program has written anything. Such a start is tried once more, and said so.
if [ "$status" -ne 0 ] && [ ! -s "$out" ] && [ ! -s "$err" ]; then
  echo "run-under-wine.sh: Wine ended with status $status before $1 wrote anything; starting it again" >&2
  run "$@"
fi
cat "$out"
cat "$err" >&2
exit "$status"
