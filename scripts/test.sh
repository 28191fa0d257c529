#!/usr/bin/env bash
# Builds Гибомер with its tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/require-packages.sh
require_packages "${BUILD_PACKAGES[@]}" "${RUNTIME_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
# Every C++ file as .clang-format lays it out (scripts/check-format.sh --fix rewrites them).
scripts/check-format.sh
# In CI a warning of our own code fails the build.
cmake --preset default -DGIBOMER_BUILD_TESTS=ON -DGIBOMER_WARNINGS_AS_ERRORS="${CI:-OFF}"
cmake --build --preset default
ctest --preset default "$@"
# The core and its tests once more as Windows programs, run under Wine.
scripts/test-windows.sh "$@"
