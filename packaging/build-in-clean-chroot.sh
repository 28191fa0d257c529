#!/usr/bin/env bash
# Builds the Debian package in a clean Debian 12, where only build-essential and the
# Build-Depends of debian/control are installed: a missing Build-Depends fails the build.
#
#   packaging/build-in-clean-chroot.sh [OUTDIR [BASE]]
#
# A minimal bookworm system is made with debootstrap (package debootstrap) into a fresh
# directory under /tmp; with BASE, an earlier such system is copied instead of made again
# (BASE is made there first when it does not exist yet). Inside it, as root: build-essential,
# then `apt-get build-dep ./` in a copy of the working files (committed or not, without the
# builds), then `dpkg-buildpackage -us -uc` with the tests unless DEB_BUILD_OPTIONS says
# nocheck. The package files are copied to OUTDIR (build/chroot unless given).
# Needs root and the network to the Debian mirror: the one this machine's apt sources name
# for bookworm, or MIRROR when set. Takes a while; not part of the test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
. packaging/clean-bookworm.sh
. scripts/require-packages.sh
. scripts/working-files.sh

if [ $# -gt 2 ]; then
  echo "usage: $0 [OUTDIR [BASE]]" >&2
  exit 2
fi
out=$(realpath -m "${1:-build/chroot}")
base=${2:-}
mirror=$(bookworm_mirror)
require_root
require_packages debootstrap

root=$(mktemp -d /tmp/gibomer-chroot.XXXXXX)
trap 'remove_root "$root"' EXIT
make_bookworm "$root" "$base" "$mirror"
grep -q '^12\.' "$root/etc/debian_version" || { echo "not Debian 12: $(cat "$root/etc/debian_version")" >&2; exit 1; }

mount_system "$root"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# apt-get build-dep ./ reads the sources' Build-Depends; no deb-src lines are needed.
in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-}" "$@"
}

step "copying the sources"
copy_working_files "$root/build/gibomer"

profiles=''
if [[ " ${DEB_BUILD_OPTIONS:-} " == *" nocheck "* ]]; then
  profiles=-Pnocheck
fi
step "build-essential and apt-get build-dep ./"
in_root apt-get update -qq
in_root apt-get install -y -q --no-install-recommends build-essential
in_root sh -c "cd /build/gibomer && apt-get build-dep -y -q --no-install-recommends $profiles ./"

step "dpkg-buildpackage -us -uc $profiles (DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-})"
in_root sh -c "cd /build/gibomer && dpkg-buildpackage -us -uc $profiles"

rm -rf "$out"
mkdir -p "$out"
find "$root/build" -maxdepth 1 -type f -exec cp {} "$out/" \;
step "built in a clean Debian 12: $(cd "$out" && echo *)"
