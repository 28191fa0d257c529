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

out=$(realpath -m "${1:-build/package}")
profiles=()
if [[ " ${DEB_BUILD_OPTIONS:-} " == *" nocheck "* ]]; then
  profiles=(-Pnocheck)
fi
require_packages "${PACKAGE_PACKAGES[@]}"
require_build_depends "${profiles[@]}"

rm -rf "$out"
mkdir -p "$out/gibomer"
if [ -e .git ] && command -v git >/dev/null; then
  # What git knows and what it does not ignore, without files deleted from the working tree.
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
      if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
    done |
    tar --null --no-recursion -T - -cf - | tar -C "$out/gibomer" -xf -
else
  tar --exclude=./build -cf - . | tar -C "$out/gibomer" -xf -
fi
cd "$out/gibomer"
dpkg-buildpackage -us -uc "${profiles[@]}"
