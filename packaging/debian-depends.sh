#!/bin/sh
# Writes the Debian package dependencies of the programs, as dpkg-shlibdeps finds them from the libraries they
# link, into a file. Arguments: the file, then the programs.
set -eu
out=$1
shift
programs=""
for program in "$@"; do
  programs="$programs $(realpath "$program")"
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/debian"
: >"$work/debian/control"
# shellcheck disable=SC2086  # one argument per program
(cd "$work" && dpkg-shlibdeps -O $programs 2>/dev/null) | sed -n 's/^shlibs:Depends=//p' >"$work/depends"
[ -s "$work/depends" ] || { echo "dpkg-shlibdeps found no dependencies of$programs" >&2; exit 1; }
mv "$work/depends" "$out"
