#!/usr/bin/env bash
# Builds Гибомер and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/require-packages.sh
require_packages "${BUILD_PACKAGES[@]}" "${RUNTIME_PACKAGES[@]}"
# A build directory of its own, so that it never changes the options of the tests' build.
cmake --preset program >/dev/null
cmake --build --preset program
exec build/program/ui/gibomer
