# Sourced by the scripts that work in a clean Debian 12 made with debootstrap
# (build-in-clean-chroot.sh, check-clean-install.sh).

step() { printf '\n== %s\n' "$*"; }

# Prints the mirror to make the system from: MIRROR when set, otherwise the one apt itself
# uses for bookworm's packages (read through apt, which knows both forms of its sources
# files). Stops the script when there is none.
bookworm_mirror() {
  local mirror
  mirror=${MIRROR:-$(apt-get indextargets --format '$(REPO_URI) $(CODENAME) $(TARGET_OF)' 2>/dev/null |
                     awk '$2 == "bookworm" && $3 == "deb" { print $1; exit }')}
  [ -n "$mirror" ] || { echo "$0: no bookworm mirror in the apt sources; set MIRROR" >&2; exit 2; }
  echo "$mirror"
}

# debootstrap and chroot need root.
require_root() {
  [ "$(id -u)" -eq 0 ] || { echo "$0: must run as root (debootstrap, chroot)" >&2; exit 2; }
}

# make_bookworm ROOT BASE MIRROR: a minimal bookworm system in ROOT, made with debootstrap
# from MIRROR; with BASE (not empty) a copy of BASE, which is made first when it does not
# exist yet.
make_bookworm() {
  local root=$1 base=$2 mirror=$3
  if [ -n "$base" ]; then
    if [ ! -f "$base/etc/debian_version" ]; then
      step "debootstrap bookworm into $base"
      debootstrap --variant=minbase bookworm "$base" "$mirror"
    fi
    step "copying $base to $root"
    cp -a "$base/." "$root/"
  else
    step "debootstrap bookworm into $root"
    debootstrap --variant=minbase bookworm "$root" "$mirror"
  fi
}

# What mount_system mounted, in order.
mounted=()
# mount_system ROOT: the kernel's file systems and the devices, inside ROOT, as the
# programs run there by chroot expect them.
mount_system() {
  local root=$1 point
  for point in proc sys dev dev/pts; do
    mkdir -p "$root/$point"
    case $point in
      proc) mount -t proc proc "$root/proc" ;;
      sys) mount -t sysfs sys "$root/sys" ;;
      *) mount --bind "/$point" "$root/$point" ;;
    esac
    mounted+=("$root/$point")
  done
}

# remove_root ROOT: unmounts what mount_system mounted (the last first) and deletes ROOT.
# Only the fresh copy goes; BASE stays for the next run.
remove_root() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -l "${mounted[i]}" 2>/dev/null || true
  done
  rm -rf --one-file-system "$1"
}
