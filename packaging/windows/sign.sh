#!/bin/sh
# sign.sh TIME FILE...: signs each Windows program or DLL in place (Authenticode, SHA-256)
# with osslsigncode and the code-signing certificate given through the environment:
#   GIBOMER_SIGN_PKCS12     the certificate and its key, a PKCS#12 file (.p12, .pfx)
#   GIBOMER_SIGN_PASSWORD   its password (handed to osslsigncode in a file only this user
#                           can read, never on a command line)
#   GIBOMER_SIGN_TIMESTAMP  optional: an RFC 3161 timestamp server's address, so that the
#                           signatures outlive the certificate; without it the signing time
#                           is TIME (the sources' last change), and two builds with the same
#                           certificate give the same bytes.
set -eu
time=$1
shift
: "${GIBOMER_SIGN_PKCS12:?names no certificate}"
if [ -z "${GIBOMER_SIGN_PASSWORD+set}" ]; then
  echo "$0: GIBOMER_SIGN_PASSWORD is not set (the password of $GIBOMER_SIGN_PKCS12)" >&2
  exit 1
fi
password=$(umask 077 && mktemp)
trap 'rm -f "$password"' EXIT
printf '%s' "$GIBOMER_SIGN_PASSWORD" >"$password"
for file in "$@"; do
  rm -f "$file.signed"
  if [ -n "${GIBOMER_SIGN_TIMESTAMP:-}" ]; then
    osslsigncode sign -pkcs12 "$GIBOMER_SIGN_PKCS12" -readpass "$password" -h sha256 -n "Гибомер" \
      -ts "$GIBOMER_SIGN_TIMESTAMP" -in "$file" -out "$file.signed" >/dev/null
  else
    osslsigncode sign -pkcs12 "$GIBOMER_SIGN_PKCS12" -readpass "$password" -h sha256 -n "Гибомер" \
      -time "$time" -in "$file" -out "$file.signed" >/dev/null
  fi
  mv "$file.signed" "$file"
done
