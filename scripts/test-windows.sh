#!/usr/bin/env bash
# Cross-builds the calculation core and its tests as Windows programs (mingw-w64 GCC) and
# runs them under Wine, with the same tables as on Linux, and the version record's test.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/require-packages.sh
require_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
# In CI a warning of our own code fails the build, as on Linux.
cmake --preset windows -DGIBOMER_WARNINGS_AS_ERRORS="${CI:-OFF}"
cmake --build --preset windows
# One Wine server for the whole run: each test program then starts in about a second
# instead of starting Wine's services anew.
export WINEPREFIX=$PWD/build/windows/wine-prefix
/usr/lib/wine/wineserver64 -p </dev/null >/dev/null 2>&1 || true # unless one runs already
trap '/usr/lib/wine/wineserver64 -k || true' EXIT
ctest --preset windows -j2 "$@"
