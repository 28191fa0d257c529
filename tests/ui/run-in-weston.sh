#!/bin/sh
# Runs a program as a native Wayland client of weston, the reference compositor, on its
# headless back end (no screen and no input device needed), with Qt's Wayland platform.
# Passes when the program ends with status 0 and writes nothing to its standard error.
#   run-in-weston.sh PROGRAM [ARGUMENTS...]
# Needs weston and qt6-wayland.
set -eu
. "$(dirname "$0")/weston-session.sh"
start_weston --backend=headless-backend.so --width=1280 --height=1024
run_wayland_client "$@"
