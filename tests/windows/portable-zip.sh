#!/bin/sh
# The portable zip unpacks into one folder named with the program and its version, which holds
# exactly the staged files.
#   portable-zip.sh ZIP STAGE-DIR VERSION
set -eu
zip=$1
stage=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"
top=$(ls -A "$work")
if [ "$top" != "gibomer-$version" ]; then
  printf "FAIL: the zip unpacks into: %s\n" "$(echo "$top" | tr '\n' ' ')" >&2
  exit 1
fi
if ! diff -r "$stage" "$work/$top" >&2; then
  echo "FAIL: the zip's folder differs from the staged files" >&2
  exit 1
fi
echo "the zip unpacks into gibomer-$version alone, with every staged file"
