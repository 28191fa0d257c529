# Sourced by the set-up scripts: require_packages PKG... installs the Debian packages
# that are missing (as root), or names the command to run, with sudo or with su, and stops.
require_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null | grep -q '^install ok installed$'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    local install="apt-get install --no-install-recommends ${missing[*]}"
    {
      echo "$0 needs Debian packages that are missing: ${missing[*]}"
      echo "Install them as root, then run $0 again; with sudo:"
      echo "  sudo $install"
      echo "or, without sudo (asks for the root password):"
      echo "  su -c '$install'"
    } >&2
    exit 1
  fi
}

# What building the program needs.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libgl-dev libfreetype-dev)
# The packages the Debian package names in Depends, besides its libraries (debian/control
# holds the list): the Windows-style fonts the program is drawn with and Qt's Russian
# translations. Printed one a line.
runtime_depends() {
  awk '/^Package: gibomer$/ { stanza = 1; next }
       stanza && /^$/ { stanza = 0 }
       stanza && /^[A-Za-z-]+:/ { field = /^Depends:/; sub(/^Depends:/, "") }
       stanza && field { print }' "$(dirname "${BASH_SOURCE[0]}")/../debian/control" |
    tr ',' '\n' | sed -E 's/\([^)]*\)//; s/^[[:space:]]+//; s/[[:space:]]+$//' | grep -v -e '^$' -e '^[$]'
}
# What the program needs when it runs: its libraries come with BUILD_PACKAGES.
mapfile -t RUNTIME_PACKAGES < <(runtime_depends)

# What making the Debian package needs besides the Build-Depends of debian/control.
PACKAGE_PACKAGES=(dpkg-dev debhelper build-essential)
# require_build_depends [dpkg-checkbuilddeps OPTIONS...]: installs the Build-Depends of
# debian/control that dpkg-checkbuilddeps finds missing (the first of alternatives), as
# require_packages does; run in the directory that holds debian/.
require_build_depends() {
  local unmet
  unmet=$(dpkg-checkbuilddeps "$@" 2>&1 >/dev/null | sed -n 's/.*Unmet build dependencies: //p' |
          sed -E 's/\([^)]*\)//g; s/\[[^]]*\]//g; s/<[^>]*>//g; s/ *\| *[^ ]+//g')
  # shellcheck disable=SC2086 # one package name a word
  [ -z "$unmet" ] || require_packages $unmet
}
# What the fuzz targets need (the core alone, built with clang and its libFuzzer and
# sanitizer runtimes).
FUZZ_PACKAGES=(cmake ninja-build clang libclang-rt-14-dev)
# What the tests need on top: the desktop entry's and the AppStream validators; for the
# package's checks what building it needs (dpkg-dev, debhelper, build-essential), file and
# lintian; for the accessibility announcements an X server, a D-Bus session and the
# accessibility bus (tests/ui/run-with-atspi.sh); xprop and xwininfo (x11-utils) to read the
# windows' titles and places back from the X server, a window manager (openbox) for the
# windows' frames; weston with Qt's Wayland platform to run the windows as a native Wayland
# client (tests/ui/run-in-weston.sh), and xdotool to press weston's own keys and to move and
# press its pointer where weston runs in an X server (tests/ui/run-in-weston-x11.sh); two of the
# desktops' dark colour schemes the windows are drawn under (tests/ui/run-under-desktop.sh:
# Qt's GTK 3 platform theme and qt6ct; KDE's needs nothing); and clang-format for the format
# check (scripts/check-format.sh).
TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev desktop-file-utils appstream dpkg-dev
               debhelper build-essential file lintian xvfb xauth x11-utils dbus-daemon dbus-bin
               at-spi2-core openbox weston qt6-wayland xdotool qt6-gtk-platformtheme qt6ct clang-format)
# What the Windows build needs: the mingw-w64 cross compiler (GCC keeps the 80-bit long
# double there), 64-bit Wine to run the tests, GoogleTest's sources (googletest, in
# TEST_PACKAGES) to build it with the same compiler, NSIS for the installer, zip for the
# portable zip, and, for the Qt
# for Windows that scripts/build-qt-windows.sh builds from Debian's sources, dpkg-dev to
# unpack them; the program carries Qt's Russian texts and Comic Neue, and the tests' Wine
# prefix gets Wine's Tahoma and "MS Sans Serif" (fonts-wine); osslsigncode signs where a
# certificate is given, and the signing test makes a throw-away one with openssl; unzip
# unpacks the portable zip in its test.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64 nsis zip dpkg-dev xz-utils
                  qt6-translations-l10n fonts-comic-neue fonts-wine osslsigncode openssl unzip)
