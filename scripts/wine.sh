#!/usr/bin/env bash
# Runs Windows programs under Wine: the one place that does so for the tests, scripts/run.sh and the
# benchmarks, and the one place that says how Wine is set up and started.
#
# An environment is a folder ENV with a Wine prefix of its own (ENV/prefix), so that its wineserver serves
# only its own programs. It runs either on Wine's null display driver (real windows, messages, focus and
# painting into the program's own bitmaps, without X, at a fraction of the CPU) or on a display: an Xvfb of
# its own (or the caller's X display, --x-display) with a Wine virtual desktop, which screen captures and a
# screen larger than 1024 x 768 need. The environments of one folder are copies of one prefix that
# wineboot makes once, in the folder's "base" (about 10 s); a copy takes a fraction of a second.
#
# Started as root, Wine runs as root without capabilities: like an ordinary user, it is then refused what
# permission bits refuse (only then does Wine enforce the read-only attribute), and it still reaches the
# root's own folders wherever the checkout lies (a home folder, a mktemp -d folder).
#
#   wine.sh ENV prefix display|null       make the environment when it is missing (nothing otherwise)
#   wine.sh ENV start [--x-display D]     hold its Wine up until stop: the wineserver and, on a display, the
#                                         display and the Wine desktop; a run starts what is missing itself
#   wine.sh ENV run [--pin CPU] [--x-display D] [--shots DIR] PROGRAM [ARGS...]
#                                         run a Windows program in ENV, in the current folder, and pass on
#                                         its exit code; with --pin, it and its wineserver on one processor;
#                                         with --shots, the bitmaps it writes to %BALLASTRA_SCREENSHOTS%
#                                         become DIR/*.png
#   wine.sh ENV with COMMAND [ARGS...]    run a Linux command with ENV's Wine set up as for run ($WINE is
#                                         the launcher): a benchmark that times the launcher itself
#   wine.sh ENV stop                      end ENV's Wine, desktop and display
#
# The desktop on a display is held open by keep_desktop.exe (the Windows build's; $BALLASTRA_KEEP_DESKTOP
# names it elsewhere): Wine closes its virtual desktop as soon as the last program on it ends, and a
# program that starts while the desktop is being made or closed can lose the race for its X window.
set -euo pipefail

wine_dir=/usr/lib/wine
# No Mono or Gecko: nothing to download, nothing our programs use. Nor menu entries, nor Wine's services
# (device drivers, plug and play, RPC), which none of our programs uses either: starting them was most of
# the work at every start of a wineserver.
overrides="mscoree,mshtml,winemenubuilder.exe,services.exe="
desktop_size=1280x1024
keeper="${BALLASTRA_KEEP_DESKTOP:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/ballastra/win32/tests/keep_desktop.exe}"

[ $# -ge 2 ] || { echo "usage: wine.sh ENV prefix|start|run|with|stop ..." >&2; exit 2; }
env_dir="$1"
command="$2"
shift 2
mkdir -p "$env_dir"
env_dir="$(cd "$env_dir" && pwd)"
root="$(dirname "$env_dir")"

as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --inh-caps=-all --ambient-caps=-all --bounding-set=-all)
fi

# wine_env DIR [DISPLAY]: sets `wine` to the start of a command line that runs a program with DIR's
# prefix as Wine is run here: on that X display, or on none.
wine=()
wine_env() {
  local display=(-u DISPLAY)
  [ -z "${2:-}" ] || display=("DISPLAY=$2")
  wine=("${as_user[@]}" env "${display[@]}" HOME="$root/home" WINEPREFIX="$1/prefix" WINEDEBUG=-all
        WINEDLLOVERRIDES="$overrides")
}

# registry DIR < TEXT: imports the registry text into DIR's prefix and waits until Wine has written it.
registry() {
  local file="$1/prefix/settings.reg"
  { echo REGEDIT4; echo; cat; } >"$file"
  wine_env "$1"
  "${wine[@]}" "$wine_dir/wine64" regedit /S "Z:${file//\//\\}"
  "${wine[@]}" "$wine_dir/wineserver" -w
  rm -f "$file"
}

# The prefix every environment of the folder copies, with a virtual desktop: without a window manager
# Wine waits on every window that hides or closes.
make_base() {
  local base="$root/base"
  [ ! -f "$base/prefix/system.reg" ] || return 0
  rm -rf "$base" "$root/home"
  mkdir -p "$base/prefix" "$root/home"
  wine_env "$base"
  "${wine[@]}" "$wine_dir/wine64" wineboot -i >"$base/wineboot.log" 2>&1 || {
    cat "$base/wineboot.log" >&2
    return 1
  }
  registry "$base" <<REG
[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]
"Default"="$desktop_size"
REG
  [ -f "$base/prefix/system.reg" ]
}

# make_prefix MODE: ENV's prefix as a copy of the base's. Wine writes the registry files in place, so each
# environment has its own; the system DLLs (most of the prefix) are only read, so they are shared as hard
# links.
make_prefix() {
  [ ! -f "$env_dir/prefix/system.reg" ] || return 0
  (
    flock 8
    make_base
  ) 8>"$root/base.lock"
  local new="$env_dir/new"
  rm -rf "$new" "$env_dir/prefix"
  mkdir -p "$new/prefix"
  tar -C "$root/base/prefix" --exclude=./drive_c/windows/system32 -cf - . | tar -C "$new/prefix" -xpf -
  cp -al "$root/base/prefix/drive_c/windows/system32" "$new/prefix/drive_c/windows/"
  if [ "$1" = null ]; then
    registry "$new" <<REG
[HKEY_CURRENT_USER\\Software\\Wine\\Drivers]
"Graphics"="null"
REG
  fi
  echo "$1" >"$env_dir/mode"
  mv "$new/prefix" "$env_dir/prefix"
  rm -rf "$new"
}

mode() { cat "$env_dir/mode"; }

alive() { [ -f "$1" ] && kill -0 "$(cat "$1")" 2>/dev/null; }

# Ends ENV's Wine and waits until its server has ended (it writes the registry first): a program started
# meanwhile would join the ending server and fail.
end_wine() {
  [ -f "$env_dir/prefix/system.reg" ] || return 0
  wine_env "$env_dir"
  "${wine[@]}" "$wine_dir/wineserver" -k 2>/dev/null || true
  "${wine[@]}" "$wine_dir/wineserver" -w 2>/dev/null || true
  rm -f "$env_dir/keeper.pid"
}

display="$(dirname "${BASH_SOURCE[0]}")/display.sh"

# The X display ENV's programs draw on: the caller's, or an Xvfb of its own, started when it is not
# running. A Wine desktop left on another display, or on an Xvfb that is gone, ends first. The lock's
# descriptor stays behind: Xvfb outlives this script.
x_display=""
start_display() {
  local before after
  before="$(cat "$env_dir/display" 2>/dev/null)@$(cat "$env_dir/x/xvfb.pid" 2>/dev/null)" || true
  if [ -n "$x_display" ]; then
    echo "$x_display" >"$env_dir/display"
  else
    "$display" "$env_dir/x" start "$desktop_size" 8>&-
    cp "$env_dir/x/display" "$env_dir/display"
  fi
  after="$(cat "$env_dir/display")@$(cat "$env_dir/x/xvfb.pid" 2>/dev/null)" || true
  [ "$after" = "$before" ] || end_wine
}

# How ENV's programs are started: on its display, or on the null driver without one.
set_wine() {
  if [ "$(mode)" = display ]; then
    wine_env "$env_dir" "$(cat "$env_dir/display")"
  else
    wine_env "$env_dir"
  fi
}

# The Wine desktop, held open by the keeper until stop; fails with what Wine said when none comes.
start_desktop() {
  alive "$env_dir/keeper.pid" && return
  setsid "${wine[@]}" WINEDEBUG=err+all "$wine_dir/wine64" "$keeper" 8>&- </dev/null >/dev/null \
    2>"$env_dir/keeper.log" &
  echo $! >"$env_dir/keeper.pid"
  local display windows
  display="$(cat "$env_dir/display")"
  for _ in $(seq 600); do
    # Read whole: with pipefail, grep -q ending the pipe early would count as not found.
    windows="$(xwininfo -root -tree -display "$display" 2>/dev/null || true)"
    [[ "$windows" != *"Wine desktop"* ]] || return 0
    alive "$env_dir/keeper.pid" || break
    sleep 0.05
  done
  echo "wine.sh: no Wine desktop on $display; Wine said:" >&2
  cat "$env_dir/keeper.log" >&2
  return 1
}

# Whatever ENV lacks to run a program, made by one caller at a time: programs of one environment may
# start side by side.
bring_up() {
  exec 8>"$env_dir/lock"
  flock 8
  if [ ! -f "$env_dir/mode" ]; then
    echo "wine.sh: $env_dir has no prefix; make it with: wine.sh $env_dir prefix display|null" >&2
    return 1
  fi
  if [ "$(mode)" = display ]; then
    start_display
    set_wine
    start_desktop
  else
    set_wine
  fi
  flock -u 8
  exec 8>&-
}

pin=()
shots=""
rest=()
options() {
  while [ $# -gt 0 ]; do
    case "$1" in
    --pin) pin=(taskset -c "$2") ;;
    --x-display) x_display="$2" ;;
    --shots) shots="$2" ;;
    *) break ;;
    esac
    shift 2
  done
  rest=("$@")
  # A processor the machine does not have pins nothing.
  [ ${#pin[@]} -eq 0 ] || "${pin[@]}" true 2>/dev/null || pin=()
}

case "$command" in
prefix)
  [ "${1:-}" = display ] || [ "${1:-}" = null ] || { echo "wine.sh: prefix display|null" >&2; exit 2; }
  make_prefix "$1"
  ;;
start)
  options "$@"
  bring_up
  # The server stays up between programs: ended by stop, or 30 s after the last program when a run
  # never stops it. One already up (the desktop's) refuses to start a second one, and serves as well.
  "${wine[@]}" "$wine_dir/wineserver" -p30 </dev/null >/dev/null 2>&1 || true
  "${wine[@]}" "$wine_dir/wine64" cmd /c exit </dev/null >/dev/null 2>&1
  ;;
run)
  options "$@"
  set -- "${rest[@]}"
  bring_up
  bitmaps="$(mktemp -d "${TMPDIR:-/tmp}/ballastra-shots.XXXXXX")"
  # The program's output goes through a file, shown when it ends: the processes its Wine session starts
  # (the desktop among them) inherit its standard output and outlive it, and whoever reads the output
  # would wait for them to let go of it.
  output="$(mktemp "$env_dir/output.XXXXXX")"
  trap 'cat "$output"; rm -rf "$bitmaps" "$output"' EXIT
  status=0
  "${pin[@]}" "${wine[@]}" BALLASTRA_SCREENSHOTS="Z:${bitmaps//\//\\}" "$wine_dir/wine64" "$@" \
    </dev/null >"$output" 2>&1 || status=$?
  if [ -n "$shots" ]; then
    mkdir -p "$shots"
    for bitmap in "$bitmaps"/*.bmp; do
      [ -e "$bitmap" ] || continue
      convert "$bitmap" "$shots/$(basename "${bitmap%.bmp}").png"
    done
  fi
  exit $status
  ;;
with)
  options "$@"
  set -- "${rest[@]}"
  bring_up
  "${wine[@]}" WINE="$wine_dir/wine64" "$@"
  ;;
stop)
  end_wine
  "$display" "$env_dir/x" stop
  rm -f "$env_dir/display"
  ;;
*)
  echo "usage: wine.sh ENV prefix|start|run|with|stop ..." >&2
  exit 2
  ;;
esac
