#!/usr/bin/env bash
# Builds the kit and starts Ballastra in a scratch copy of the sample Karvell folder, then the Windows
# program Ballastra.exe under Wine in another scratch copy.
# On a desktop the windows open, one program after the other. Without a display each runs on a virtual one
# (Xvfb), passes the start screen, and screenshots of the start screen and of the main window are saved.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/setup.sh"

kit="$root/build/kit"
aircraft="$(mktemp -d /tmp/ballastra-karvell.XXXXXX)"
cp -r "$root/examples/Karvell/." "$aircraft/"
echo "Kit: $kit"
echo "Aircraft folder (scratch copy of examples/Karvell): $aircraft"

# Ballastra.exe under Wine (scripts/wine.sh): a scratch copy of the sample folder, a Wine environment of its
# own (made once), the program's pictures taken by a small Windows helper that waits for each window.
run_windows_program() {
  local wine="$root/scripts/wine.sh" environment="$root/build/wine/run"
  local folder
  folder="$(mktemp -d /tmp/ballastra-karvell-windows.XXXXXX)"
  cp -r "$root/examples/Karvell/." "$folder/"
  echo "Ballastra.exe under Wine in a scratch copy of examples/Karvell: $folder"
  "$wine" "$environment" prefix display
  "$wine" "$environment" stop
  if [ -n "${1:-}" ]; then
    local shots="$1" bitmaps helper="$root/build/ballastra/win32/tests/window_shot.exe"
    bitmaps="$(mktemp -d /tmp/ballastra-shots.XXXXXX)"
    sed -i 's/^start_screen_delay=.*/start_screen_delay=2000\r/' "$folder/Ballastra.cfg"
    (cd "$folder" && exec "$wine" "$environment" run "$kit/Ballastra.exe") &
    local program=$!
    "$wine" "$environment" run "$helper" "BALLASTRA" "Z:${bitmaps//\//\\}\\start-screen.bmp"
    "$wine" "$environment" run "$helper" "BALLASTRA version1.1 [Karvell]" "Z:${bitmaps//\//\\}\\main-window.bmp" --close
    wait "$program" || true
    mkdir -p "$shots"
    convert "$bitmaps/start-screen.bmp" "$shots/start-screen.png"
    convert "$bitmaps/main-window.bmp" "$shots/main-window.png"
    rm -rf "$bitmaps"
    echo "Screenshots of Ballastra.exe:"
    echo "  $shots/start-screen.png"
    echo "  $shots/main-window.png"
  else
    (cd "$folder" && "$wine" "$environment" run --x-display "$DISPLAY" "$kit/Ballastra.exe") || true
  fi
  "$wine" "$environment" stop
}

if [ -n "${DISPLAY:-}" ]; then
  "$kit/Ballastra" "$aircraft" || true
  run_windows_program
  exit 0
fi

echo "No display: running Ballastra on a virtual display (Xvfb) and taking screenshots."
shots="$root/build/screenshots"
mkdir -p "$shots"

# Everything the trap cleans up is known before it is set, so that no failure can leave Xvfb running.
app=""
x_state="$root/build/run-display"
cleanup() {
  [ -z "$app" ] || kill "$app" 2>/dev/null || true
  "$root/scripts/display.sh" "$x_state" stop
}
trap cleanup EXIT
"$root/scripts/display.sh" "$x_state" start
export DISPLAY="$(cat "$x_state/display")"

# The window whose title matches, once it is on screen; fails after 10 seconds.
window() {
  timeout 10 xdotool search --sync --onlyvisible --name "$1" | head -n 1
}

# Saves a screenshot of the window once it is drawn: two grabs in a row alike, and more than one colour.
shot() {
  local id=$1 file=$2 previous="" grab
  for _ in $(seq 50); do
    grab="$(xwd -silent -id "$id" | convert xwd:- png:- | base64 -w0)" || true
    if [ -n "$grab" ] && [ "$grab" = "$previous" ] \
       && [ "$(echo "$grab" | base64 -d | convert png:- -format '%k' info:)" -gt 1 ]; then
      echo "$grab" | base64 -d >"$file"
      return
    fi
    previous=$grab
    sleep 0.1
  done
  echo "The window was not drawn in 5 seconds: $file" >&2
  return 1
}

# A start screen of 3 seconds leaves time to photograph it.
sed -i 's/^start_screen_delay=.*/start_screen_delay=3000\r/' "$aircraft/Ballastra.cfg"
"$kit/Ballastra" "$aircraft" &
app=$!
shot "$(window '^BALLASTRA$')" "$shots/start-screen.png"
shot "$(window '^BALLASTRA version')" "$shots/main-window.png"
echo "Screenshots:"
echo "  $shots/start-screen.png"
echo "  $shots/main-window.png"

# The Windows program on a virtual display of its own, which its Wine environment starts.
echo "Running Ballastra.exe under Wine on a virtual display (Xvfb) and taking screenshots."
run_windows_program "$shots/exe"
