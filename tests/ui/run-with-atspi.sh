#!/bin/sh
# Runs a test program with Qt's accessibility switched on, as on a desktop where a screen
# reader listens: an X server (Xvfb), a D-Bus session holding the accessibility bus, Qt's
# X11 platform (whose AT-SPI bridge turns accessibility on) and the bridge told to stay on
# without a screen reader.
#   run-with-atspi.sh PROGRAM [ARGUMENTS...]
# Needs xvfb, xauth, dbus (dbus-run-session, dbus-send) and at-spi2-core.
set -eu
if [ -z "${GIBOMER_ATSPI_SESSION:-}" ]; then
  export GIBOMER_ATSPI_SESSION=1
  # A runtime directory of this run's own: the accessibility bus puts its socket there, and
  # when a run ends the bus removes it. Shared by the runs of one user, a run that ends
  # first would take the socket from under another that is still running.
  XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/gibomer-atspi.XXXXXX")
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
  status=0
  dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" sh "$0" "$@" || status=$?
  exit "$status"
fi
# Start the accessibility bus (by D-Bus activation) before Qt looks for it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec "$@"
