#!/usr/bin/env bash
# A virtual X display (Xvfb) for programs that need one where there is none: the run command's and the
# Wine environments' (scripts/wine.sh). Its state is in a folder DIR: the display's name (":N", in
# DIR/display) and Xvfb's process id.
#
#   display.sh DIR start [WIDTHxHEIGHT]   start the display when it is not running (1024x768 unless given)
#   display.sh DIR stop                   end it
set -euo pipefail
dir="$1"
command="$2"
mkdir -p "$dir"

# Whether the process has ended (a zombie has: it holds nothing any more).
ended() {
  local state
  state="$(ps -o stat= -p "$1" 2>/dev/null)" || return 0
  [[ "$state" == Z* ]]
}

# Ends the display and waits until its Xvfb has: on its way out Xvfb removes the socket file of its display
# number, and a new Xvfb that took the number meanwhile would lose its socket and take no connection.
stop() {
  if [ -f "$dir/xvfb.pid" ]; then
    local pid
    pid="$(cat "$dir/xvfb.pid")"
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 100); do
      ended "$pid" && break
      sleep 0.05
    done
    ended "$pid" || kill -KILL "$pid" 2>/dev/null || true
  fi
  rm -f "$dir/xvfb.pid" "$dir/display"
}

case "$command" in
start)
  if [ -s "$dir/display" ] && ! ended "$(cat "$dir/xvfb.pid" 2>/dev/null)"; then
    exit 0
  fi
  stop
  # A display number of its own, drawn from far above the ones Xvfb picks for itself (from 0 up): an Xvfb
  # on its way out removes the sockets and lock file of its number, and would take them from a new one on
  # the same number (which then takes no connection). Another number when the drawn one is taken. Detached,
  # with none of the caller's standard handles, so that whoever started it can end and be waited for. The
  # number arrives once it accepts connections.
  number="$dir/display.new"
  for _ in $(seq 10); do
    : >"$number"
    setsid Xvfb ":$((1000 + RANDOM % 30000))" -displayfd 3 -screen 0 "${3:-1024x768}x24" -nolisten tcp -ac \
      3>"$number" </dev/null >"$dir/xvfb.log" 2>&1 &
    echo $! >"$dir/xvfb.pid"
    for _ in $(seq 200); do
      if [ -s "$number" ]; then
        echo ":$(cat "$number")" >"$dir/display"
        rm -f "$number"
        exit 0
      fi
      ended "$(cat "$dir/xvfb.pid")" && break
      sleep 0.05
    done
    stop
  done
  echo "display.sh: Xvfb gave no display:" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
  ;;
stop)
  stop
  ;;
*)
  echo "usage: display.sh DIR start [WIDTHxHEIGHT] | stop" >&2
  exit 2
  ;;
esac
