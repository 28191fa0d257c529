#!/bin/sh
# run-under-desktop.sh SETUP COMMAND [ARGUMENT...]: runs the command on an X server of its
# own (Xvfb, through Qt's X11 platform) as on a desktop set up as SETUP:
#
#   plain  no desktop at all: no platform theme, no colour scheme
#   gtk3   Qt's GTK 3 platform theme, GTK's own Adwaita in its dark variant
#   kde    a KDE Plasma session: Qt's KDE theme reads the Breeze Dark colours of kdeglobals
#   qt6ct  the qt6ct platform theme with its "darker" colour scheme
#
# Each run has a configuration folder of its own holding the set-up's files (desktops/), so
# that neither the machine's desktop nor another run reaches it.
set -eu
setup=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE GTK_THEME XDG_CURRENT_DESKTOP KDE_SESSION_VERSION KDE_FULL_SESSION \
      DESKTOP_SESSION KDEHOME
export XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=xcb
case $setup in
  plain) ;;
  gtk3) export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark ;;
  kde)
    cp "$here/desktops/kdeglobals" "$config/"
    export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5
    ;;
  qt6ct)
    mkdir "$config/qt6ct"
    cp "$here/desktops/qt6ct.conf" "$config/qt6ct/"
    export QT_QPA_PLATFORMTHEME=qt6ct
    ;;
  *)
    echo "unknown desktop set-up: $setup" >&2
    exit 2
    ;;
esac
xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
