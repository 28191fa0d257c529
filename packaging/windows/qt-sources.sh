#!/bin/sh
# qt-sources.sh VERSION CACHE-DIR: prints the path of the original tarball of Debian's qt6-base
# source package VERSION (the one Qt for Windows was built from), fetched through apt once into
# CACHE-DIR and checked against the checksums of its .dsc every time.
set -eu
version=$1
cache=$2/qt6-base-sources-$version
upstream=${version%-*}
dsc=$cache/qt6-base_$version.dsc
orig=$cache/qt6-base_$upstream.orig.tar.xz
if [ ! -f "$dsc" ] || [ ! -f "$orig" ]; then
  echo "Fetching the sources of qt6-base $version from Debian's archive (once) for their licences." >&2
  mkdir -p "$cache"
  (cd "$cache" && apt-get source --download-only qt6-base="$version" >&2)
fi
expected=$(sed -n '/^Checksums-Sha256:/,/^[^ ]/p' "$dsc" | awk -v f="$(basename "$orig")" '$3 == f { print $1 }')
actual=$(sha256sum "$orig" | cut -d' ' -f1)
if [ -z "$expected" ] || [ "$expected" != "$actual" ]; then
  echo "$orig is not the tarball that $dsc names (sha256 $actual)" >&2
  exit 1
fi
echo "$orig"
