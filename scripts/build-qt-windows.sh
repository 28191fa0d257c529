#!/usr/bin/env bash
# Builds Qt for Windows (mingw-w64 GCC) from Debian's own qt6-base sources, the same version
# as the Linux Qt the program is built with, and installs it into a cache outside the source
# tree. Prints the cache's directory (the prefix to build against) on its last line.
#
# The first run fetches the sources through apt and builds them: about 30 minutes on a quiet
# 2-core machine (3,600 CPU-seconds), 110 MB installed. With the cache in place it takes a
# second. The cache's name holds the source version and a hash of the build's recipe, so that a
# change of the compiler or the options below builds a new Qt beside the old one.
#
# Debian's archive holds no Qt Svg sources that apt can fetch, so the Windows program replays
# its drawings from pictures recorded at build time (assets/drawings/) instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/require-packages.sh"
require_packages "${BUILD_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"

version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
upstream=${version%%+*}

# The cross compiler, as Qt's build is to use it.
toolchain=$(cat <<'EOF'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
)

# The smallest Qt the program and its tests need: Core, Gui, Widgets and Test, the windows,
# offscreen and minimal platforms. Qt stays in DLLs beside the program, so that a user can
# replace them as the LGPL asks; each links the GCC, C++ and threads runtimes in (-static),
# so that no other DLL must be shipped. Qt's own copies of zlib, PCRE2, FreeType, HarfBuzz and
# libpng, as nothing of the machine's can be linked into a Windows program.
options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_dbus=OFF -DFEATURE_sql=OFF
  -DFEATURE_network=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
  # Debian's sources lack the Wacom tablet headers (src/3rdparty/wintab).
  -DFEATURE_tabletevent=OFF
  # Qt 6.4's DirectWrite font database needs Direct2D; only its 1.1 paint engine can go.
  -DFEATURE_direct2d1_1=OFF
  # Same build, same bytes: no time stamp in the DLLs' headers.
  "-DCMAKE_SHARED_LINKER_FLAGS=-static -Wl,--no-insert-timestamp"
  "-DCMAKE_EXE_LINKER_FLAGS=-static -Wl,--no-insert-timestamp"
  "-DCMAKE_MODULE_LINKER_FLAGS=-static -Wl,--no-insert-timestamp" # the plug-ins
)

# What Debian's sources need changed to build this way (scripts/qt-windows/*.patch).
patches=("$root"/scripts/qt-windows/*.patch)

# The recipe's hash: the same compiler, options and changes give the same Qt.
hash=$({ printf '%s\n' "$toolchain" "${options[@]}"; cat "${patches[@]}"; } | sha256sum | cut -c1-12)
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/gibomer
prefix=$cache_root/qt-$upstream-mingw-w64-$hash
stamp=$prefix/.built-from-qt6-base-$version

if [ -f "$stamp" ]; then
  echo "Qt $upstream for Windows is in the cache." >&2
  echo "$prefix"
  exit 0
fi

# apt fetches sources through the archive's deb-src entries. Where the machine has none, one
# is added for every archive and suite it already takes binary packages from.
ensure_deb_src() {
  if apt-get source --print-uris qt6-base="$version" >/dev/null 2>&1; then
    return 0
  fi
  local list=/etc/apt/sources.list.d/gibomer-deb-src.sources
  if [ "$(id -u)" -ne 0 ]; then
    echo "$0: apt has no source entries; as root, add a 'deb-src' line for each 'deb' line" >&2
    echo "of /etc/apt/sources.list (or 'Types: deb deb-src' in /etc/apt/sources.list.d/*.sources)," >&2
    echo "run 'apt-get update', and run $0 again." >&2
    exit 1
  fi
  echo "Adding source entries to apt ($list)." >&2
  {
    # deb822 files: each stanza of binaries, once more for sources.
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] && [ "$f" != "$list" ] || continue
      awk 'BEGIN { RS = ""; ORS = "\n\n" }
           /(^|\n)Types:[^\n]*deb([ \t]|\n|$)/ && $0 !~ /deb-src/ {
             sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f"
    done
    # One-line lists.
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [ -f "$f" ] || continue
      sed -n -E 's/^[[:space:]]*deb[[:space:]]+(.*)$/\1/p' "$f" | while read -r line; do
        uris=$(awk '{ s = ($1 ~ /^\[/) ? 2 : 1; while ($s !~ /:\/\//) s++; print $s }' <<<"$line")
        suite=$(awk '{ s = 1; while ($s !~ /:\/\//) s++; print $(s + 1) }' <<<"$line")
        comps=$(awk '{ s = 1; while ($s !~ /:\/\//) s++; for (i = s + 2; i <= NF; i++) printf "%s ", $i }' <<<"$line")
        printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n\n' "$uris" "$suite" "$comps"
      done
    done
  } >"$list"
  apt-get update -qq
  apt-get source --print-uris qt6-base="$version" >/dev/null
}

work=$cache_root/qt-build-$upstream-$hash
rm -rf "$work"
mkdir -p "$work"
cd "$work"
printf '%s\n' "$toolchain" >toolchain.cmake
ensure_deb_src
echo "Fetching the sources of qt6-base $version from Debian's archive." >&2
# dpkg-source checks the files against the .dsc's checksums as it unpacks them.
apt-get source --download-only qt6-base="$version" >&2
dpkg-source -x qt6-base_*.dsc src >&2
for patch in "${patches[@]}"; do
  patch -d src -p1 --quiet <"$patch"
done



echo "Configuring Qt $upstream for Windows (about a minute)." >&2
cmake -G Ninja -S src -B build \
  -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  "${options[@]}" >build-configure.log 2>&1 || { tail -50 build-configure.log >&2; exit 1; }

echo "Building Qt $upstream for Windows: about 30 minutes on a quiet 2-core machine." >&2
start=$(date +%s)
# Ninja's progress line, one line every hundred steps.
nice cmake --build build 2>&1 | tee build.log | awk '/^\[[0-9]+\/[0-9]+\]/ { split(substr($1, 2), a, "/"); if (a[1] % 100 == 0 || a[1] == a[2]) { print "  " substr($1, 1, index($1, "]")); fflush() } }' >&2
[ "${PIPESTATUS[0]}" -eq 0 ] || { grep -m5 -A5 -E 'error|FAILED' build.log >&2; exit 1; }
rm -rf "$prefix"
cmake --install build >/dev/null
# Qt's licence texts, shipped with the program.
mkdir -p "$prefix/share/licenses"
cp src/LICENSES/*.txt "$prefix/share/licenses/" 2>/dev/null || cp src/LICENSE* "$prefix/share/licenses/"
echo "$version" >"$prefix/share/licenses/SOURCE-VERSION"
touch "$stamp"
echo "Qt for Windows built in $(( ($(date +%s) - start) / 60 )) minutes." >&2
cd "$cache_root"
rm -rf "$work"
echo "$prefix"
