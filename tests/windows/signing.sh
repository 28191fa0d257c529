#!/bin/sh
# Signing as a build with a code-signing certificate does it, with a throw-away certificate
# made here (openssl): the staged executable and DLLs signed by sign.sh, the installer made
# from them by makensis with its signing; twice, in two folders. Every signature verifies
# (osslsigncode verify, the certificate as the trusted root), the uninstaller that the
# installer writes under Wine included, and the two builds are byte for byte the same. The
# build's own files, made without a certificate, carry no signature.
#   signing.sh STAGE-DIR RUN-UNDER-WINE SIGN.sh INSTALLED-FILES.cmake GIBOMER.nsi TIME MAKENSIS...
# WINEPREFIX names the prefix.
set -eu
stage=$1
run=$2
sign=$3
installed_files=$4
nsi=$5
time=$6
shift 6
fail() {
  printf "FAIL: %s\n" "$*" >&2
  exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
binaries="gibomer.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll"

for binary in $binaries; do
  if osslsigncode verify -in "$stage/$binary" >/dev/null 2>&1; then
    fail "$binary of the build without a certificate is signed"
  fi
done

openssl req -x509 -newkey rsa:2048 -nodes -keyout "$work/key.pem" -out "$work/signer.pem" -days 2 \
  -subj "/CN=Throw-away signer of the tests" -addext extendedKeyUsage=codeSigning 2>/dev/null
export GIBOMER_SIGN_PKCS12="$work/signer.p12" GIBOMER_SIGN_PASSWORD="throw away"
openssl pkcs12 -export -in "$work/signer.pem" -inkey "$work/key.pem" -out "$GIBOMER_SIGN_PKCS12" \
  -passout "pass:$GIBOMER_SIGN_PASSWORD"
unset GIBOMER_SIGN_TIMESTAMP

verify() { # FILE
  osslsigncode verify -CAfile "$work/signer.pem" -in "$1" >"$work/verify.log" 2>&1 ||
    fail "$1 does not verify: $(tail -3 "$work/verify.log")"
}
for build in one two; do
  mkdir "$work/$build"
  cp -r "$stage" "$work/$build/stage"
  (cd "$work/$build/stage" && sh "$sign" "$time" $binaries)
  cmake -DSTAGE="$work/$build/stage" -DOUT="$work/$build/files.nsh" -P "$installed_files"
  "$@" -DSTAGE="$work/$build/stage" -DFILES="$work/$build/files.nsh" -DOUTFILE="$work/$build/setup.exe" \
    -DSIGN="$sign" -DSIGN_TIME="$time" "$nsi" >"$work/makensis.log" 2>&1 ||
    fail "makensis: $(tail -5 "$work/makensis.log")"
done
for file in $binaries; do
  verify "$work/one/stage/$file"
  cmp -s "$work/one/stage/$file" "$work/two/stage/$file" || fail "$file: two signings differ"
done
verify "$work/one/setup.exe"
cmp -s "$work/one/setup.exe" "$work/two/setup.exe" || fail "the two signed installers differ"

# The uninstaller, written by the installer as it installs.
dir="$WINEPREFIX/drive_c/gibomer-signed"
rm -rf "$dir"
"$run" "$work/one/setup.exe" /S /CurrentUser '/D=C:\gibomer-signed' || fail "the signed installer ended with status $?"
verify "$dir/uninstall.exe"
verify "$dir/gibomer.exe"
"$run" "$dir/uninstall.exe" /S /CurrentUser || fail "the signed uninstaller ended with status $?"
tries=0
while [ -e "$dir" ] && [ "$tries" -lt 100 ]; do # the uninstaller runs on from a copy of itself
  tries=$((tries + 1))
  sleep 0.2
done
[ ! -e "$dir" ] || fail "the signed uninstaller left $dir"
echo "signed: the executable, the DLLs, the installer and its uninstaller; two builds the same"
