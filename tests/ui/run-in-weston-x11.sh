#!/bin/sh
# Runs a program as a native Wayland client of weston on its X11 back end, in an X server of
# its own (Xvfb): weston's window there takes the X server's keyboard, so that a test can press
# keys as a user does, the compositor's own keys among them. The program gets that X display
# in GIBOMER_INPUT_DISPLAY (for xdotool), not in DISPLAY: it runs with Qt's Wayland platform.
# Passes when the program ends with status 0 and writes nothing to its standard error.
#   run-in-weston-x11.sh PROGRAM [ARGUMENTS...]
# Needs weston, qt6-wayland, xvfb and xauth; a test that presses keys or moves the pointer, xdotool.
set -eu
if [ -z "${GIBOMER_IN_XVFB:-}" ]; then
  # The X server first, then this script again inside it.
  GIBOMER_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" sh "$0" "$@"
fi
unset GIBOMER_IN_XVFB
. "$(dirname "$0")/weston-session.sh"
# Drawn without OpenGL: Xvfb has none but a software one, which only costs time here.
start_weston --backend=x11-backend.so --use-pixman --width=1280 --height=1024
export GIBOMER_INPUT_DISPLAY="$DISPLAY"
run_wayland_client "$@"
