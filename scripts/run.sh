#!/usr/bin/env bash
# Builds the kit and starts Ballastra in a scratch copy of the sample Karvell folder.
# On a desktop the window opens. Without a display it runs on a virtual one (Xvfb), passes the start
# screen, and saves screenshots of the start screen and of the main window.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/setup.sh"

kit="$root/build/kit"
aircraft="$(mktemp -d /tmp/ballastra-karvell.XXXXXX)"
cp -r "$root/examples/Karvell/." "$aircraft/"
echo "Kit: $kit"
echo "Aircraft folder (scratch copy of examples/Karvell): $aircraft"

if [ -n "${DISPLAY:-}" ]; then
  exec "$kit/Ballastra" "$aircraft"
fi

echo "No display: running Ballastra on a virtual display (Xvfb) and taking screenshots."
shots="$root/build/screenshots"
mkdir -p "$shots"

# Everything the trap cleans up is known before it is set, so that no failure can leave Xvfb running.
app=""
xvfb=""
display_file="$(mktemp)"
cleanup() {
  [ -z "$app" ] || kill "$app" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -f "$display_file"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$display_file" ] && break
  kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
[ -s "$display_file" ] || { echo "Xvfb gave no display in 5 seconds" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$display_file")"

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
