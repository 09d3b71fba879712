#!/bin/sh
# Builds the Debian package from the build folder, unpacks it into a scratch root and checks that it holds
# exactly what a desktop needs to list and start Ballastra with its icon, and the kit's other files.
# Arguments: the build folder, the desktop id, the icon sizes ("16 24 ..."), whether the gauges are built.
set -eu
build=$1
id=$2
sizes=$3
gauges=$4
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

expected="bin/Ballastra
share/applications/$id.desktop
share/metainfo/$id.metainfo.xml
share/ballastra/BallastraHelp.html"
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
grep -qx "Exec=Ballastra --choose-folder %f" "$usr/share/applications/$id.desktop" || fail "desktop entry's command"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$usr/share/metainfo/$id.metainfo.xml" \
  || fail "metainfo's launchable"

# The installed program runs from there.
[ -x "$usr/bin/Ballastra" ] || fail "bin/Ballastra is not executable"
[ "$(env -u DISPLAY "$usr/bin/Ballastra" --version)" = "Ballastra $version" ] || fail "--version"
env -u DISPLAY "$usr/bin/Ballastra" --help | grep -q '^Usage: ' || fail "--help"
echo "package $(basename "$deb"): all passed"
