#!/bin/sh
# loaded-libraries.sh PROGRAM: starts PROGRAM on an X server (xvfb-run, Qt's X11 platform)
# for a few seconds, ends it, and prints every shared object it loaded, one path a line.
# Needs xvfb and xauth.
set -eu
trace=$(mktemp -d)
trap 'rm -rf "$trace"' EXIT
# The dynamic linker's trace goes to files of its own, one a process (ld.so(8), LD_DEBUG).
xvfb-run -a -s "-screen 0 1280x1024x24" env -u QT_QPA_PLATFORM LD_DEBUG=files \
  LD_DEBUG_OUTPUT="$trace/trace" timeout 6 "$1" || [ $? -eq 124 ]
cat "$trace"/trace.* | sed -n 's/^ *[0-9]*:[[:space:]]*file=\([^ ]*\) \[0\];.*/\1/p' | sort -u
