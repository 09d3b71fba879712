#!/bin/sh
# Writes the Debian package dependencies of a program, as dpkg-shlibdeps finds them from the libraries it
# links, into a file. Arguments: the program, the file.
set -eu
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/debian"
: >"$work/debian/control"
(cd "$work" && dpkg-shlibdeps -O "$program" 2>/dev/null) | sed -n 's/^shlibs:Depends=//p' >"$work/depends"
[ -s "$work/depends" ] || { echo "dpkg-shlibdeps found no dependencies of $program" >&2; exit 1; }
mv "$work/depends" "$2"
