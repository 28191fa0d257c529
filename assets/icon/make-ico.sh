#!/bin/sh
# Writes a Windows icon file from PNG pictures: one entry a picture, each stored as PNG (which
# Windows reads in icon files since Vista), its size read from the picture. Without pictures,
# the icon of the sources: gibomer-32.png alone. The Windows build makes the program's icon
# from the sizes it draws (16 to 256 px) and this 32 px picture.
# Usage: make-ico.sh [OUTPUT [PICTURE.png...]]   (default: gibomer.ico next to this script)
set -eu
here=$(dirname "$0")
out=${1:-"$here/gibomer.ico"}
[ $# -gt 0 ] && shift
[ $# -gt 0 ] || set -- "$here/gibomer-32.png"

# Little-endian 16- and 32-bit numbers as raw bytes.
le16() { printf "\\$(printf %03o $(($1 & 255)))\\$(printf %03o $((($1 >> 8) & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $((($1 >> 16) & 65535)); }
# A PNG's width or height: the 32-bit big-endian number at that offset of its header.
dimension() { od -An -tu1 -j "$2" -N4 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'; }

{
  le16 0; le16 1; le16 $#                   # header: reserved, type 1 (icon), the number of images
  offset=$((6 + 16 * $#))                   # the first picture starts after the directory
  for png in "$@"; do
    width=$(dimension "$png" 16)
    height=$(dimension "$png" 20)
    size=$(wc -c < "$png")
    printf "\\$(printf %03o $((width & 255)))\\$(printf %03o $((height & 255)))"  # 256 written as 0
    printf '\000\000'                       # no palette, reserved
    le16 1; le16 32                         # one plane, 32 bits per pixel
    le32 "$size"; le32 "$offset"            # the PNG's size, and where it starts
    offset=$((offset + size))
  done
  cat "$@"
} > "$out"
