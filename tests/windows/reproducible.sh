#!/bin/sh
# The same sources give the same Windows program wherever they are built: the sources copied
# to another folder (another path, another length) and the program, its installer and its
# portable zip built there, they must be byte for byte those of this build.
#   reproducible.sh SOURCE-DIR BUILD-DIR
# The copy is built without its tests, with the toolchain and Qt of this build.
set -eu
source_dir=$1
build_dir=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/gibomer-elsewhere.XXXXXX")
trap 'rm -rf "$work"' EXIT
copy="$work/another/path/to/the/sources"
mkdir -p "$copy"
# The tracked files as they stand in the work tree, nothing the builds left.
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$copy")
qt=$(sed -n 's/^GIBOMER_QT_WINDOWS:PATH=//p' "$build_dir/CMakeCache.txt")
# The time that this build wrote into its packages (the sources' last change where it was
# configured), for the copy too.
SOURCE_DATE_EPOCH=$(sed -n 's/^GIBOMER_SOURCE_DATE:INTERNAL=//p' "$build_dir/CMakeCache.txt")
export SOURCE_DATE_EPOCH
cmake -S "$copy" -B "$copy/build" -G Ninja --toolchain "$copy/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGIBOMER_QT_WINDOWS="$qt" -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DGIBOMER_BUILD_TESTS=OFF \
  -DGIBOMER_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$copy/build" --target windows_package >/dev/null
status=0
here="$build_dir/packaging/windows"
there="$copy/build/packaging/windows"
for file in stage/gibomer.exe stage/Qt6Core.dll stage/Qt6Gui.dll stage/Qt6Widgets.dll stage/platforms/qwindows.dll \
            "$(cd "$here" && ls gibomer-*-setup.exe)" "$(cd "$here" && ls gibomer-*-portable.zip)"; do
  if cmp -s "$here/$file" "$there/$file"; then
    echo "same: $file"
  else
    echo "DIFFERENT: $file" >&2
    status=1
  fi
done
exit "$status"
