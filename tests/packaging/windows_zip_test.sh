#!/bin/sh
# Builds the Windows user's zip from the build folder, unpacks it and checks that it holds exactly the kit's
# Ballastra.exe, the four gauge modules with their notes, the help page, a README and the licence, every text
# file with Windows line ends. Then starts the unpacked Ballastra.exe under Wine in a scratch copy of the
# sample aircraft folder, as a user starts it there, in a Wine environment on a display (scripts/wine.sh),
# and checks that its main window comes up and that it ends when the window is closed.
# Arguments: the build folder, the source folder, the version, the Wine environment, the folder of the
# Windows test programs (window_shot.exe).
set -eu
build=$1
source=$2
version=$3
environment=$4
windows_tests=$5
wine="$source/scripts/wine.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
cpack --config "$build/CPackWindowsConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 \
  || { cat "$scratch/cpack.log"; fail "cpack"; }
zip="$scratch/out/Ballastra-$version-win64.zip"
[ -f "$zip" ] || fail "no $(basename "$zip"): $(ls "$scratch/out")"

mkdir "$scratch/unpacked"
(cd "$scratch/unpacked" && cmake -E tar xf "$zip") || fail "the zip does not unpack"
kit="$scratch/unpacked/Ballastra-$version-win64"
expected="Ballastra.exe
BallastraHelp.html
Gauges/README.txt
Gauges/flipbar.gau
Gauges/hydpress.gau
Gauges/levbank.gau
Gauges/tempdial.dll
LICENSE.txt
README.txt"
held=$(cd "$scratch/unpacked" && find . -type f | sed "s|^\./Ballastra-$version-win64/||" | LC_ALL=C sort)
[ "$held" = "$expected" ] || fail "the zip holds:
$held"

# The programs are the kit's own.
for file in Ballastra.exe Gauges/flipbar.gau Gauges/hydpress.gau Gauges/levbank.gau Gauges/tempdial.dll; do
  cmp -s "$kit/$file" "$build/kit/$file" || fail "$file is not the kit's"
done

# Every line of every text file ends in CR LF, the last one too.
cr=$(printf '\r')
for file in BallastraHelp.html Gauges/README.txt LICENSE.txt README.txt; do
  lines=$(wc -l <"$kit/$file")
  [ "$lines" -gt 0 ] && [ "$(grep -c "$cr\$" "$kit/$file")" -eq "$lines" ] || fail "$file has lines without CR LF"
  [ "$(tail -c 1 "$kit/$file" | od -An -tx1 | tr -d ' ')" = 0a ] || fail "$file's last line has no line end"
done
grep -q "^Ballastra $version for the Karvell" "$kit/README.txt" || fail "README.txt names no version"
tr -d '\r' <"$kit/LICENSE.txt" | cmp -s - "$source/LICENSE.txt" || fail "LICENSE.txt is not the licence"

# As a user starts it: Ballastra.exe from the unpacked folder, in the aircraft's folder.
aircraft="$scratch/Karvell"
cp -r "$source/examples/Karvell" "$aircraft"
sed -i 's/^start_screen_delay=.*/start_screen_delay=500\r/' "$aircraft/Ballastra.cfg"
(cd "$aircraft" && exec "$wine" "$environment" run "$kit/Ballastra.exe") &
program=$!
shot="$scratch/main-window.bmp"
"$wine" "$environment" run "$windows_tests/window_shot.exe" "BALLASTRA version1.1 [Karvell]" \
  "Z:$(echo "$shot" | tr / '\\')" --close || { kill "$program" 2>/dev/null || true; fail "no main window"; }
status=0
wait "$program" || status=$?
[ "$status" -eq 0 ] || fail "Ballastra.exe ended with $status after its main window was closed"
[ "$(convert "$shot" -format '%k' info:)" -gt 100 ] || fail "the main window was not drawn"
cmp -s "$aircraft/Aircraft.cfg" "$source/examples/Karvell/Aircraft.cfg" || fail "Aircraft.cfg changed"
echo "$(basename "$zip") ($(du -k "$zip" | cut -f1) KB): all passed"
