#!/bin/sh
# Builds the Debian package from the build folder, unpacks it into a scratch root and checks that it holds
# exactly what a desktop needs to list and start Ballastra with its icon, and the kit's other files: gaugebench,
# the manual pages, in step with the programs' --help, the copyright and the changelog. Lintian finds no error
# in it.
# Arguments: the build folder, the desktop id, the icon sizes ("16 24 ..."), whether the gauges are built,
# whether gaugebench is.
set -eu
build=$1
id=$2
sizes=$3
gauges=$4
gaugebench=$5
fail() { echo "FAIL: $*" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; fail "cpack"; }
set -- "$scratch"/*.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "no single package in $scratch"
deb=$1

[ "$(dpkg-deb -f "$deb" Package)" = ballastra ] || fail "package name"
version=$(dpkg-deb -f "$deb" Version)
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "Depends lacks Qt Widgets: $(dpkg-deb -f "$deb" Depends)"

root="$scratch/root"
dpkg -x "$deb" "$root"
usr="$root/usr"

programs=Ballastra
[ "$gaugebench" = ON ] && programs="$programs gaugebench"
expected="share/applications/$id.desktop
share/metainfo/$id.metainfo.xml
share/ballastra/BallastraHelp.html
share/doc/ballastra/copyright
share/doc/ballastra/changelog.gz"
for program in $programs; do
  expected="$expected
bin/$program
share/man/man1/$program.1.gz"
done
[ "$gaugebench" = ON ] && expected="$expected
lib/ballastra/gaugebench-window.so"
for size in $sizes; do
  expected="$expected
share/icons/hicolor/${size}x${size}/apps/$id.png"
done
if [ "$gauges" = ON ]; then
  for file in README.txt flipbar.gau hydpress.gau levbank.gau tempdial.dll; do
    expected="$expected
share/ballastra/Gauges/$file"
  done
fi
installed=$(cd "$usr" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
expected=$(echo "$expected" | LC_ALL=C sort)
[ "$installed" = "$expected" ] || fail "installed files differ:
$(echo "$installed" > "$scratch/a"; echo "$expected" > "$scratch/b"; diff "$scratch/b" "$scratch/a")"
[ -z "$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)" ] || fail "files outside /usr"

# Each icon is a PNG of its size: the width and height in the header, big-endian, from byte 16.
for size in $sizes; do
  icon="$usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ "$(od -An -tx1 -j1 -N3 "$icon" | tr -d ' ')" = 504e47 ] || fail "$icon is no PNG"
  [ "$(od -An -tu4 --endian=big -j16 -N8 "$icon" | tr -s ' ')" = " $size $size" ] || fail "$icon is not ${size}x${size}"
done

# The desktop entry and the AppStream data are valid and name the installed program and icon.
desktop-file-validate "$usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" >"$scratch/appstream.log" 2>&1 \
  || { cat "$scratch/appstream.log"; fail "appstreamcli validate"; }
grep -qx "Icon=$id" "$usr/share/applications/$id.desktop" || fail "desktop entry's icon"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$usr/share/metainfo/$id.metainfo.xml" \
  || fail "metainfo's launchable"

grep -qx "Exec=Ballastra --choose-folder %f" "$usr/share/applications/$id.desktop" || fail "desktop entry's command"

# The installed programs run from there.
for program in $programs; do
  [ -x "$usr/bin/$program" ] || fail "bin/$program is not executable"
done
[ "$(env -u DISPLAY "$usr/bin/Ballastra" --version)" = "Ballastra $version" ] || fail "--version"
# gaugebench finds its window where it is installed: the window stays open until the time is up.
if [ "$gaugebench" = ON ]; then
  status=0
  QT_QPA_PLATFORM=offscreen timeout 1 "$usr/bin/gaugebench" \
    >"$scratch/window.log" 2>&1 || status=$?
  [ "$status" -eq 124 ] || fail "gaugebench's window did not open ($status): $(cat "$scratch/window.log")"
fi
env -u DISPLAY "$usr/bin/Ballastra" --help | grep -q '^Usage: ' || fail "--help"

# Each manual page shows every line of its program's --help, as a terminal shows the page; blanks squeezed.
squeeze() { tr -s ' \t' '  ' | sed 's/^ //; s/ $//'; }
for program in $programs; do
  page="$usr/share/man/man1/$program.1.gz"
  [ "$(od -An -tx1 -N2 "$page" | tr -d ' ')" = 1f8b ] || fail "$program.1.gz is not compressed"
  LC_ALL=C MANWIDTH=200 man -l "$page" 2>"$scratch/man.err" | col -b | squeeze >"$scratch/page"
  [ ! -s "$scratch/man.err" ] || fail "man $program: $(cat "$scratch/man.err")"
  env -u DISPLAY "$usr/bin/$program" --help | sed "s|$usr/bin/||" | squeeze | grep -v '^$' >"$scratch/help"
  [ -s "$scratch/help" ] || fail "$program --help printed nothing"
  while IFS= read -r line; do
    grep -qxF -- "$line" "$scratch/page" || fail "the manual page of $program lacks the --help line: $line"
  done <"$scratch/help"
done

# The copyright file in the machine-readable form, with the licence's text; the changelog names this version.
copyright="$usr/share/doc/ballastra/copyright"
head -n 1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
  || fail "copyright is not machine-readable"
grep -q '^ Copyright (C) 2002 Quillmark$' "$copyright" || fail "copyright lacks the licence"
zcat "$usr/share/doc/ballastra/changelog.gz" | head -n 1 | grep -q "^ballastra ($version) " || fail "changelog"

# Lintian, Debian's package checker, finds no error (its warnings are shown). It runs unprivileged, as it
# asks to be.
as_user=""
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  chmod 755 "$scratch"
  as_user="setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/tmp"
fi
# From the scratch folder: the test's own may lie in a folder only root may enter.
(cd "$scratch" && $as_user lintian --fail-on error --tag-display-limit 0 "$deb") >"$scratch/lintian.log" 2>&1 \
  || { cat "$scratch/lintian.log"; fail "lintian found errors"; }
cat "$scratch/lintian.log"
echo "package $(basename "$deb") ($(du -k "$deb" | cut -f1) KB): all passed"
