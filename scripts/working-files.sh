# Sourced by the scripts that build from a copy of the sources (build-package.sh,
# packaging/build-in-clean-chroot.sh).

# copy_working_files DEST: copies the working files of the sources in the current
# directory, committed or not, without the builds, into DEST (made when missing).
copy_working_files() {
  local dest=$1
  mkdir -p "$dest"
  if [ -e .git ] && command -v git >/dev/null; then
    # What git knows and what it does not ignore, without files deleted from the working tree.
    git ls-files -z --cached --others --exclude-standard |
      while IFS= read -r -d '' file; do
        if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
      done |
      tar --null --no-recursion -T - -cf - | tar -C "$dest" -xf -
  else
    tar --exclude=./build -cf - . | tar -C "$dest" -xf -
  fi
}
