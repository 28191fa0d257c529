# Sourced by the scripts that run a program as a native Wayland client of weston, the
# reference compositor (run-in-weston.sh, run-in-weston-x11.sh):
#   start_weston OPTION...  starts weston (its back end among the options) with a runtime
#                           directory and a socket of this run's own and its own default
#                           set-up (no weston.ini of the machine's), and waits for the socket;
#   run_wayland_client PROGRAM [ARGUMENTS...]  runs the program with Qt's Wayland platform
#                           and no X display, then ends the script: status 0 when the program
#                           ended with 0 and wrote nothing to its standard error.
# weston's log is shown where it does not start.
weston_pid=
stop_weston() {
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$XDG_RUNTIME_DIR"
}

start_weston() {
  XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/gibomer-weston.XXXXXX")
  export XDG_RUNTIME_DIR
  trap stop_weston EXIT
  unset WAYLAND_DISPLAY WAYLAND_SOCKET
  weston_socket=gibomer-test
  weston "$@" --no-config --socket="$weston_socket" --idle-time=0 --log="$XDG_RUNTIME_DIR/weston.log" \
    >/dev/null 2>&1 &
  weston_pid=$!
  tries=0
  until [ -S "$XDG_RUNTIME_DIR/$weston_socket" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$weston_pid" 2>/dev/null; then
      echo "weston did not start:" >&2
      cat "$XDG_RUNTIME_DIR/weston.log" >&2
      exit 1
    fi
    sleep 0.1
  done
}

run_wayland_client() {
  unset DISPLAY
  export WAYLAND_DISPLAY="$weston_socket" QT_QPA_PLATFORM=wayland
  status=0
  "$@" 2>"$XDG_RUNTIME_DIR/stderr" || status=$?
  if [ -s "$XDG_RUNTIME_DIR/stderr" ]; then
    echo "the program wrote to its standard error:" >&2
    cat "$XDG_RUNTIME_DIR/stderr" >&2
    [ "$status" -eq 0 ] && status=1
  fi
  [ "$status" -eq 0 ] || echo "the program ended with status $status" >&2
  exit "$status"
}
