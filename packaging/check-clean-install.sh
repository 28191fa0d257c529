#!/usr/bin/env bash
# Installs the .deb on a clean Debian 12 and starts the installed program there.
#
#   packaging/check-clean-install.sh DEB [BASE]
#
# A minimal bookworm system is made with debootstrap (package debootstrap) into a fresh
# directory under /tmp; with BASE, an earlier such system is copied instead of made again
# (BASE is made there first when it does not exist yet). Inside it, as root:
#   1. apt-get install --no-install-recommends ./DEB: the package's own dependencies must
#      bring everything the program needs;
#   2. ldd finds every library of the program and of the Qt plug-ins it loads;
#   3. the fonts the windows are drawn with are where the program looks for them;
#   4. gibomer starts on the offscreen platform and keeps running for three seconds, then
#      ends when it is sent SIGTERM;
#   5. the same on an X server (xvfb and xauth installed after the package, so that they
#      play no part in step 1), through Qt's X11 plug-in.
# Needs root and the network to the Debian mirror: the one this machine's apt sources name
# for bookworm, or MIRROR when set. Takes a few minutes; not part of the test suite.
set -euo pipefail
. "$(dirname "$0")/clean-bookworm.sh"

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 DEB [BASE]" >&2
  exit 2
fi
deb=$(readlink -f "$1")
base=${2:-}
mirror=$(bookworm_mirror)
[ -f "$deb" ] || { echo "no such package: $1" >&2; exit 2; }
require_root
command -v debootstrap >/dev/null || { echo "$0: needs debootstrap (apt-get install debootstrap)" >&2; exit 2; }

root=$(mktemp -d /tmp/gibomer-clean.XXXXXX)
trap 'remove_root "$root"' EXIT

fail() { printf 'FAILED: %s\n' "$*" >&2; exit 1; }

make_bookworm "$root" "$base" "$mirror"
grep -q '^12\.' "$root/etc/debian_version" || fail "not Debian 12: $(cat "$root/etc/debian_version")"

mount_system "$root"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }

step "apt-get install --no-install-recommends ./$(basename "$deb")"
in_root apt-get update -qq
in_root sh -c "cd /tmp && apt-get install -y -q --no-install-recommends ./$(basename "$deb")"
in_root dpkg-query -W -f='${Package} ${Version} ${Status}\n' gibomer

step "libraries (ldd)"
qtplugins=/usr/lib/x86_64-linux-gnu/qt6/plugins
binaries=(/usr/bin/gibomer "$qtplugins/platforms/libqoffscreen.so" "$qtplugins/platforms/libqxcb.so"
          "$qtplugins/imageformats/libqsvg.so" "$qtplugins/iconengines/libqsvgicon.so")
for binary in "${binaries[@]}"; do
  [ -e "$root$binary" ] || fail "missing: $binary"
  missing=$(in_root ldd "$binary" | grep 'not found' || true)
  [ -z "$missing" ] || fail "$binary: $missing"
  echo "ok $binary"
done

step "fonts"
for font in /usr/share/wine/fonts/ms_sans_serif.ttf /usr/share/wine/fonts/tahoma.ttf \
            /usr/share/wine/fonts/tahomabd.ttf /usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf; do
  [ -f "$root$font" ] || fail "missing font: $font"
  echo "ok $font"
done
in_root fc-list | grep -q 'DejaVu Sans' || fail "DejaVu Sans is not installed"
echo "ok DejaVu Sans"

# Starts COMMAND... inside the root in the background, checks that the program is still
# running after three seconds, ends it with SIGTERM and checks what it wrote to stderr.
run_for_a_while() {
  local label=$1
  shift
  local log=/tmp/gibomer-$label.log
  in_root "$@" >"$root$log" 2>&1 &
  local pid=$!
  sleep 3
  # The program of this root only (the machine may run other copies of it).
  local program='' candidate
  for candidate in $(pgrep -x gibomer || true); do
    [ "$(readlink "/proc/$candidate/root")" = "$root" ] && program=$candidate
  done
  if ! kill -0 "$pid" 2>/dev/null || [ -z "$program" ]; then
    cat "$root$log" >&2
    fail "$label: gibomer did not keep running"
  fi
  kill -TERM "$program"
  local status=0
  wait "$pid" || status=$?
  echo "ended by SIGTERM (status $status)"
  sed 's/^/  stderr: /' "$root$log"
  if grep -E -i 'could not|cannot|failed|not found|error' "$root$log"; then
    fail "$label: messages on stderr (above)"
  fi
  echo "ok $label"
}

step "gibomer, offscreen platform"
run_for_a_while offscreen env QT_QPA_PLATFORM=offscreen gibomer

step "gibomer on an X server (xvfb)"
in_root apt-get install -y -q --no-install-recommends xvfb xauth
run_for_a_while xcb env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x1024x24" gibomer

step "clean install: all checks passed"
