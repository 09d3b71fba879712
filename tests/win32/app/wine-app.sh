#!/usr/bin/env bash
# Runs the Windows program's GUI tests under Wine. The tests run in lanes that go side by side, each lane
# with a Wine prefix of its own, so its wineserver and desktop serve only its own test programs, one at a
# time. Lane 0 draws on a virtual X display (Xvfb, on a free display number) with a Wine virtual desktop:
# screen captures and a screen larger than 1024 x 768 need it. The other lanes use Wine's null display
# driver: real windows, messages, focus and painting into the program's own bitmaps, without X, at a
# fraction of the CPU. Wine runs as the unprivileged user nobody when started as root, because only then
# does it enforce the read-only attribute.
#
#   wine-app.sh STATE prefix LANES         create the Wine prefix of each lane once (the first with wineboot,
#                                          the others as copies of it that share its system DLLs)
#   wine-app.sh STATE run LANE [--shots DIR] PROGRAM [ARGS...]
#                                          run a Windows program in a lane: its prefix made first when it
#                                          is missing, and in lane 0 the display and the Wine desktop, held
#                                          open by keep_desktop.exe beside PROGRAM, when they are not up;
#                                          with --shots, the bitmaps it writes to %BALLASTRA_SCREENSHOTS%
#                                          become DIR/*.png
#   wine-app.sh STATE stop                 end Wine and Xvfb in every lane
#
# The programs run with the caller's WINEDLLOVERRIDES.
set -euo pipefail
state="$1"
command="$2"
shift 2
wine_dir=/usr/lib/wine

as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

# Ends the Wine of a lane, and waits until its server has ended (it writes the registry first): a program
# started meanwhile would join the ending server and fail.
end_wine() {
  if [ -f "$1/prefix/system.reg" ]; then
    "${as_user[@]}" env WINEPREFIX="$1/prefix" "$wine_dir/wineserver" -k 2>/dev/null || true
    "${as_user[@]}" env WINEPREFIX="$1/prefix" "$wine_dir/wineserver" -w 2>/dev/null || true
  fi
}

# Ends the lane's Xvfb.
end_display() {
  if [ -f "$1/xvfb.pid" ]; then
    kill "$(cat "$1/xvfb.pid")" 2>/dev/null || true
  fi
  rm -f "$1/xvfb.pid" "$1/display"
}

# copy_prefix FROM TO: Wine writes the registry files in place, so each lane has its own; the system DLLs
# (most of the prefix) are only read, so the lanes share them as hard links.
copy_prefix() {
  rm -rf "$2/prefix" "$2/home"
  mkdir -p "$2/prefix"
  tar -C "$1/prefix" --exclude=./drive_c/windows/system32 -cf - . | tar -C "$2/prefix" -xpf -
  cp -al "$1/prefix/drive_c/windows/system32" "$2/prefix/drive_c/windows/"
  cp -a "$1/home" "$2/home"
}

on_null() { grep -qs '"Graphics"="null"' "$1/prefix/user.reg"; }

# make_prefix LANE: the prefix of a lane, when it is missing. Lane 0 is made by wineboot, with a virtual
# desktop; lane 1 is lane 0 on the null display driver; the other lanes are copies of lane 1.
make_prefix() {
  local first="$state/lane0" null="$state/lane1" dir="$state/lane$1"
  if [ ! -f "$first/prefix/system.reg" ]; then
    rm -rf "$first/prefix" "$first/home"
    mkdir -p "$first/prefix" "$first/home"
    [ ${#as_user[@]} -eq 0 ] || chown 65534:65534 "$first/prefix" "$first/home"
    local desktop="$first/home/desktop.reg"
    printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]\n"Desktop"="Default"\n\n[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]\n"Default"="1280x1024"\n' >"$desktop"
    chmod 644 "$desktop"
    # A virtual desktop: without a window manager Wine waits on every window that hides or closes.
    local wine=("${as_user[@]}" env HOME="$first/home" WINEPREFIX="$first/prefix" WINEDEBUG=-all)
    "${wine[@]}" WINEDLLOVERRIDES="mscoree,mshtml=" "$wine_dir/wine64" wineboot -i >/dev/null 2>&1
    "${wine[@]}" "$wine_dir/wine64" regedit /S "Z:${desktop//\//\\}"
    "${wine[@]}" "$wine_dir/wineserver" -w
    [ -f "$first/prefix/system.reg" ]
  fi
  if [ "$1" -ge 1 ] && ! on_null "$null"; then
    copy_prefix "$first" "$null.new"
    local drivers="$null.new/home/null.reg"
    printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Wine\\Drivers]\n"Graphics"="null"\n' >"$drivers"
    chmod 644 "$drivers"
    local wine=("${as_user[@]}" env -u DISPLAY HOME="$null.new/home" WINEPREFIX="$null.new/prefix" WINEDEBUG=-all)
    "${wine[@]}" WINEDLLOVERRIDES="mscoree,mshtml=" "$wine_dir/wine64" regedit /S "Z:${drivers//\//\\}"
    "${wine[@]}" "$wine_dir/wineserver" -w
    on_null "$null.new"
    rm -rf "$null"
    mv "$null.new" "$null"
  fi
  if [ "$1" -ge 2 ] && ! on_null "$dir"; then
    copy_prefix "$null" "$dir"
  fi
}

# start_display: the Xvfb of lane 0, when it is not running; its display number in lane0/display.
start_display() {
  local dir="$state/lane0"
  if [ -s "$dir/display" ] && kill -0 "$(cat "$dir/xvfb.pid" 2>/dev/null)" 2>/dev/null; then
    return
  fi
  # What a run that did not stop left.
  end_wine "$dir"
  end_display "$dir"
  # Detached, so that the test that starts it can end; the display number arrives once it is ready.
  setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -ac 3>"$dir/display" 9>&- </dev/null >/dev/null 2>&1 &
  echo $! >"$dir/xvfb.pid"
  for _ in $(seq 100); do
    [ -s "$dir/display" ] && return
    sleep 0.05
  done
  echo "Xvfb did not start" >&2
  return 1
}

case "$command" in
prefix)
  mkdir -p "$state"
  for ((lane = 0; lane < $1; lane++)); do
    make_prefix "$lane"
  done
  ;;
run)
  lane="$1"
  dir="$state/lane$lane"
  shift
  # Lanes start side by side; one at a time makes what is missing.
  mkdir -p "$state"
  exec 9>"$state/lanes.lock"
  flock 9
  make_prefix "$lane"
  [ "$lane" -ne 0 ] || start_display
  flock -u 9
  exec 9>&-
  shots=""
  if [ "${1:-}" = "--shots" ]; then
    shots="$2"
    shift 2
  fi
  # The program and its wineserver on one processor: every call into the server then wakes it where the
  # caller runs, which under Wine's thousands of server calls per window test saves about a fifth of the
  # CPU time (a wake-up on another processor is dear in a virtual machine).
  pin=(taskset -c $((lane % $(nproc))))
  "${pin[@]}" true 2>/dev/null || pin=()
  environment=(HOME="$dir/home" WINEPREFIX="$dir/prefix" WINEDEBUG=-all
               WINEDLLOVERRIDES="$WINEDLLOVERRIDES")
  # How the lane runs Wine: pinned, as nobody, on lane 0's display or on the null driver.
  lane_wine() {
    if [ "$lane" -eq 0 ]; then
      display=":$(cat "$dir/display")"
      wine=("${pin[@]}" "${as_user[@]}" env DISPLAY="$display" "${environment[@]}")
    else
      wine=("${pin[@]}" "${as_user[@]}" env -u DISPLAY "${environment[@]}")
    fi
  }
  lane_wine
  # On the display, the desktop first, on its own and held open until the lane stops: a program that
  # starts while its desktop is being made or closed can lose the race for the desktop's X window.
  # Twice so far, under load, no desktop came (why is not known yet): then what Wine said goes to the
  # output, and the lane's Wine and display start once more.
  if [ "$lane" -eq 0 ] && ! kill -0 "$(cat "$dir/keeper.pid" 2>/dev/null)" 2>/dev/null; then
    for attempt in 1 2; do
      setsid "${wine[@]}" WINEDEBUG=err+all "$wine_dir/wine64" "$(dirname "$1")/keep_desktop.exe" \
        </dev/null >/dev/null 2>"$dir/keeper.log" &
      echo $! >"$dir/keeper.pid"
      desktop=""
      for ((wait = 0; wait < 300; wait++)); do
        # Read whole: with pipefail, grep -q ending the pipe early would count as not found.
        windows="$(xwininfo -root -tree -display "$display" 2>/dev/null || true)"
        [[ "$windows" == *"Wine desktop"* ]] && desktop=yes && break
        sleep 0.1
      done
      [ -n "$desktop" ] && break
      echo "wine-app.sh: no Wine desktop on $display (attempt $attempt); Wine said:" >&2
      cat "$dir/keeper.log" >&2
      end_wine "$dir"
      if ((attempt == 1)); then
        end_display "$dir"
        start_display
        lane_wine
      fi
    done
  fi
  bitmaps="$(mktemp -d "${TMPDIR:-/tmp}/ballastra-shots.XXXXXX")"
  chmod 777 "$bitmaps"
  # The program's output goes through a file, shown when the run ends: the processes its Wine session
  # starts (the desktop among them) inherit its standard output and outlive it, and a test run would
  # wait for them to let go of the pipe it reads (about a second after every program).
  output="$dir/output"
  : >"$output"
  trap 'cat "$output"; rm -rf "$bitmaps"' EXIT
  status=0
  "${wine[@]}" BALLASTRA_SCREENSHOTS="Z:${bitmaps//\//\\}" \
    "$wine_dir/wine64" "$@" >"$output" 2>&1 || status=$?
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
      end_display "$dir"
      rm -f "$dir/keeper.pid"
    ) &
  done
  wait
  ;;
*)
  echo "usage: wine-app.sh STATE prefix|run|stop ..." >&2
  exit 2
  ;;
esac
