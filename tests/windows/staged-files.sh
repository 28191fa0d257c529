#!/bin/sh
# What the installer and the zip ship, as the staged folder holds it:
# - the notes tell the truth: the program's own terms (not the Debian package's copyright
#   file); Qt's LGPL with the exact Debian source version Qt was built from and where to get
#   it, and every change made to it shipped as a file, byte for byte; each work built into the
#   Qt DLLs with its licence text, the symbols of the DLLs telling which are built in; the
#   runtimes built into every binary; Comic Neue's OFL;
# - the executable and the DLLs carry no symbols.
#   staged-files.sh STAGE-DIR QT-PREFIX SOURCE-DIR
set -eu
stage=$1
qt=$2
source_dir=$3
status=0
fail() {
  printf "FAIL: %s\n" "$*" >&2
  status=1
}
holds() { # FILE TEXT: the file holds the text
  [ -f "$stage/$1" ] && grep -q -F -- "$2" "$stage/$1"
}

# The program's own terms.
holds licenses/Gibomer.txt "Лицензионное соглашение" || fail "licenses/Gibomer.txt does not give the program's terms"
holds licenses/Gibomer.txt "Программа Гибомер распространяется свободно" || fail "licenses/Gibomer.txt lacks the terms' text"
! holds licenses/Gibomer.txt "carries no work of others" || fail "licenses/Gibomer.txt says the distribution carries no work of others"

# Qt: the version it was built from, where its sources are, the changes made to them.
version=$(cat "$qt/share/licenses/SOURCE-VERSION")
holds licenses/Qt/README.txt "version $version exactly" || fail "licenses/Qt/README.txt does not name qt6-base $version"
holds licenses/Qt/README.txt "apt-get source qt6-base=$version" || fail "licenses/Qt/README.txt does not say where the sources are"
! holds licenses/Qt/README.txt "unmodified" || fail "licenses/Qt/README.txt says Qt is unmodified"
holds licenses/Qt/LGPL-3.0-only.txt "GNU LESSER GENERAL PUBLIC LICENSE" || fail "no LGPL text"
holds licenses/Qt/GPL-3.0-only.txt "GNU GENERAL PUBLIC LICENSE" || fail "no GPL text"
for patch in "$source_dir"/scripts/qt-windows/*.patch; do
  cmp -s "$patch" "$stage/licenses/Qt/patches/$(basename "$patch")" || fail "the change $(basename "$patch") is not shipped as it is"
done
cmp -s "$source_dir/scripts/build-qt-windows.sh" "$stage/licenses/Qt/build-qt-windows.sh" || fail "Qt's build script is not shipped"

# The works built into the DLLs: a symbol of each in the unstripped DLL it is built into, and
# its licence, whose words are that licence's own.
while read -r dll symbol id words; do
  if ! x86_64-w64-mingw32-nm "$qt/$dll" 2>/dev/null | grep -q -F "$symbol"; then
    fail "$symbol is not in $dll: is $id still built in?"
  fi
  holds "licenses/Qt/third-party/$id.txt" "$words" || fail "licenses/Qt/third-party/$id.txt lacks \"$words\""
  holds licenses/Qt/third-party/README.txt "$id.txt" || fail "the index of the works does not name $id"
done <<'EOF'
bin/Qt6Core.dll deflateInit zlib Jean-loup Gailly
bin/Qt6Gui.dll deflateInit zlib Jean-loup Gailly
bin/Qt6Core.dll pcre2_compile pcre2 Redistribution and use in source and binary forms
bin/Qt6Core.dll sljit pcre2-sljit Redistribution and use in source and binary forms
bin/Qt6Core.dll double_conversion doubleconversion Redistribution and use in source and binary forms
bin/Qt6Core.dll blake2b_init blake2 CC0
bin/Qt6Core.dll Keccak sha3_keccak CC0
bin/Qt6Core.dll SHA512Reset rfc6234 Redistribution and use in source and binary forms
bin/Qt6Gui.dll FT_Init_FreeType freetype The FreeType Project LICENSE
bin/Qt6Gui.dll qt_ft_grays_raster grayraster FREETYPE LICENSES
bin/Qt6Gui.dll hb_buffer_create harfbuzz-ng Permission is hereby granted
bin/Qt6Gui.dll png_create_read libpng PNG Reference Library License
bin/Qt6Gui.dll md_parse md4c Permission is hereby granted
bin/Qt6Gui.dll qSmoothScale smooth-scaling-algorithm Redistribution and use in source and binary forms
bin/Qt6Gui.dll miRegion xserverhelper Permission to use, copy, modify
EOF

# The runtimes linked into every binary, and the font.
holds licenses/GCC-runtime.txt "GCC RUNTIME LIBRARY EXCEPTION" || fail "no GCC runtime licence"
holds licenses/mingw-w64-runtime.txt "winpthreads" || fail "no winpthreads licence"
holds licenses/ComicNeue.txt "SIL OPEN FONT LICENSE" || fail "no OFL for Comic Neue"
holds licenses/Qt-translations.txt "GPL-3 with Qt-1.0 exception" || fail "no licence of Qt's Russian texts"

# Without symbols.
for binary in gibomer.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll; do
  if x86_64-w64-mingw32-objdump -h "$stage/$binary" | grep -q '\.debug_'; then
    fail "$binary carries debugging sections"
  fi
  if [ "$(x86_64-w64-mingw32-nm "$stage/$binary" 2>/dev/null | wc -l)" -ne 0 ]; then
    fail "$binary carries symbols"
  fi
done
[ "$status" -ne 0 ] || echo "the staged notes are true and the binaries stripped"
exit "$status"
