#!/usr/bin/env bash
# Runs the Windows program's GUI tests under Wine: one virtual display (Xvfb) per test run, one Wine prefix
# with a virtual desktop for these tests, and Wine as the unprivileged user nobody when started as root,
# because only then does Wine enforce the read-only attribute.
#
#   wine-app.sh STATE display                  start Xvfb on a free display; STATE/display names it
#   wine-app.sh STATE prefix                   create the Wine prefix STATE/prefix once
#   wine-app.sh STATE run [--shots DIR] PROGRAM [ARGS...]
#                                              run a Windows program there; with --shots, the bitmaps it
#                                              writes to %BALLASTRA_SCREENSHOTS% become DIR/*.png
#   wine-app.sh STATE stop                     end Wine and Xvfb
set -euo pipefail
state="$1"
command="$2"
shift 2
wine_dir="$(dirname "$(command -v wine64 2>/dev/null || echo /usr/lib/wine/wine64)")"
[ -x "$wine_dir/wine64" ] || wine_dir=/usr/lib/wine

as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

# Ends a Wine left from an earlier run, whose desktop may be on a display that is gone.
end_wine() {
  if [ -f "$state/prefix/system.reg" ]; then
    "${as_user[@]}" env WINEPREFIX="$state/prefix" "$wine_dir/wineserver" -k 2>/dev/null || true
  fi
}

case "$command" in
display)
  mkdir -p "$state"
  end_wine
  rm -f "$state/display"
  # Detached, so that the test that starts it can end; the display number arrives once it is ready.
  setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -ac 3>"$state/display" </dev/null >/dev/null 2>&1 &
  echo $! >"$state/xvfb.pid"
  for _ in $(seq 100); do
    [ -s "$state/display" ] && exit 0
    sleep 0.05
  done
  echo "Xvfb did not start" >&2
  exit 1
  ;;
prefix)
  [ -f "$state/prefix/system.reg" ] && exit 0
  rm -rf "$state/prefix" "$state/home"
  mkdir -p "$state/prefix" "$state/home"
  [ ${#as_user[@]} -eq 0 ] || chown 65534:65534 "$state/prefix" "$state/home"
  desktop="$state/home/desktop.reg"
  printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]\n"Desktop"="Default"\n\n[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]\n"Default"="1280x1024"\n' >"$desktop"
  chmod 644 "$desktop"
  # A virtual desktop: without a window manager Wine waits on every window that hides or closes.
  "${as_user[@]}" env HOME="$state/home" WINEPREFIX="$state/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
    "$wine_dir/wine64" wineboot -i >/dev/null 2>&1
  "${as_user[@]}" env HOME="$state/home" WINEPREFIX="$state/prefix" WINEDEBUG=-all \
    "$wine_dir/wine64" regedit /S "Z:${desktop//\//\\}"
  "${as_user[@]}" env HOME="$state/home" WINEPREFIX="$state/prefix" "$wine_dir/wineserver" -w
  [ -f "$state/prefix/system.reg" ]
  ;;
run)
  shots=""
  if [ "${1:-}" = "--shots" ]; then
    shots="$2"
    shift 2
  fi
  bitmaps="$(mktemp -d "${TMPDIR:-/tmp}/ballastra-shots.XXXXXX")"
  chmod 777 "$bitmaps"
  trap 'rm -rf "$bitmaps"' EXIT
  status=0
  "${as_user[@]}" env DISPLAY=":$(cat "$state/display")" HOME="$state/home" WINEPREFIX="$state/prefix" \
    WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" BALLASTRA_SCREENSHOTS="Z:${bitmaps//\//\\}" \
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
  end_wine
  if [ -f "$state/xvfb.pid" ]; then
    kill "$(cat "$state/xvfb.pid")" 2>/dev/null || true
    rm -f "$state/xvfb.pid" "$state/display"
  fi
  ;;
*)
  echo "usage: wine-app.sh STATE display|prefix|run|stop ..." >&2
  exit 2
  ;;
esac
