#!/usr/bin/env bash
# Runs the Windows program's GUI tests under Wine. The tests run in lanes that go side by side: each lane
# has a virtual display (Xvfb, on a free display number) and a Wine prefix with a virtual desktop of its
# own, so its wineserver and desktop serve only its own test programs, one at a time. Wine runs as the
# unprivileged user nobody when started as root, because only then does it enforce the read-only attribute.
#
#   wine-app.sh STATE display LANES        start one Xvfb per lane
#   wine-app.sh STATE prefix LANES         create the Wine prefix of each lane once (the first with wineboot,
#                                          the others as copies of it that share its system DLLs)
#   wine-app.sh STATE run LANE [--shots DIR] PROGRAM [ARGS...]
#                                          run a Windows program in a lane (its Wine desktop first, held
#                                          open by keep_desktop.exe beside PROGRAM, when it is not up yet);
#                                          with --shots, the bitmaps it writes to %BALLASTRA_SCREENSHOTS%
#                                          become DIR/*.png
#   wine-app.sh STATE stop                 end Wine and Xvfb in every lane
set -euo pipefail
state="$1"
command="$2"
shift 2
wine_dir=/usr/lib/wine

as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

# Ends the Wine of a lane, left from an earlier run whose display may be gone.
end_wine() {
  if [ -f "$1/prefix/system.reg" ]; then
    "${as_user[@]}" env WINEPREFIX="$1/prefix" "$wine_dir/wineserver" -k 2>/dev/null || true
  fi
}

case "$command" in
display)
  for ((lane = 0; lane < $1; lane++)); do
    dir="$state/lane$lane"
    mkdir -p "$dir"
    end_wine "$dir"
    rm -f "$dir/display"
    # Detached, so that the test that starts it can end; the display number arrives once it is ready.
    setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -ac 3>"$dir/display" </dev/null >/dev/null 2>&1 &
    echo $! >"$dir/xvfb.pid"
  done
  for ((lane = 0; lane < $1; lane++)); do
    for _ in $(seq 100); do
      [ -s "$state/lane$lane/display" ] && continue 2
      sleep 0.05
    done
    echo "Xvfb did not start" >&2
    exit 1
  done
  ;;
prefix)
  first="$state/lane0"
  if [ ! -f "$first/prefix/system.reg" ]; then
    rm -rf "$first/prefix" "$first/home"
    mkdir -p "$first/prefix" "$first/home"
    [ ${#as_user[@]} -eq 0 ] || chown 65534:65534 "$first/prefix" "$first/home"
    desktop="$first/home/desktop.reg"
    printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]\n"Desktop"="Default"\n\n[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]\n"Default"="1280x1024"\n' >"$desktop"
    chmod 644 "$desktop"
    # A virtual desktop: without a window manager Wine waits on every window that hides or closes.
    wine=("${as_user[@]}" env HOME="$first/home" WINEPREFIX="$first/prefix" WINEDEBUG=-all)
    "${wine[@]}" WINEDLLOVERRIDES="mscoree,mshtml=" "$wine_dir/wine64" wineboot -i >/dev/null 2>&1
    "${wine[@]}" "$wine_dir/wine64" regedit /S "Z:${desktop//\//\\}"
    "${wine[@]}" "$wine_dir/wineserver" -w
    [ -f "$first/prefix/system.reg" ]
  fi
  for ((lane = 1; lane < $1; lane++)); do
    dir="$state/lane$lane"
    [ -f "$dir/prefix/system.reg" ] && continue
    rm -rf "$dir/prefix" "$dir/home"
    mkdir -p "$dir/prefix"
    # Wine writes the registry files in place, so each lane has its own; the system DLLs (most of the
    # prefix) are only read, so the lanes share them as hard links.
    tar -C "$first/prefix" --exclude=./drive_c/windows/system32 -cf - . | tar -C "$dir/prefix" -xpf -
    cp -al "$first/prefix/drive_c/windows/system32" "$dir/prefix/drive_c/windows/"
    cp -a "$first/home" "$dir/home"
  done
  ;;
run)
  dir="$state/lane$1"
  shift
  shots=""
  if [ "${1:-}" = "--shots" ]; then
    shots="$2"
    shift 2
  fi
  display=":$(cat "$dir/display")"
  wine=("${as_user[@]}" env DISPLAY="$display" HOME="$dir/home" WINEPREFIX="$dir/prefix" WINEDEBUG=-all
        WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe,winebus.sys,wineusb.sys=")
  # The desktop first, on its own and held open until the lane stops: a program that starts while its
  # desktop is being made or closed can lose the race for the desktop's X window (BadWindow).
  if ! xwininfo -root -tree -display "$display" 2>/dev/null | grep -q "Wine desktop"; then
    setsid "${wine[@]}" "$wine_dir/wine64" "$(dirname "$1")/keep_desktop.exe" </dev/null >/dev/null 2>&1 &
    for _ in $(seq 600); do
      xwininfo -root -tree -display "$display" 2>/dev/null | grep -q "Wine desktop" && break
      sleep 0.05
    done
  fi
  bitmaps="$(mktemp -d "${TMPDIR:-/tmp}/ballastra-shots.XXXXXX")"
  chmod 777 "$bitmaps"
  trap 'rm -rf "$bitmaps"' EXIT
  status=0
  "${wine[@]}" BALLASTRA_SCREENSHOTS="Z:${bitmaps//\//\\}" \
    "$wine_dir/wine64" "$@" || status=$?
  if [ -n "$shots" ]; then
    mkdir -p "$shots"
    for bitmap in "$bitmaps"/*.bmp; do
      [ -e "$bitmap" ] || continue
      convert "$bitmap" "$shots/$(basename "${bitmap%.bmp}").png"
    done
  fi
  exit $status
  ;;
stop)
  for dir in "$state"/lane*; do
    [ -d "$dir" ] || continue
    (
      end_wine "$dir"
      if [ -f "$dir/xvfb.pid" ]; then
        kill "$(cat "$dir/xvfb.pid")" 2>/dev/null || true
        rm -f "$dir/xvfb.pid" "$dir/display"
      fi
    ) &
  done
  wait
  ;;
*)
  echo "usage: wine-app.sh STATE display|prefix|run|stop ..." >&2
  exit 2
  ;;
esac
