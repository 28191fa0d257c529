#!/usr/bin/env bash
# Cross-builds Гибомер and its tests as Windows programs (mingw-w64 GCC, against the Qt for
# Windows that scripts/build-qt-windows.sh builds once from Debian's sources and keeps in a
# cache), makes the installer and the portable zip, and runs the tests under Wine: the core's
# and the windows' tests, the probe tables, the version record, the program itself driven on
# an X server, and the installer. The program's driver is a test tool of the Linux build
# (build/default), which scripts/test.sh makes first.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/require-packages.sh
require_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
GIBOMER_QT_WINDOWS=$(scripts/build-qt-windows.sh)
export GIBOMER_QT_WINDOWS
# The same sources give the same bytes: every time the build writes (the resources' file
# times, the executable's header, the zip's entries) is the last change of the sources.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || echo 946684800)}
export SOURCE_DATE_EPOCH
# The Linux build whose tools drive the Windows program (tests/windows/linux-driven). Without
# them the tests that need them are reported as skipped, with the reason.
linux_build=
[ -x build/default/tests/windows/linux-driven/WineProgramTest ] && linux_build=$PWD/build/default
# In CI a warning of our own code fails the build, as on Linux.
cmake --preset windows -DGIBOMER_WARNINGS_AS_ERRORS="${CI:-OFF}" -DGIBOMER_LINUX_BUILD="$linux_build"
cmake --build --preset windows
# One Wine server for the whole run: each test program then starts in about a second
# instead of starting Wine's services anew.
export WINEPREFIX=$PWD/build/windows/wine-prefix
/usr/lib/wine/wineserver64 -p </dev/null >/dev/null 2>&1 || true # unless one runs already
trap '/usr/lib/wine/wineserver64 -k || true' EXIT
ctest --preset windows -j2 "$@"
echo "The Windows installer and the portable zip: $(ls build/windows/packaging/windows/gibomer-*-setup.exe build/windows/packaging/windows/gibomer-*-portable.zip | tr '\n' ' ')"
