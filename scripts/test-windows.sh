#!/usr/bin/env bash
# Cross-builds the calculation core and its tests as Windows programs (mingw-w64 GCC) and
# runs them under Wine, with the same tables as on Linux, and the version record's test.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/require-packages.sh
require_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
cmake --preset windows
cmake --build --preset windows
# One Wine server for the whole run: each test program then starts in about a second
# instead of starting Wine's services anew.
export WINEPREFIX=$PWD/build/windows/wine-prefix
/usr/lib/wine/wineserver64 -p </dev/null >/dev/null 2>&1 || true # unless one runs already
trap '/usr/lib/wine/wineserver64 -k || true' EXIT
ctest --preset windows -j2 "$@"
