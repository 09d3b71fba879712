#!/bin/sh
# The program ignores SIGXFSZ, so that a save over a file size limit fails with its error report
# instead of ending the program. Starts the program ($1) offscreen in an empty folder and waits for
# the signal to show among the ignored ones.
set -eu
folder="$(mktemp -d)"
(cd "$folder" && QT_QPA_PLATFORM=offscreen exec "$1" 2>/dev/null) &
program=$!
trap 'kill "$program" 2>/dev/null || true; rm -rf "$folder"' EXIT
for _ in $(seq 100); do
  ignored="$(awk '/^SigIgn:/ { print $2 }' "/proc/$program/status")"
  # SIGXFSZ is signal 25: bit 24 of the mask.
  [ $(( 0x$ignored >> 24 & 1 )) -eq 1 ] && exit 0
  sleep 0.05
done
echo "the program does not ignore SIGXFSZ" >&2
exit 1
