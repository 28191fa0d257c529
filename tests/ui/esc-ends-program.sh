#!/bin/sh
# Inside run-in-weston-x11.sh: starts the program, then presses Esc on weston's keyboard until
# the program ends (a key pressed before its window is shown and given the keyboard reaches
# nobody). Passes when the program ends by itself with status 0; fails when it still runs
# after 30 s of Esc.
#   esc-ends-program.sh PROGRAM [ARGUMENTS...]
set -eu
DISPLAY="$GIBOMER_INPUT_DISPLAY" xdotool search --class '^Weston Compositor$' windowfocus --sync
"$@" &
program=$!
tries=0
while kill -0 "$program" 2>/dev/null; do
  tries=$((tries + 1))
  if [ "$tries" -gt 60 ]; then
    kill "$program"
    echo "the program still runs after 30 s of Esc" >&2
    exit 1
  fi
  DISPLAY="$GIBOMER_INPUT_DISPLAY" xdotool key Escape
  sleep 0.5
done
wait "$program"
