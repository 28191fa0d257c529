#!/bin/sh
# Writes the Windows program icon from gibomer-32.png: an icon file holding that one
# 32 x 32 picture stored as PNG (which Windows reads in icon files since Vista).
# Usage: make-ico.sh [OUTPUT]   (default: gibomer.ico next to this script)
set -eu
here=$(dirname "$0")
png="$here/gibomer-32.png"
out=${1:-"$here/gibomer.ico"}
size=$(wc -c < "$png")

# Little-endian 16- and 32-bit numbers as raw bytes.
le16() { printf "\\$(printf %03o $(($1 & 255)))\\$(printf %03o $((($1 >> 8) & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $((($1 >> 16) & 65535)); }

{
  le16 0; le16 1; le16 1        # header: reserved, type 1 (icon), one image
  printf '\040\040\000\000'     # 32 x 32, no palette, reserved
  le16 1; le16 32               # one plane, 32 bits per pixel
  le32 "$size"; le32 22         # the PNG's size, and where it starts (after 6 + 16 bytes)
  cat "$png"
} > "$out"
