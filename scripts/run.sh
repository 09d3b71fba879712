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
  cd "$aircraft"
  exec "$kit/Ballastra"
fi

echo "No display: running Ballastra on a virtual display (Xvfb) and taking screenshots."
shots="$root/build/screenshots"
mkdir -p "$shots"
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp &
xvfb=$!
trap 'kill "$app" "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done

shot() { xwd -root -silent -display "$display" | /usr/bin/convert xwd:- -crop 560x480+232+144 +repage "$1"; }

# A start screen of 2 seconds leaves time to photograph it.
sed -i 's/^start_screen_delay=.*/start_screen_delay=2000\r/' "$aircraft/Ballastra.cfg"
(cd "$aircraft" && DISPLAY="$display" exec "$kit/Ballastra") &
app=$!
sleep 1
shot "$shots/start-screen.png"
sleep 2.5
shot "$shots/main-window.png"
kill "$app"
wait "$app" 2>/dev/null || true
echo "Screenshots:"
echo "  $shots/start-screen.png"
echo "  $shots/main-window.png"
