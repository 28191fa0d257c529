#!/bin/sh
# Runs a program under a window manager (openbox) on the X server of DISPLAY, as on a
# desktop: the windows get the manager's frames, and the manager says how large they are.
#   run-with-window-manager.sh PROGRAM [ARGUMENTS...]
# Needs openbox and xprop (x11-utils).
set -eu
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null; wait "$manager" 2>/dev/null' EXIT
# The manager is in charge once it has named itself on the root window.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ] || ! kill -0 "$manager" 2>/dev/null; then
    echo "openbox did not start" >&2
    exit 1
  fi
  sleep 0.1
done
status=0
"$@" || status=$?
exit "$status"
