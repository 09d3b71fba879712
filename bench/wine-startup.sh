#!/usr/bin/env bash
# Start-up of the Windows program under Wine against an empty Win32 window under Wine: each a whole process,
# from its start to its first frame drawn (bench/win32), run in turns on a warm Wine (server and virtual
# desktop already up), in a scratch copy of the sample aircraft folder. Prints the medians and their ratio.
#
#   bench/wine-startup.sh [RUNS]        (after the build: scripts/setup.sh or cmake --build build)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-20}"
bench="$root/build/ballastra/win32/bench"
wine_dir=/usr/lib/wine
export WINEPREFIX="$root/build/wine-run" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  cmake -DWINE64="$wine_dir/wine64" -DWINESERVER="$wine_dir/wineserver" -DPREFIX="$WINEPREFIX" \
    -P "$root/tests/win32/CreateWinePrefix.cmake"
fi
"$wine_dir/wineserver" -k 2>/dev/null || true

folder="$(mktemp -d /tmp/ballastra-bench.XXXXXX)"
display_file="$folder.display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" </dev/null >/dev/null 2>&1 &
xvfb=$!
trap '"$wine_dir/wineserver" -k 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "$folder" "$display_file"' EXIT
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$display_file")"

cp -r "$root/examples/Karvell/." "$folder/"
sed -i 's/^start_screen_delay=.*/start_screen_delay=1\r/' "$folder/Ballastra.cfg"
cd "$folder"

# A warm Wine: the desktop is up before the first run and stays open between runs.
setsid "$wine_dir/wine64" "$root/build/ballastra/win32/tests/keep_desktop.exe" </dev/null >/dev/null 2>&1 &
for _ in $(seq 600); do
  # Read whole: with pipefail, grep -q ending the pipe early would count as not found.
  [[ "$(xwininfo -root -tree 2>/dev/null || true)" == *"Wine desktop"* ]] && break
  sleep 0.05
done

milliseconds() { # program
  local start end
  start=$(date +%s%N)
  "$wine_dir/wine64" "$1" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

milliseconds "$bench/ballastra_first_frame.exe" >/dev/null
milliseconds "$bench/empty_window.exe" >/dev/null
ballastra=()
empty=()
for ((i = 0; i < runs; i++)); do
  ballastra+=("$(milliseconds "$bench/ballastra_first_frame.exe")")
  empty+=("$(milliseconds "$bench/empty_window.exe")")
done
b=$(printf '%s\n' "${ballastra[@]}" | median)
e=$(printf '%s\n' "${empty[@]}" | median)
echo "Start-up under Wine, $runs runs each, in turns (milliseconds, whole process to its first frame):"
echo "  Ballastra.exe (ballastra_first_frame.exe): median $b  [${ballastra[*]}]"
echo "  empty Win32 window (empty_window.exe):     median $e  [${empty[*]}]"
awk -v b="$b" -v e="$e" 'BEGIN { printf "  ratio: %.2f\n", b / e }'
