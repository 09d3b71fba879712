#!/usr/bin/env bash
# Start-up of the Windows program under Wine against an empty Win32 window under Wine: each a whole process,
# from its start to its first frame drawn (bench/win32), run in turns on a warm Wine (server and virtual
# desktop already up, in a Wine environment of its own: scripts/wine.sh), in a scratch copy of the sample
# aircraft folder. Prints the medians and their ratio.
#
#   bench/wine-startup.sh [RUNS]        (after the build: scripts/setup.sh or cmake --build build)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bench="$root/build/ballastra/win32/bench"

# Inside the environment ($WINE is its launcher): the timed runs.
if [ "${1:-}" = --timed ]; then
  runs="$2"
  milliseconds() { # program
    local start end
    start=$(date +%s%N)
    "$WINE" "$1" >/dev/null 2>&1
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
  exit 0
fi

wine="$root/scripts/wine.sh"
environment="$root/build/wine/bench"
folder="$(mktemp -d /tmp/ballastra-bench.XXXXXX)"
trap '"$wine" "$environment" stop; rm -rf "$folder"' EXIT
cp -r "$root/examples/Karvell/." "$folder/"
sed -i 's/^start_screen_delay=.*/start_screen_delay=1\r/' "$folder/Ballastra.cfg"
cd "$folder"
"$wine" "$environment" prefix display
"$wine" "$environment" start
"$wine" "$environment" with "$root/bench/wine-startup.sh" --timed "${1:-20}"
