#!/bin/sh
# make-zip.sh STAGE ZIP MTIME FOLDER: the staged folder as a zip that unpacks into one folder
# FOLDER (the program and its version), whose bytes depend on the files alone: the names in
# sorted order, every file's time MTIME (seconds since 1970, as UTC), and no extra fields (no
# access or change times, no owners).
set -eu
stage=$1
zip=$2
mtime=$3
folder=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/$folder"
cp -r "$stage/." "$tmp/$folder/"
find "$tmp" -exec touch -h -d "@$mtime" {} +
rm -f "$zip"
(cd "$tmp" && find "$folder" -type f | LC_ALL=C sort | TZ=UTC zip -q -X -D "$zip" -@)
