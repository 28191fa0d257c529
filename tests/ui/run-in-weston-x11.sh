#!/bin/sh
# Runs a program as a native Wayland client of weston on its X11 back end, in an X server of
# its own (Xvfb): weston's window there takes the X server's keyboard, so that a test can press
# keys as a user does, the compositor's own keys among them. The program gets that X display
# in GIBOMER_INPUT_DISPLAY (for xdotool), not in DISPLAY: it runs with Qt's Wayland platform.
# Passes when the program ends with status 0 and writes nothing to its standard error.
#   [GIBOMER_WESTON_OUTPUT=WIDTHxHEIGHT@SCALE] run-in-weston-x11.sh PROGRAM [ARGUMENTS...]
# weston's output is WIDTH × HEIGHT of its own pixels at its whole-number SCALE, so WIDTH ×
# SCALE by HEIGHT × SCALE of the screen's (960x540@2: a 1920 × 1080 screen at 200 %); 1280 ×
# 1024 at 1 unless given.
# Needs weston, qt6-wayland, xvfb and xauth; a test that presses keys or moves the pointer, xdotool.
set -eu
output=${GIBOMER_WESTON_OUTPUT:-1280x1024@1}
width=${output%%x*}
height=${output#*x}
height=${height%%@*}
scale=${output##*@}
if [ -z "${GIBOMER_IN_XVFB:-}" ]; then
  # The X server first, as large as weston's window on it, then this script again inside it.
  GIBOMER_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 $((width * scale))x$((height * scale))x24" sh "$0" "$@"
fi
unset GIBOMER_IN_XVFB
. "$(dirname "$0")/weston-session.sh"
# Drawn without OpenGL: Xvfb has none but a software one, which only costs time here.
start_weston --backend=x11-backend.so --use-pixman --width="$width" --height="$height" --scale="$scale"
export GIBOMER_INPUT_DISPLAY="$DISPLAY"
run_wayland_client "$@"
