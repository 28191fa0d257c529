#!/usr/bin/env bash
# Builds Гибомер with its tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/require-packages.sh
require_packages "${BUILD_PACKAGES[@]}" "${RUNTIME_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
cmake --preset default -DGIBOMER_BUILD_TESTS=ON
cmake --build --preset default
ctest --preset default "$@"
# The core and its tests once more as Windows programs, run under Wine.
scripts/test-windows.sh "$@"
