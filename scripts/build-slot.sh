#!/usr/bin/env bash
# build-slot.sh SLOTS COMMAND [ARGS...]: runs a build step (a compiler or a linker) once it holds one of the
# build's slots, the lock files in the folder SLOTS, one per processor. The main build and the builds it
# starts (the Windows programs, the gauge modules, the project included from another) each run a Ninja of
# their own; through these slots they share one pool of steps running at once, as many as there are
# processors, rather than that many each. The slot is the command's until it and its children end, also
# when they are killed.
slots="$1"
shift
count=$(ls "$slots" | wc -l)
# A free slot if there is one; else wait for the one this process's number picks.
for ((slot = 0; slot < count; slot++)); do
  exec {lock}>>"$slots/$slot"
  if flock -n "$lock"; then
    exec "$@"
  fi
  exec {lock}>&-
done
exec {lock}>>"$slots/$(($$ % count))"
flock "$lock"
exec "$@"
