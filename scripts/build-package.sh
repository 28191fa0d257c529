#!/usr/bin/env bash
# Makes the Debian package, installing what building it needs first:
#
#   scripts/build-package.sh [OUTDIR]
#
# dpkg-buildpackage runs on a clean copy of the working files (committed or not, without
# the builds) in OUTDIR/gibomer, so the package files land in OUTDIR (build/package unless
# given): the source package (gibomer_VERSION.dsc and .tar.xz), gibomer_VERSION_amd64.deb
# and its -dbgsym package, the .buildinfo and the .changes. DEB_BUILD_OPTIONS passes
# through: "nocheck" builds without the tests (and without what only they need),
# "parallel=N" with N jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/require-packages.sh
. scripts/working-files.sh

out=$(realpath -m "${1:-build/package}")
profiles=()
if [[ " ${DEB_BUILD_OPTIONS:-} " == *" nocheck "* ]]; then
  profiles=(-Pnocheck)
fi
require_packages "${PACKAGE_PACKAGES[@]}"
require_build_depends "${profiles[@]}"

rm -rf "$out"
copy_working_files "$out/gibomer"
cd "$out/gibomer"
dpkg-buildpackage -us -uc "${profiles[@]}"
