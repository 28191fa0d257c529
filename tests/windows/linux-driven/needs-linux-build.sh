#!/bin/sh
# Runs a test of the Windows program that needs a tool of the Linux build, or, where that
# build or its tool is missing, says why and ends with 77, which CTest reports as skipped
# (SKIP_RETURN_CODE): such a test is never silently left out of a run.
#   needs-linux-build.sh --linux-build=[LINUX-BUILD] TOOL COMMAND...
set -eu
linux_build=${1#--linux-build=}
tool=$2
shift 2
if [ -z "$linux_build" ]; then
  echo "skipped: no Linux build given (configure the Windows build with -DGIBOMER_LINUX_BUILD=<the Linux build>; scripts/test-windows.sh gives build/default)"
  exit 77
fi
if [ ! -x "$tool" ]; then
  echo "skipped: $tool is missing: the Linux build makes it (scripts/test.sh, or cmake --build --preset default --target $(basename "$tool"))"
  exit 77
fi
exec "$@"
