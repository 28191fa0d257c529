#!/usr/bin/env bash
# Builds Гибомер and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/require-packages.sh
require_packages "${BUILD_PACKAGES[@]}" "${RUNTIME_PACKAGES[@]}"
cmake --preset default -DGIBOMER_BUILD_TESTS=OFF >/dev/null
cmake --build --preset default --target gibomer
exec build/default/ui/gibomer
