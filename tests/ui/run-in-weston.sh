#!/bin/sh
# Runs a program as a native Wayland client of weston, the reference compositor, on its
# headless back end (no screen and no input device needed), with Qt's Wayland platform.
# Passes when the program ends with status 0 and writes nothing to its standard error.
#   run-in-weston.sh PROGRAM [ARGUMENTS...]
# Needs weston and qt6-wayland.
set -eu
# A runtime directory of this run's own for the compositor's socket.
XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/gibomer-weston.XXXXXX")
export XDG_RUNTIME_DIR
weston_pid=
cleanup() {
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
unset DISPLAY WAYLAND_SOCKET
socket=gibomer-test
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --width=1280 --height=1024 \
  --log="$XDG_RUNTIME_DIR/weston.log" >/dev/null 2>&1 &
weston_pid=$!
tries=0
until [ -S "$XDG_RUNTIME_DIR/$socket" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ] || ! kill -0 "$weston_pid" 2>/dev/null; then
    echo "weston did not start:" >&2
    cat "$XDG_RUNTIME_DIR/weston.log" >&2
    exit 1
  fi
  sleep 0.1
done
export WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland
status=0
"$@" 2>"$XDG_RUNTIME_DIR/stderr" || status=$?
if [ -s "$XDG_RUNTIME_DIR/stderr" ]; then
  echo "the program wrote to its standard error:" >&2
  cat "$XDG_RUNTIME_DIR/stderr" >&2
  [ "$status" -eq 0 ] && status=1
fi
[ "$status" -eq 0 ] || echo "the program ended with status $status" >&2
exit "$status"
